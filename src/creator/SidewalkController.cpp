/*
 * Opens and closes the sidewalk and moves the camera to match. SetSidewalkState flips the shared
 * SidewalkOpen flag, then tells the tabs, the strip, the floor and the onboarding about it.
 * ManagedTick reads the same flag and eases the camera offset over many frames, so listeners hear
 * of an opening well before the camera has settled. The late tick then places the sidewalk by the
 * camera again. Ticks and the background tap are hooked up from OnActivate until OnDeactivate.
 */
#include "creator/SidewalkController.h"

#include "creator/SideWalkCharacterFloor.h"
#include "creator/SideWalkDraggingController.h"
#include "creator/SidewalkCategorySign.h"
#include "creator/SidewalkEntryPointsOnboardingBehaviour.h"
#include "creator/SidewalkObj.h"
#include "creator/SidewalkTabsController.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SidewalkController, ComponentContainer, SideWalkParentTransform, CategorySign, LightingObjects);

namespace {

constexpr float kCameraEaseSpeed = 5;
constexpr float kOpeningDelay = 1;  // Seconds.
constexpr float kShowSoundDistance = 500;

}  // namespace

void SidewalkController::OnCreate() {
  ComponentContainer::OnCreate();
  // An Instance that is already set is kept. SidewalkOpen is static and outlives this object, so
  // it is reset to agree with the camera offset, which starts at 0.
  if (!Instance) Instance = this;
  SidewalkOpen = false;
  if (!SideWalkParentTransform) Log::Error("{} is missing it's side walk parent transform!", NodeName());
  // Runs before OnActivate has filled scrollingBackground_, which is why FollowCamera fetches the
  // scroller itself.
  FollowCamera();
  for (Ref<SvgMeshInterface> unlit : LightingObjects) {
    if (unlit) unlit->UpdateLightShader(false);
  }
}

void SidewalkController::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  scrollingBackground_ = ScrollingBackground::GetInstance();
  if (scrollingBackground_) scrollingBackground_->OnBackGroundTap.Add(this, &SidewalkController::OnBackgroundTap);
}

void SidewalkController::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  entryPointOnboardingController_ = Scenes::Find<SidewalkEntryPointsOnboardingBehaviour>();
}

void SidewalkController::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  if (scrollingBackground_) scrollingBackground_->OnBackGroundTap.Remove(this, &SidewalkController::OnBackgroundTap);
}

/// The camera sinks to show the sidewalk, and rises again.
void SidewalkController::ManagedTick() {
  const float target = SidewalkOpen ? SHOW_SIDE_WALK_POSITION : 0;
  // Covers a share of the remaining gap in each tick. With a delta of 0.02 s the share is 0.1, so
  // an opening goes from 0 to -0.55, then to -1.045, and slows as it nears -5.5.
  cameraOffsetY_ = Lerp(cameraOffsetY_, target, Time::Delta() * kCameraEaseSpeed);
  if (scrollingBackground_) scrollingBackground_->SetCameraOffsetPosY(cameraOffsetY_);
}

void SidewalkController::ManagedLateTick() {
  if (scrollingBackground_) FollowCamera();
  ComponentContainer::ManagedLateTick();
}

/// Keeps the sidewalk below the camera, at the height that the scene's camera curve gives.
void SidewalkController::FollowCamera() {
  Ref<Camera> camera = Camera::Main();
  if (!SideWalkParentTransform || !camera) return;
  Vec3 position = SideWalkParentTransform->Position();
  position.x = camera->transform()->Position().x;
  // The height comes from the curve and not from the camera's own y. A curve height of 2 puts the
  // sidewalk at -7.87, and without a scroller y stays as it was.
  if (Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance())
    position.y = scroller->GetCameraPosYFromCurve() + SIDEWALK_POS_Y_OFFSET;
  SideWalkParentTransform->SetPosition(position);
}

bool SidewalkController::TouchLocked() {
  Ref<SideWalkDraggingController> strip = SideWalkDraggingController::Instance;
  return (strip && (strip->IsSwitchingChunk() || strip->IsDraggingSidewalk())) ||
         SidewalkCategorySign::SwitchingCategory || SidewalkObj::SidewalkObjControllingSideWalk;
}

void SidewalkController::SetSidewalkState(bool open) {
  // Asking for the present state does nothing, so the sounds and events below mark real changes.
  if (open == SidewalkOpen) return;
  SidewalkOpen = open;
  if (open) {
    OpenSidewalk();
  } else {
    CloseSidewalk();
  }
}

void SidewalkController::OpenSidewalk() {
  if (Ref<SidewalkTabsController> tabs = SidewalkTabsController::Instance) {
    // The tabs must be visible before one is selected, because a hidden SidewalkCategoryTab
    // ignores SetSelectionState.
    tabs->SetAllTabsVisible(true);
    tabs->SetSelectedGraphic(SidewalkCategorySign::GetCurrentCategory().CategoryID);
    tabs->ShowCCEntryButton();
  }
  if (Ref<SideWalkDraggingController> strip = SideWalkDraggingController::Instance) strip->OnOpenSidewalk();
  if (Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance()) floor->OnOpenSidewalk();
  if (CategorySign) CategorySign->DepthSorting.Sort();
  if (ResourcePackageGeneral::IsPresent()) {
    AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_SidewalkShow, transform(), 1, true,
                                           false, 0, 1, {}, kShowSoundDistance));
  }
  // Raised once the tabs, strip and floor have been told, so listeners find them already informed.
  OnSideWalkOpen.Raise();
  if (entryPointOnboardingController_) entryPointOnboardingController_->CheckOnboarding();
}

void SidewalkController::CloseSidewalk() {
  if (Ref<SidewalkTabsController> tabs = SidewalkTabsController::Instance) {
    tabs->SetAllTabsVisible(false);
    tabs->HideCCEntryButton();
  }
  if (Ref<SideWalkDraggingController> strip = SideWalkDraggingController::Instance) strip->OnCloseSidewalk();
  if (Ref<SideWalkCharacterFloor> floor = SideWalkCharacterFloor::Instance()) floor->OnCloseSidewalk();
  // Its normal release ends the drag of the row.
  if (Ref<SidewalkObj> dragger = SidewalkObj::SidewalkObjControllingSideWalk; dragger && dragger->TouchParser)
    dragger->TouchParser->ForceRelease();
  if (entryPointOnboardingController_) entryPointOnboardingController_->HideOnboarding();
  OnSideWalkClose.Raise();
}

void SidewalkController::OnBackgroundTap() {
  // A tap can close the sidewalk but not open it. The lock is tested here and not in
  // SetSidewalkState, so other callers can close it in the middle of a drag, which CloseSidewalk
  // then ends.
  if (SidewalkOpen && !TouchLocked()) SetSidewalkState(false);
}

void SidewalkController::DelayedSidewalkOpening(SidewalkCategoryID categoryToEnter) {
  StartRoutine(DelayedOpenSidewalk(categoryToEnter));
}

Routine SidewalkController::DelayedOpenSidewalk(SidewalkCategoryID categoryToEnter) {
  co_await Seconds{kOpeningDelay};
  SetSidewalkState(true);
  // Asked for even if the sidewalk was already open. The options also load those who stand in the
  // location, and show the row in puffs instead of walking in. The sign may still refuse, for
  // example during a drag.
  if (SidewalkCategorySign::Instance)
    SidewalkCategorySign::Instance->SwitchCategoryWithParams({true, false, categoryToEnter});
}
