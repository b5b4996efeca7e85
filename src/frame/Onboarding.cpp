/*
 * Decides which introductions to show, from flags in Preferences, the counters of LocalAppMetrics,
 * the remote configuration and the saved gifts. The Should functions mostly read, and the matching
 * Set functions record that an introduction is done. ShouldSkipFTUE is the exception, as it stores
 * its own answer.
 */
#include "frame/Onboarding.h"

#include "engine/storage/Preferences.h"
#include "frame/LocalAppMetrics.h"
#include "online/config/RemoteConfigManager.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"

namespace Onboarding {

constexpr const char* kEnabledKey = "onboarding_enabled";
constexpr const char* kSkipKey = "onboarding_should_skip_ftue";
constexpr const char* kBuiltBuildingKey = "onboarding_has_built_hd_building";
constexpr const char* kInteriorKey = "onboarding_has_introduced_hd";
constexpr const char* kPlaysetObjectsKey = "onboarding_has_introduced_hd_po";
constexpr const char* kExpressionMenuKey = "onboarding_has_introduced_ce_menu";

constexpr int kGiftsWithTooltip = 5;
constexpr int kLoadsWithoutExpressionMenu = 3;

bool Enabled() {
  // A stored choice from SetEnabled outranks the remote value, whichever way it was set.
  if (Preferences::Has(kEnabledKey)) return Preferences::GetInt(kEnabledKey) == 1;
  bool enabled = false;
  Ref<RemoteConfigManager> config = RemoteConfigManager::I();
  // Onboarding stays on unless the remote configuration delivers false: a missing manager or a
  // missing value counts as enabled.
  return !config || !config->TryGetValue("ONBOARDING_ENABLED", enabled) || enabled;
}

void SetEnabled(bool enabled) { Preferences::SetInt(kEnabledKey, enabled); }

bool ShouldSkipFTUE() {
  // LocalAppMetrics::Init must have run before the first call, since the answer is stored and
  // later starts don't change it. A count of 1 plays the experience, while 4, after 3 carried-over
  // launches, skips it.
  if (!Preferences::Has(kSkipKey)) Preferences::SetInt(kSkipKey, LocalAppMetrics::AppStartCount() > 1);
  return Preferences::GetInt(kSkipKey) == 1;
}

bool ShouldPlayFTUE() { return Enabled() && !ShouldSkipFTUE(); }

// The gifts for everyone stand in the post office from its first visit on: only those that came from the server
// count, so that a child is still told when one waits.
bool ShouldShowGiftTooltip() {
  const Ref<GiftLibrary> library = GiftSerializationManager::GiftLibrary();
  int received = 0;
  for (const auto& [id, saved] : GiftSerializationManager::SaveData().Gifts) {
    const Ref<Gift> gift = library && library->Contains(id) ? library->GetGift(id) : Ref<Gift>{};
    // A gift that the library doesn't know, or any gift while there is no library, counts as
    // received. With 4 such gifts the tooltip still shows, with 5 it stops.
    if (!gift || !gift->UnlockedForAll) ++received;
  }
  return received < kGiftsWithTooltip;
}

bool ShouldDisplayHomeDesignerBillboard() { return Preferences::GetInt(kBuiltBuildingKey) == 0; }
void SetHomeDesignerBuildingAsBuilt() { Preferences::SetInt(kBuiltBuildingKey, 1); }

bool ShouldIntroduceHomeDesignerInterior() { return Preferences::GetInt(kInteriorKey) == 0; }
void SetHomeDesignerAsIntroduced() { Preferences::SetInt(kInteriorKey, 1); }

bool ShouldIntroduceHomeDesignerPlaysetObjects() { return Preferences::GetInt(kPlaysetObjectsKey) == 0; }
void SetHomeDesignerPlaysetObjectsAsIntroduced() { Preferences::SetInt(kPlaysetObjectsKey, 1); }

bool ShouldDisplayCEMenu() { return LocalAppMetrics::LocationLoadCount() > kLoadsWithoutExpressionMenu; }
bool ShouldIntroduceCEMenu() { return ShouldDisplayCEMenu() && Preferences::GetInt(kExpressionMenuKey) < 1; }
void SetCEMenuIntroduced() { Preferences::SetInt(kExpressionMenuKey, 1); }

}  // namespace Onboarding
