/*
 * Runs the globe map's HUD. A single state decides where the main rectangle slides to, while Tick
 * polls the map to place the gift tooltip and to show or hide the edit-district button.
 * OnFirstFrame does the wiring and subscribes to the onboarding controller and the scroller, so an
 * onboarding controller set later gets no handlers from here. The two popups share currentState as
 * their lock: opening either sets PopupOpen, which refuses the other until the state changes. A
 * banner that was shown is only remembered at first, and reported when the HUD is destroyed.
 */
#include "globemap/GlobeMapUI.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/UiRect.h"
#include "frame/LoadingManager.h"
#include "frame/Onboarding.h"
#include "globemap/CharacterCreatorButton.h"
#include "globemap/District.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapDistrictManager.h"
#include "globemap/GlobeMapOnboardingController.h"
#include "globemap/GlobeMapScroller.h"
#include "globemap/GlobeMapUIBaseButton.h"
#include "globemap/KeepBannerInfoAcrossScenesSorryForThis.h"
#include "globemap/MapQuickNavigation.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "homedesigner/exterior/BuildingTemplateLibrary.h"
#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"
#include "homedesigner/exterior/BuildingTemplateUIContainer.h"
#include "homedesigner/exterior/EditDistrictButton.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "online/config/RemoteConfigManager.h"
#include "online/config/banners/BannerRemoteConfigReader.h"
#include "online/config/banners/BannerSurfaceView.h"
#include "online/config/banners/BannerSystemController.h"
#include "online/gifts/ResizeGlobeMapGiftToolTipToText.h"
#include "startscreen/SlideToConfirmWindow.h"

DESCRIBE_ENUM(GlobeMapUI::State, Idle, Hidden, PopupOpen);
DESCRIBE(GlobeMapUI, Behaviour, IDLE_OFFSET_STRETCH_MINMAX, HIDDEN_OFFSET_STRETCH_MINMAX, HIDE_SHOW_SPEED, homeButton,
         ccShortcutButton, editDistrictButton, ccShortcutButtonEventTriggers, mainUIRect, giftTooltip,
         bannerSystemController, ccBannerSurfaceView, buildingTemplateSelectionUI, templateLibrary,
         deleteBuildingConfirmWindow, deleteBuildingContainer);
DESCRIBE_METHODS(GlobeMapUI, HandleClickCCShorcutButtonOrBanner);

namespace {

constexpr float kShortcutPunchDelay = 2, kShortcutPunchTime = 1;  ///< Seconds.
constexpr float kTooltipFollowDistanceSqr = 16;                   ///< It hides once its anchor has moved 4 units away.
// The tooltip's full size is a local scale of 25 rather than 1, so the tweens that show it must
// end here.
constexpr float kTooltipScale = 25;
constexpr float kTooltipGrowTime = 0.35f, kTooltipHeightDelay = 0.1f, kTooltipOvershoot = 1.2f;
constexpr float kTooltipShrinkTime = 0.2f;
constexpr float kButtonsLeaveDelay = 0.3f, kButtonsLeaveTime = 0.3f;

Ref<GlobeMapScroller> HudScroller() {
  return GlobeMapController::HasInstance() ? GlobeMapController::GetInstance()->Scroller : nullptr;
}

// With no controller or no scroller the map counts as standing still, so the edit button is not
// held back on a map that cannot scroll.
bool HudScrollerStationary() {
  const Ref<GlobeMapScroller> scroller = HudScroller();
  return !scroller || scroller->IsStationary();
}

// The signpost's bar of districts takes the bottom of the screen, where the edit button stands.
bool DistrictBarOpen() {
  if (!GlobeMapController::HasInstance()) return false;
  const Ref<MapQuickNavigation> bar = GlobeMapController::GetInstance()->QuickNavigation;
  return bar && bar->IsShowing();
}

bool CreatorEntryEnabled() {
  bool enabled = true;  // Absent from the remote configuration, it is on.
  if (!RemoteConfigManager::I()->TryGetValue(GlobeMapUI::kCreatorEntryConfigKey, enabled)) return true;
  return enabled;
}

}  // namespace

