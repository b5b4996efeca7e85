#include "startscreen/ReachKitVisibilityController.h"

#include "kit/reachkit/Facade.h"
#include "startscreen/StartScreenState.h"

DESCRIBE(ReachKitVisibilityController, Behaviour);

void ReachKitVisibilityController::Initialize(Shared<StartScreenState> startScreenState) {
  state_ = startScreenState;
  StartRoutine(DelayedShow());
  state_->OnPopupStateChanged.Add(this, &ReachKitVisibilityController::OnPopupStateChanged);
}

void ReachKitVisibilityController::OnDestroyed() {
  if (state_) state_->OnPopupStateChanged.Remove(this, &ReachKitVisibilityController::OnPopupStateChanged);
  // The buttons belong to the start screen: whichever way it is left, they do not follow onto the next scene.
  Kelo::ReachKit::Facade::HideGUI(false);
}

Routine ReachKitVisibilityController::DelayedShow() {
  co_await Seconds{kFirstShowDelay};
  Kelo::ReachKit::Facade::ShowGUI(true, false);
}

void ReachKitVisibilityController::OnPopupStateChanged(StartScreenPopup popup) {
  if (popup == StartScreenPopup::None) {
    ShowReachKit();
  } else {
    HideReachKit();
  }
}

void ReachKitVisibilityController::HideReachKit() {
  StopAllRoutines();
  Kelo::ReachKit::Facade::HideGUI(true);
}

void ReachKitVisibilityController::ShowReachKit() {
  StopAllRoutines();
  if (state_ && state_->PopupState() != StartScreenPopup::None) return;  // A gate closing over a popup.
  Kelo::ReachKit::Facade::ShowGUI(true, false);
}
