#pragma once

/// Which first-time introductions are still due.
namespace Onboarding {

bool Enabled();
void SetEnabled(bool enabled);
/// Decided at the first call: only a fresh install plays the first-time experience.
bool ShouldSkipFTUE();
bool ShouldPlayFTUE();
bool ShouldShowGiftTooltip();

bool ShouldDisplayHomeDesignerBillboard();
void SetHomeDesignerBuildingAsBuilt();
bool ShouldIntroduceHomeDesignerInterior();
void SetHomeDesignerAsIntroduced();
bool ShouldIntroduceHomeDesignerPlaysetObjects();
void SetHomeDesignerPlaysetObjectsAsIntroduced();

/// The expression menu is due from the fourth location load on.
bool ShouldDisplayCEMenu();
bool ShouldIntroduceCEMenu();
void SetCEMenuIntroduced();

}  // namespace Onboarding