// A state asked for during a fade is dropped, not queued, so the caller has to ask again
// afterwards. An accepted state also ends edit mode, whichever state it is.
void GlobeMapUI::SetState(State state) {
  if (LoadingManager::ScreenIsFading) return;
  currentState = state;
  editMode = false;
}

void GlobeMapUI::SetEditMode() {
  SetState(State::Hidden);
  // Set after SetState, which clears this flag; the other way round edit mode would be lost at
  // once.
  editMode = true;
  if (editDistrictButton) editDistrictButton->Hide(false);
}

bool GlobeMapUI::IsCurrentDistrictEditable() {
  if (!GlobeMapController::HasInstance()) return false;
  const Ref<District> district = GlobeMapController::GetInstance()->GetCurrentDistrict();
  return district && district->HasTag(GlobeMapDistrictManager::EDITABLE_TAG);
}

void GlobeMapUI::OnFirstFrame() {
  // Both conditions must hold for a first visit, and then neither the home button nor the
  // creator's shortcut is active.
  const bool firstTime = Onboarding::ShouldPlayFTUE() && GlobeMapOnboardingController::IsFirstTimeOnMap();
  if (homeButton) homeButton->SetActive(!firstTime);
  if (ccShortcutButton) ccShortcutButton->SetActive(!firstTime && CreatorEntryEnabled());
  const bool editable = IsCurrentDistrictEditable();
  if (editDistrictButton) editable ? editDistrictButton->Show(true) : editDistrictButton->Hide(true);
  // No scroll has ended yet, so tracking of the starting district begins here; later districts get
  // theirs from HandleScrollEnd.
  if (editable) HomeDesignerTrackingManager::BeginHDDistrictFocus();
  if (globeMapOnboardingController) {
    globeMapOnboardingController->OnGiftTooltipShouldAppear.Add(this, &GlobeMapUI::ShowGiftTooltip);
    globeMapOnboardingController->OnEnterScene.Add(this, &GlobeMapUI::HandleEnterScene);
    globeMapOnboardingController->OnDistrictChange.Add(this, &GlobeMapUI::HandleDistrictChange);
    KeepBannerInfoAcrossScenesSorryForThis::SaveState(globeMapOnboardingController->ccShortcutBanner);
    globeMapOnboardingController->NotifyInitUI();
    if (globeMapOnboardingController->ShouldShowCCShortcutBanner()) {
      StartRoutine(PunchShortcutButton());
      ShowCCShortcutBanner();
    }
  }
  if (const Ref<GlobeMapScroller> scroller = HudScroller()) {
    scroller->OnScrollStart.Add(this, &GlobeMapUI::HandleScrollStart);
    scroller->OnScrollEnd.Add(this, &GlobeMapUI::HandleScrollEnd);
  }
  // Also sets giftTooltipIsDisappearing, so further hide calls do nothing until ShowGiftTooltip
  // clears it.
  HideGiftTooltip();
  if (templateLibrary) {
    // The new-building prompt and the picker are fed the same list, so the prompt cannot announce
    // a building that the picker was not given.
    const List<BuildingTemplateLibrary::Entry> entries = templateLibrary->GetAvailableScrollableEntries();
    if (const Ref<EditDistrictButton> button = editDistrictButton.As<EditDistrictButton>())
      button->SetNewBuildingAvailablePromptBasedOnEntries(entries);
    if (buildingTemplateSelectionUI) buildingTemplateSelectionUI->Init(entries);
  }
}

