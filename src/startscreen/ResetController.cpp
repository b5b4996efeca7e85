/*
 * Keeps no prompt flag of its own: showing and dismissing write the shared popup state, whose
 * change event comes back here and is passed on as true or false. The wipe is a separate call and
 * leaves the prompt open for the caller to dismiss.
 */
#include "startscreen/ResetController.h"

#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "persistence/VimoSerialization.h"
#include "presentation/sky/Sun.h"
#include "startscreen/StartScreenState.h"

ResetController::ResetController(Shared<StartScreenState> startScreenState)
    : _startScreenState(std::move(startScreenState)) {
  _startScreenState->OnPopupStateChanged.Add(this, &ResetController::OnPopupStateChanged);
}

ResetController::~ResetController() {
  // The shared state can outlive this controller and must not keep a handler to it.
  _startScreenState->OnPopupStateChanged.Remove(this, &ResetController::OnPopupStateChanged);
}

void ResetController::ShowPrompt() { _startScreenState->SetPopupState(StartScreenPopup::ResetConfirmation); }

void ResetController::DismissPrompt() { _startScreenState->SetPopupState(StartScreenPopup::None); }

void ResetController::OnPopupStateChanged(StartScreenPopup popup) {
  // Another popup opening also raises false.
  OnPromptActiveStateChanged.Raise(popup == StartScreenPopup::ResetConfirmation);
}

void ResetController::ResetVudiz() {
  PlaysetPlugin::DestroyVudizData(false);
  VimoSerialization::Instance()->ResetData();
  Sun::SetIsDay(true);
  OnVudizReset.Raise();
  Kelo::ReachKit::Facade::TrackEvent(std::string(PlaysetPlugin::WEXO_TRACKING_PREFIX) + "Reset", {}, false);
}
