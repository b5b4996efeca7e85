/*
 * Turns the touches on one button into a single trip to the globe map. A pick squashes the button,
 * a move off it restores the shape and marks the touch as lost, and a release inside with the
 * touch still held starts the scene transition and latches hasBeenPressed, after which later
 * releases do nothing. The same object checks the back key in its tick and quits the app when no
 * gate or question stands in the way. Touch handlers are attached on activation and taken off on
 * deactivation.
 */
#include "startscreen/PlayButton.h"

#include "behaviours/Squash.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/Input.h"
#include "frame/BehaviourUpdater.h"
#include "frame/LoadingManager.h"
#include "frame/LocalAppMetrics.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/MapCamera.h"
#include "kit/locale/Locale.h"
#include "kit/reachkit/ParentalLock.h"
#include "placement/TouchInputParser.h"
#include "startscreen/MenuFeedback.h"
#include "startscreen/ParentalLockPanel.h"
#include "startscreen/ReachKitVisibilityController.h"
#include "startscreen/ResetPopupView.h"
#include "startscreen/parade/StartScreenCharacters.h"

DESCRIBE(PlayButton, ComponentContainer, StartScreenCharacterController, tapAudio, giftNotification,
         reachKitVisibilityController, OnReleased);

Ref<PlayButton> PlayButton::GetInstance() {
  // The scene is searched only while the cached reference is empty, so a search that found nothing
  // is repeated at the next call.
  if (!instance) instance = Scenes::Find<PlayButton>();
  return instance;
}

void PlayButton::OnActivate() {
  ComponentContainer::OnActivate();
  touchParser = GetComponent<TouchInputParser>();
  squash = GetComponent<Squash>();
  // Kept because SetPushed overwrites the maximum; SetUnpushed hands this value back when the
  // shape is released.
  squashOriginalMax = squash->MaxAmount;
  touchParser->OnPick.Add(this, &PlayButton::OnPick);
  touchParser->OnMove.Add(this, &PlayButton::OnMove);
  touchParser->OnRelease.Add(this, &PlayButton::OnRelease);
  buttonAnimation = GetComponent<AnimationPlayer>();
  BehaviourUpdater::TickBehaviours.Add(Ref<CountedBehaviour>(this));
  if (!LocalAppMetrics::HasReturnedToStartScreen() && giftNotification) giftNotification->SetActive(false);
}

void PlayButton::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  if (touchParser) {
    touchParser->OnPick.Remove(this, &PlayButton::OnPick);
    touchParser->OnMove.Remove(this, &PlayButton::OnMove);
    touchParser->OnRelease.Remove(this, &PlayButton::OnRelease);
  }
  BehaviourUpdater::TickBehaviours.Remove(Ref<CountedBehaviour>(this));
}

void PlayButton::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  DepthSorting.OverrideAddToBaseDepthHandlers();
  // The search takes in inactive nodes, so a panel that starts switched off is found too.
  // ManagedTick reads the gate's state through this reference and treats a missing panel as a
  // hidden one.
  parentalLockPanel = Scenes::Find<ParentalLockPanel>(Search::IncludeInactive);
  if (parentalLockPanel) {
    parentalLockPanel->SetInfoText(Kelo::Locale::Locale::GetLocalizedString("VIMO_PARENTAL_LOCK_INFO_TEXT"));
  }
}

void PlayButton::ManagedTick() {
  CountedBehaviour::ManagedTick();
  const bool gateHidden = !parentalLockPanel || parentalLockPanel->CurrentState() == ParentalLockPanel::State::Hidden;
  // The start screen's panel and the kit's own lock are separate gates, and either one alone keeps
  // the key from quitting the app.
  if (!gateHidden || Kelo::ReachKit::ParentalLock::visible || !Input::WentDown(Key::Escape)) return;
  // A question over the screen closes on the key instead.
  if (const Ref<ResetPopupView> question = Scenes::Find<ResetPopupView>(); question && question->IsOnScreen()) return;
  App::RequestQuit();
}

void PlayButton::SetPushed() {
  squash->SetPushed(true);
  squash->MaxAmount = MenuFeedback::kPushedMaxAmount;
}

void PlayButton::SetUnpushed() { MenuFeedback::Release(*squash, squashOriginalMax); }

void PlayButton::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) { SetPushed(); }

void PlayButton::OnMove(const VTouch& /*touch*/, bool insideTouchArea) {
  // The loss sticks for the rest of the touch: sliding out and back in does not squash the button
  // again, and the release that follows only clears the flag, so the next tap counts.
  if (insideTouchArea || lostTouch) return;
  SetUnpushed();
  lostTouch = true;
}

void PlayButton::OnRelease(const VTouch& /*touch*/, bool insideTouchArea) {
  if (hasBeenPressed || Kelo::ReachKit::ParentalLock::visible) return;
  if (!insideTouchArea || lostTouch) {
    lostTouch = false;
    return;
  }
  // The button keeps its pressed shape while the globe map loads.
  squash->SetEnabled(false);
  if (buttonAnimation) buttonAnimation->Play();
  MenuFeedback::PlayClip(tapAudio);
  // The map routine is handed to the loading manager, not started on this button, whose own
  // routines are stopped just below.
  LoadingManager::Transition(LoadMapScene(), false);
  // Set before OnReleased is raised, so a listener that asks HasBeenPressed already gets true.
  hasBeenPressed = true;
  StopAllRoutines();
  OnReleased.Raise();
  // Hiding also stops the delayed first show, which could otherwise bring the buttons up during
  // the transition after a very early tap.
  if (reachKitVisibilityController) {
    reachKitVisibilityController->HideReachKit();
  } else {
    Log::Error("ReachKitVisibilityController variable not set.");
  }
}

Routine PlayButton::LoadMapScene() {
  if (StartScreenCharacterController) StartScreenCharacterController->ReturnCharacters();
  // Set before the load is requested, so the map finds it true when it starts. Nothing here is
  // awaited; the co_return is what makes the function a coroutine.
  MapCamera::ZoomOnNextStart = true;
  LoadingManager::Load(PlaysetPlugin::GLOBAL_MAP);
  co_return;
}