void GlobeMapUI::OpenBuildingTemplateSelection(Action<Ref<HomeDesignerBuilding>> onSelected) {
  if (currentState == State::PopupOpen || !buildingTemplateSelectionUI) return;
  SetState(State::PopupOpen);
  buildingTemplateSelectionUI->Open([ui = Ref<GlobeMapUI>(this), onSelected](Ref<HomeDesignerBuilding> building) {
    // Only a closed picker changes the state here. After a choice it stays PopupOpen until
    // onSelected or a later call sets another, and until then neither popup can open again.
    if (!building) ui->SetState(State::Hidden);
    if (onSelected) onSelected(building);
    if (const Ref<EditDistrictButton> button = ui->editDistrictButton.As<EditDistrictButton>())
      button->RegisterBuildingBuilt(building);
  });
}

void GlobeMapUI::OpenDeleteBuildingConfirmWindow(Ref<AbstractBuilding> building, Action<> onConfirm) {
  if (currentState == State::PopupOpen || !deleteBuildingConfirmWindow) return;
  SetState(State::PopupOpen);
  if (deleteBuildingContainer && templateLibrary && building) {
    // The window's picture comes from the first pack entry whose building has the same name. If
    // none matches, the container keeps what it last held.
    for (const BuildingTemplateLibrary::Entry& entry : templateLibrary->GetAvailablePackEntries()) {
      if (entry.building && entry.building->Name == building->Name) {
        deleteBuildingContainer->SetTemplate(entry);
        break;
      }
    }
  }
  deleteBuildingConfirmWindow->Open(
      [ui = Ref<GlobeMapUI>(this), onConfirm] {
        // The state leaves PopupOpen first, so that code run by normal mode or by onConfirm may
        // open a popup again. Cancelling goes to Hidden instead and calls nothing back.
        ui->SetState(State::Idle);
        if (GlobeMapController::HasInstance()) {
          if (const Ref<GlobeMapDistrictManager> manager = GlobeMapController::GetInstance()->DistrictManager)
            manager->RequestNormalMode();
        }
        if (onConfirm) onConfirm();
      },
      [ui = Ref<GlobeMapUI>(this)] { ui->SetState(State::Hidden); });
}

void GlobeMapUI::HandleScrollStart() { HomeDesignerTrackingManager::EndHDDistrictFocus(); }

// Pairs with HandleScrollStart, which ends the focus at the start of a scroll wherever the map
// was. Coming to rest on a district that is not editable begins none.
void GlobeMapUI::HandleScrollEnd() {
  if (IsCurrentDistrictEditable()) HomeDesignerTrackingManager::BeginHDDistrictFocus();
}

// The scaler is looked up after the wait, so a button that is missing by then is simply skipped.
// The punch is half of the scaler's own scale, whatever that is.
Routine GlobeMapUI::PunchShortcutButton() {
  co_await Seconds{kShortcutPunchDelay};
  const Ref<Node> scaler = ccShortcutButton ? ccShortcutButton->Find("ButtonScaler") : nullptr;
  if (scaler) Tweens::PunchScale(scaler, scaler->LocalScale() * 0.5f, kShortcutPunchTime, 3, 0.2f);
}

void GlobeMapUI::Tick() {
  FollowGiftTooltipAnchor();
  Slide();
  UpdateEditButtonVisibility();
}

// Moves the tooltip with its anchor in x and y and keeps its own depth. Once the anchor is too far
// from where the tooltip was shown, the tooltip goes away.
void GlobeMapUI::FollowGiftTooltipAnchor() {
  if (!globeMapOnboardingController || !giftTooltip || !globeMapOnboardingController->ShouldShowGiftTooltip()) return;
  const Ref<Node> anchor = globeMapOnboardingController->GiftTooltipAnchor();
  if (!anchor) return;
  const Vec3 at = anchor->Position();
  giftTooltip->SetPosition({at.x, at.y, giftTooltip->Position().z});
  // Squared lengths are compared, which saves a root. An anchor that moved by (3, 2) gives 13 and
  // the tooltip stays; (4, 1) gives 17 and it hides.
  const Vec2 moved = Vec2(at) - giftTooltipRegularPos;
  if (glm::dot(moved, moved) > kTooltipFollowDistanceSqr) HideGiftTooltip();
}

