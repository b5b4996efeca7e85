/*
 * Runs a projector and its curtain as one switch, whose state is read from the lamp and not kept
 * here. A press on either touch parser previews the change, and the release either starts TurnOn
 * or TurnOff or puts the curtain and button back. Both routines mark the parsers busy before they
 * move anything, so that a tap can't start the opposite one midway. The first frame runs the
 * matching routine silently to bring the parts in line with the lamp.
 */
#include "machines/ProjectorAndScreenBehaviour.h"

#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"

DESCRIBE(ProjectorAndScreenBehaviour, Behaviour, projectorTouchParser, screenTouchParser, curtain, screen,
         projectorLightParticles, buttonOn, buttonOff, onTapSound, onCurtainDownSound, onCurtainUpSound,
         delayBeforeEnableScreen, delayAfterDisableScreen, projectorLight);

constexpr float kBeamFormedSeconds = 10;

void ProjectorAndScreenBehaviour::OnEditorValidate() {
  if (!projectorLight) projectorLight = GetComponent<SceneLamp>();
}

void ProjectorAndScreenBehaviour::OnCreate() {
  if (!projectorLight) projectorLight = GetComponent<SceneLamp>();
  // The list holds pointers so that OnCreate works on the members themselves; a list of values
  // would set up copies.
  for (PlayRandomClip* sound : {&onTapSound, &onCurtainDownSound, &onCurtainUpSound}) {
    if (sound->Enabled) sound->OnCreate(projectorLight);
  }
}

void ProjectorAndScreenBehaviour::OnActivate() {
  for (const Ref<TouchInputParser>& parser : {projectorTouchParser, screenTouchParser}) {
    if (!parser) continue;
    parser->OnPick.Add(this, &ProjectorAndScreenBehaviour::OnPick);
    parser->OnRelease.Add(this, &ProjectorAndScreenBehaviour::OnRelease);
  }
}

void ProjectorAndScreenBehaviour::OnDeactivate() {
  for (const Ref<TouchInputParser>& parser : {projectorTouchParser, screenTouchParser}) {
    if (!parser) continue;
    parser->OnPick.Remove(this, &ProjectorAndScreenBehaviour::OnPick);
    parser->OnRelease.Remove(this, &ProjectorAndScreenBehaviour::OnRelease);
  }
}

void ProjectorAndScreenBehaviour::OnFirstFrame() { StartRoutine(IsTurnedOn() ? TurnOn(true) : TurnOff(true)); }

bool ProjectorAndScreenBehaviour::IsTurnedOn() const { return projectorLight && projectorLight->Tappable.IsOn(); }

void ProjectorAndScreenBehaviour::EnableTouchParsers(bool enable) {
  for (const Ref<TouchInputParser>& parser : {projectorTouchParser, screenTouchParser}) {
    if (parser) parser->TouchBusy = !enable;
  }
}

void ProjectorAndScreenBehaviour::ShowButton(bool on) {
  if (buttonOn) buttonOn->SetActive(on);
  if (buttonOff) buttonOff->SetActive(!on);
}

void ProjectorAndScreenBehaviour::Roll(int frame) {
  if (curtain) curtain->Jump(frame);
}

void ProjectorAndScreenBehaviour::OnPick(const VTouch&, bool) {
  if (IsTurnedOn()) {
    // With a last index of 20 this shows frame 19, the frame from which TurnOff rolls up.
    if (curtain) Roll(curtain->LastIndex() - 1);  // The screen gives a little under the finger.
    return;
  }
  ShowButton(true);
  Roll(1);
}

void ProjectorAndScreenBehaviour::OnRelease(const VTouch&, bool insideTouchArea) {
  if (onTapSound.Enabled) onTapSound.Play();
  if (insideTouchArea) {
    StartRoutine(IsTurnedOn() ? TurnOff(false) : TurnOn(false));
    return;
  }
  // The finger slid off before lifting, so this undoes what OnPick showed: the last frame but one
  // when on, or frame 1 and the on button when off.
  if (IsTurnedOn()) {
    if (curtain) Roll(curtain->LastIndex());
    return;
  }
  ShowButton(false);
  Roll(0);
}

Routine ProjectorAndScreenBehaviour::TurnOn(bool silently) {
  EnableTouchParsers(false);
  ShowButton(true);
  if (silently) {
    if (curtain) Roll(curtain->LastIndex());
  } else {
    // Frame 1 is where OnPick left the curtain, so the roll goes on from there without a jump.
    if (curtain) curtain->PlayFromFrame(1);
    onCurtainDownSound.Play();
    while (curtain && curtain->IsPlaying()) co_await NextFrame();
    co_await Seconds{delayBeforeEnableScreen};
  }
  if (screen) screen->SetActive(true);
  // The lamp comes after the curtain and the delay, so IsTurnedOn stays false until the picture is
  // shown.
  if (projectorLight) projectorLight->Tappable.TurnOn(silently);
  if (projectorLightParticles) {
    // Runs the beam 10 seconds ahead so that it appears already formed.
    projectorLightParticles->Simulate(kBeamFormedSeconds);
    projectorLightParticles->Play();
  }
  EnableTouchParsers(true);
  if (screenTouchParser) screenTouchParser->ActivateAlternativeArea();
}

Routine ProjectorAndScreenBehaviour::TurnOff(bool silently) {
  EnableTouchParsers(false);
  ShowButton(false);
  if (screen) screen->SetActive(false);
  // Here the lamp goes first, so IsTurnedOn is already false during the delay and the roll-up.
  if (projectorLight) projectorLight->Tappable.TurnOff(silently);
  if (projectorLightParticles) {
    projectorLightParticles->Stop();
    projectorLightParticles->Clear();
  }
  if (silently) {
    Roll(0);
  } else {
    co_await Seconds{delayAfterDisableScreen};
    if (curtain) curtain->PlayReversedFromFrame(curtain->LastIndex() - 1);
    onCurtainUpSound.Play();
  }
  EnableTouchParsers(true);
  if (screenTouchParser) screenTouchParser->ActivateDefaultTouchArea();
}
