/*
 * Turns hanging and unhanging on this hook into power changes for a belt, two sounds, screens and
 * radios. An object hung during loading skips these effects; OnFirstFrame reads the power from
 * whether the socket has a child and sets the belt and screens to match, leaving the sounds and
 * radios alone.
 */
#include "machines/RobotCafePowerController.h"

#include "engine/render/MeshRenderer.h"
#include "machines/ConveyorBelt.h"
#include "objects/Item.h"

DESCRIBE(RobotCafePowerController, Hook, conveyorBelt, turnOnSound, turnOffSound, radiosToToggle, offStateScreens);

/// A plug found on the socket as the location loads was not plugged in by anyone.
constexpr float kLoadingTime = 0.1f;

void RobotCafePowerController::OnCreate() {
  AddParts(turnOnSound, turnOffSound);
  Hook::OnCreate();
}

void RobotCafePowerController::OnFirstFrame() {
  Hook::OnFirstFrame();
  const bool power = transform()->ChildCount() > 0;
  if (conveyorBelt) conveyorBelt->TogglePower(power, true);
  ShowOffStateScreens(!power);
}

void RobotCafePowerController::HangObject(Ref<ComponentContainer> object) {
  Hook::HangObject(object);
  // Without this, a plug hung during loading would play the sound and step the radios.
  if (Time::SinceSceneLoad() < kLoadingTime) return;
  if (conveyorBelt) conveyorBelt->TogglePower(true);
  turnOffSound.Stop();
  turnOnSound.Play();
  ShowOffStateScreens(false);
  for (const auto& [radio, steps] : radiosToToggle) {
    if (radio) radio->StepTappable.OnTap(steps);
  }
}

void RobotCafePowerController::UnhangObject(Ref<ComponentContainer> object) {
  Hook::UnhangObject(object);
  if (conveyorBelt) conveyorBelt->TogglePower(false);
  turnOnSound.Stop();
  turnOffSound.Play();
  ShowOffStateScreens(true);
  for (const RadioToggle& toggle : radiosToToggle) {
    if (!toggle.Radio) continue;
    StepTappableObject& dial = toggle.Radio->StepTappable;
    // Taps forward by the steps still missing to the off channel: a dial two frames short gets 2,
    // and one at or past it gets 0, never a negative count.
    dial.OnTap(std::max(RADIO_CHANNEL_OFF - dial.CurrentFrame, 0));
  }
}

void RobotCafePowerController::ShowOffStateScreens(bool show) {
  for (const Ref<Node>& screen : offStateScreens) {
    if (!screen) continue;
    if (auto renderer = screen->GetComponent<MeshRenderer>()) renderer->SetEnabled(show);
  }
}