// The rectangle grows beyond the screen at its top and bottom, taking what is anchored to those edges with it, and
// comes back when the map is idle. It keeps no positions of its own, so a new window size changes nothing.
void GlobeMapUI::Slide() {
  Vec2 target;
  // The target is chosen before the rectangle is checked, so a value outside the enum throws even
  // when there is no mainUIRect.
  switch (currentState) {
    case State::Idle: target = IDLE_OFFSET_STRETCH_MINMAX; break;
    case State::Hidden:
    case State::PopupOpen: target = HIDDEN_OFFSET_STRETCH_MINMAX; break;
    default: throw Fault(fmt::format("{} is no state of the globe map's HUD", static_cast<int>(currentState)));
  }
  if (!mainUIRect) return;
  // Each frame covers a share of the remaining gap, so the slide starts fast and settles slowly.
  // At the default speed of 5 and a frame of 0.02 seconds the share is 0.1: towards 200 the offset
  // goes 0, 20, 38.
  const float rate = Time::Delta() * HIDE_SHOW_SPEED;
  mainUIRect->SetOffsetMax(Lerp(mainUIRect->OffsetMax(), target, rate));
  // The lower corner takes the negated target, so 200 at the top is matched by -200 at the bottom.
  mainUIRect->SetOffsetMin(Lerp(mainUIRect->OffsetMin(), -target, rate));
}

// Showing needs the Idle state, or the next Tick would bring back the button that SetEditMode has
// just hidden. Leaving Idle does not hide a visible button here, which is why SetEditMode hides it
// itself.
void GlobeMapUI::UpdateEditButtonVisibility() {
  if (!editDistrictButton) return;
  const bool editable = IsCurrentDistrictEditable();
  const bool stationary = HudScrollerStationary();
  const bool barOpen = DistrictBarOpen();
  if (editDistrictButton->IsVisible()) {
    if (!(editable && stationary && !barOpen && !LoadingManager::LockGuiInteractions)) editDistrictButton->Hide(false);
  } else if (editable && currentState == State::Idle && stationary && !barOpen) {
    editDistrictButton->Show(false);
  }
}

// Clears the HUD as a scene is entered. The tooltip and banner are told to go at once, while the
// two buttons wait 0.3 seconds and then shrink for 0.3, so they are gone after 0.6.
void GlobeMapUI::HandleEnterScene() {
  HideGiftTooltip();
  if (ccBannerSurfaceView) ccBannerSurfaceView->HideBanner();
  for (const Ref<Node> button : {homeButton, ccShortcutButton}) {
    if (button) Tweens::Scale(button, 0.0f, kButtonsLeaveTime).SetDelay(kButtonsLeaveDelay).SetEase(Ease::InBack);
  }
}

// The onboarding controller hears of the banner only now, and only if ShowCCShortcutBanner ran to
// its end.
void GlobeMapUI::OnDestroyed() {
  if (hasShownCCShortcutBanner && globeMapOnboardingController)
    globeMapOnboardingController->NotifyShowedCCShortcutBanner();
}

void GlobeMapUI::ShowGiftTooltip() {
  if (!giftTooltip) return;
  // Stops a shrink that may still be running, which would otherwise pull against the growth. It
  // has to come before the new tweens, or it would stop those too.
  Tweens::Kill(giftTooltip);
  const Vec3 scale = giftTooltip->LocalScale();
  // After a finished hide both scales are 0; the growth then starts from 0.1 instead.
  if (scale.x == 0 && scale.y == 0) giftTooltip->SetLocalScale(Vec3(0.1f));
  if (const Ref<ResizeGlobeMapGiftToolTipToText> fit = giftTooltip->GetComponent<ResizeGlobeMapGiftToolTipToText>())
    fit->Do();
  Tweens::ScaleX(giftTooltip, kTooltipScale, kTooltipGrowTime).SetEase(Ease::OutBack, kTooltipOvershoot);
  // The height starts 0.1 seconds after the width, so the width is done at 0.35 seconds and the
  // height at 0.45.
  Tweens::ScaleY(giftTooltip, kTooltipScale, kTooltipGrowTime)
      .SetDelay(kTooltipHeightDelay)
      .SetEase(Ease::OutBack, kTooltipOvershoot);
  Tweens::PunchRotation(giftTooltip, {0, 0, -3}, 0.6f, 5, 1).SetEase(Ease::OutElastic);
  // The point from which FollowGiftTooltipAnchor measures how far the anchor has moved.
  giftTooltipRegularPos = Vec2(giftTooltip->Position());
  giftTooltipIsDisappearing = false;
}

