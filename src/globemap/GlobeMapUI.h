#pragma once

#include "engine/Engine.h"

namespace engine {
class PointerTrigger;
class UiRect;
}  // namespace engine
namespace Banners {
class BannerSurfaceView;
class BannerSystemController;
}  // namespace Banners
class AbstractBuilding;
class BuildingTemplateLibrary;
class EditDistrictButton;
class GlobeMapOnboardingController;
class GlobeMapUIBaseButton;
class HomeDesignerBuilding;
class SlideToConfirmWindow;
namespace HomeDesigner::Exterior {
class BuildingTemplateSelectionUI;
class BuildingTemplateUIContainer;
}  // namespace HomeDesigner::Exterior

/// The globe map's heads-up display: the home button, the character creator's shortcut with its banner, the
/// edit-district button and the gift tooltip over the post office. It slides away while the map is busy and back
/// when the map is idle, and decides when the edit-district button may show.
class GlobeMapUI : public Behaviour {
 public:
  enum class State { Idle = 0, Hidden = 1, PopupOpen = 2 };

  static constexpr const char* kCreatorEntryConfigKey = "CC_GLOBE_ENTRY_POINT_ENABLED";
  static constexpr const char* kCreatorBannerName = "DefaultOnboardingCCBanner";
  static constexpr const char* kCreatorBannerSurface = "CCBannerView";

  Vec2 IDLE_OFFSET_STRETCH_MINMAX{0, 0};
  Vec2 HIDDEN_OFFSET_STRETCH_MINMAX{0, 200};  ///< Interface units that the rectangle grows by at each edge.
  float HIDE_SHOW_SPEED = 5;                  ///< Lerp rate, per second.
  Ref<Node> homeButton, ccShortcutButton;
  Ref<GlobeMapUIBaseButton> editDistrictButton;
  Ref<PointerTrigger> ccShortcutButtonEventTriggers;
  Ref<UiRect> mainUIRect;
  Ref<Node> giftTooltip;
  Ref<Banners::BannerSystemController> bannerSystemController;
  Ref<Banners::BannerSurfaceView> ccBannerSurfaceView;
  Ref<HomeDesigner::Exterior::BuildingTemplateSelectionUI> buildingTemplateSelectionUI;
  Ref<BuildingTemplateLibrary> templateLibrary;
  Ref<SlideToConfirmWindow> deleteBuildingConfirmWindow;
  Ref<HomeDesigner::Exterior::BuildingTemplateUIContainer> deleteBuildingContainer;

  /// Ignored while the screen fades.
  void SetState(State state);
  State GetCurrentState() const { return currentState; }
  State CurrentState() const { return currentState; }
  /// Hides the HUD and the edit-district button as the district's edit mode begins.
  void SetEditMode();
  bool IsInEditMode() const { return editMode; }
  static bool IsCurrentDistrictEditable();
  void SetOnboardingController(Ref<GlobeMapOnboardingController> controller) {
    globeMapOnboardingController = controller;
  }

  void ShowGiftTooltip();
  void HideGiftTooltip();
  void ShowCCShortcutBanner();
  void HandleClickCCShorcutButtonOrBanner();
  void HandleClickCCBanner();

  /// For an empty slot of the home designer's district: the picker answers `onSelected` with the chosen building,
  /// or with none when it was closed without a choice. Ignored while a popup is open.
  void OpenBuildingTemplateSelection(Action<Ref<HomeDesignerBuilding>> onSelected);
  /// Asks before a building of the home designer's district is taken down. Ignored while a popup is open.
  void OpenDeleteBuildingConfirmWindow(Ref<AbstractBuilding> building, Action<> onConfirm);

 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnDestroyed() override;

 private:
  void HandleEnterScene();
  void HandleDistrictChange() {}
  void HandleScrollStart();
  void HandleScrollEnd();
  void FollowGiftTooltipAnchor();
  void Slide();
  void UpdateEditButtonVisibility();
  Routine PunchShortcutButton();

  Ref<GlobeMapOnboardingController> globeMapOnboardingController;
  bool hasShownCCShortcutBanner = false;
  State currentState = State::Idle;
  bool editMode = false;
  Vec2 giftTooltipRegularPos{0};
  bool giftTooltipIsDisappearing = false;
  bool ccShortcutBannerEventsListenerHaveBeenSetup = false;
};