// FollowGiftTooltipAnchor may call this in frame after frame while the anchor is too far away.
// Without the flag each call would kill the shrink and start it over, and it would hardly get
// anywhere.
void GlobeMapUI::HideGiftTooltip() {
  if (giftTooltipIsDisappearing || !giftTooltip) return;
  Tweens::Kill(giftTooltip);
  Tweens::ScaleX(giftTooltip, 0, kTooltipShrinkTime).SetEase(Ease::InBack);
  Tweens::ScaleY(giftTooltip, 0, kTooltipShrinkTime).SetEase(Ease::InBack);
  giftTooltipIsDisappearing = true;
}

void GlobeMapUI::ShowCCShortcutBanner() {
  if (!bannerSystemController) return;
  std::string name = kCreatorBannerName, surface = kCreatorBannerSurface, url;
  const auto remote =
      Banners::BannerRemoteConfigReader::GetRemoteBannerData(Banners::BannerRemoteConfigKeys::CcOnboardingBanner);
  // Name, surface and address are replaced together, and only if the banner system knows the
  // remote banner; otherwise the built-in name and surface stand.
  if (remote && bannerSystemController->BannerExsists(remote->Name)) {
    name = remote->Name;
    surface = remote->Surface;
    url = remote->Url;
  }
  bannerSystemController->RequestBanner(name, surface, url);
  // A banner comes folded; the map may not scroll, so it unfolds now rather than when a scroll ends.
  if (ccBannerSurfaceView) ccBannerSurfaceView->ShowBanner();
  // This method can be called again, and a second set of listeners would make one click count
  // twice.
  if (!ccShortcutBannerEventsListenerHaveBeenSetup) {
    ccShortcutBannerEventsListenerHaveBeenSetup = true;
    if (ccBannerSurfaceView) ccBannerSurfaceView->AddClickEventListener({this, &GlobeMapUI::HandleClickCCBanner});
    if (ccShortcutButtonEventTriggers) {
      ccShortcutButtonEventTriggers->On(PointerEventType::Click)
          .Add(this, [ui = Ref<GlobeMapUI>(this)](const PointerEvent&) { ui->HandleClickCCShorcutButtonOrBanner(); });
    }
  }
  // Read by OnDestroyed. The early return without a banner system leaves it false, so nothing is
  // reported then.
  hasShownCCShortcutBanner = true;
}

// The banner points at the creator's button, and opens the creator as the button does.
void GlobeMapUI::HandleClickCCBanner() {
  HandleClickCCShorcutButtonOrBanner();
  const Ref<CharacterCreatorButton> button =
      ccShortcutButton ? ccShortcutButton->GetComponent<CharacterCreatorButton>() : nullptr;
  // A click on the banner does not pass through the button's own pointer events, so its action is
  // called directly.
  if (button) button->Action();
}

// Shared by the shortcut's click trigger and the banner: either one puts the banner away and tells
// the onboarding controller.
void GlobeMapUI::HandleClickCCShorcutButtonOrBanner() {
  if (ccBannerSurfaceView) ccBannerSurfaceView->HideBanner();
  if (globeMapOnboardingController) globeMapOnboardingController->NotifyClickCCShortcutButtonOrBanner();
}
