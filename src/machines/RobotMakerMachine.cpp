/*
 * Runs a machine that checks rods hung in slots and, when its lever is pulled, either spawns an
 * object or jams. Each hang or unhang recounts the rods and updates the parts that show them.
 * Pulling the lever reaches TurnOn, which judges the rods once and starts routines held in
 * routines_; turning it back reaches TurnOff, which stops them and resets the machine. A failure
 * goes from RandomizeRevLights through OnHatchFrame to SmokeAndClose, which turns the lever off
 * itself. The flicker and the cleanup share lightOverridden_, so that the scene's light level
 * isn't left overridden.
 */
#include "machines/RobotMakerMachine.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "machines/DialRotator.h"
#include "objects/Hook.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLighting.h"
#include "tappables/EffectObject.h"

DESCRIBE(RobotMakerMachine::IDComponentRefStruct, void, OriginalScene, SceneID);
DESCRIBE(RobotMakerMachine::RodSlot, void, Hook, Indicator, CorrectItemID);
DESCRIBE(RobotMakerMachine, ComponentContainer, rodSlots, dials, revLights, electricity, spawner, lever, leverCover,
         hatch, smokeParticle, revealParticle, revealParticleFront, dustParticle, successRadialParticles,
         shakeBehaviour, rodAttachSound, phaseLoop, activateSound, loopSource, correctRodClip, incorrectRodClip,
         phaseLoopClips, activateSuccessClip, activateFailClip, alarmAnimator, alarmGlowAnimator, failDuration,
         successDuration);

constexpr float kDialDegreesPerRod = 15;
constexpr float kDialSecondsPerSwing = 2;
constexpr int kLightsPerRod = 2;
constexpr int kHatchStuckFrame = 5;
constexpr float kSmokeSeconds = 1.1f;
constexpr float kFlickerLightLevel = 0.75f;
constexpr float kFlickerShortest = 0.075f, kFlickerLongest = 0.125f;

// Counts any child as a rod; whether it is the right one is left to IsFulfilled.
bool RobotMakerMachine::RodSlot::HasRod() const { return Hook && Hook->transform()->ChildCount() > 0; }

bool RobotMakerMachine::RodSlot::HasCorrectID(Ref<Item> item) const {
  return item && item->MySaveState.MyID == static_cast<IDcomponent>(CorrectItemID);
}

bool RobotMakerMachine::RodSlot::IsFulfilled() const {
  return Hook && HasCorrectID(Hook->GetComponentInChildren<Item>());
}

void RobotMakerMachine::OnCreate() {
  AddParts(rodAttachSound, activateSound);
  ComponentContainer::OnCreate();
}

void RobotMakerMachine::OnActivate() {
  for (const RodSlot& slot : rodSlots) {
    if (!slot.Hook) continue;
    // One handler serves both events because it recounts the slots instead of tracking the change.
    slot.Hook->OnHangObject.Add(this, &RobotMakerMachine::RodAddedOrRemoved);
    slot.Hook->OnUnhangObject.Add(this, &RobotMakerMachine::RodAddedOrRemoved);
  }
  if (!lever) return;
  lever->Tappable.OnTurnedOn.Add(this, &RobotMakerMachine::TurnOn);
  lever->Tappable.OnTurnedOff.Add(this, &RobotMakerMachine::TurnOff);
}

void RobotMakerMachine::OnDeactivate() {
  for (const RodSlot& slot : rodSlots) {
    if (!slot.Hook) continue;
    slot.Hook->OnHangObject.Remove(this, &RobotMakerMachine::RodAddedOrRemoved);
    slot.Hook->OnUnhangObject.Remove(this, &RobotMakerMachine::RodAddedOrRemoved);
  }
  if (lever) {
    lever->Tappable.OnTurnedOn.Remove(this, &RobotMakerMachine::TurnOn);
    lever->Tappable.OnTurnedOff.Remove(this, &RobotMakerMachine::TurnOff);
  }
  // Also drops a light override still in force, which would otherwise outlast the flicker routine.
  StopMachineRoutines();
}

void RobotMakerMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // The running sound is made first, so that the rods a load put back can start it.
  if (loopSource) phaseLoop.OnCreate(loopSource);
  RodAddedOrRemoved({});
  for (const Ref<EffectObject>& untouchable : {hatch, leverCover}) {
    // The hatch and the cover are moved by the machine itself, so taps on them are blocked.
    if (untouchable && untouchable->touchParser) untouchable->touchParser->TouchBusy = true;
  }
  if (lever && lever->touchParser) lever->touchParser->TouchBusy = false;
}

bool RobotMakerMachine::AllRodPlacementCorrect() const {
  return std::ranges::all_of(rodSlots, [](const RodSlot& slot) { return slot.IsFulfilled(); });
}

void RobotMakerMachine::RodAddedOrRemoved(Ref<ComponentContainer>) {
  rodsPlaced = 0;
  for (const RodSlot& slot : rodSlots) {
    if (!slot.HasRod()) {
      if (slot.Indicator) slot.Indicator->Jump(0);
      continue;
    }
    const bool right = slot.IsFulfilled();
    if (slot.Indicator) slot.Indicator->Jump(right ? 2 : 1);
    const Ref<SoundClip> clip = right ? correctRodClip : incorrectRodClip;
    if (clip) rodAttachSound.AudioClips = {clip};
    rodAttachSound.Play();
    ++rodsPlaced;
  }
  const float swing = kDialDegreesPerRod * static_cast<float>(rodsPlaced);
  for (const Ref<DialRotator>& dial : dials) dial->UpdateValues(-swing, swing, kDialSecondsPerSwing);
  // Two rods set lights 0 to 3 to frame 1 and the rest to frame 0.
  for (int i = 0; i < revLights.Count(); ++i) revLights[i]->Jump(i < kLightsPerRod * rodsPlaced ? 1 : 0);
  phaseLoop.Stop();
  if (rodsPlaced == 0) return;
  // Two rods pick clip 1; with more rods than clips, the clip set before stays.
  if (rodsPlaced - 1 < phaseLoopClips.Count()) phaseLoop.AudioClips = {phaseLoopClips[rodsPlaced - 1]};
  phaseLoop.Play();
  if (!leverCover) return;
  // A full set opens the cover whether or not the rods are right; that is judged when the lever is
  // pulled.
  if (rodsPlaced == rodSlots.Count()) {
    leverCover->Tappable.TurnOn();
  } else {
    leverCover->Tappable.TurnOff();
  }
}

void RobotMakerMachine::PlayParticles(Ref<ParticleSystem> particles) {
  if (particles) particles->Play();
}

void RobotMakerMachine::TurnOn(bool silently, bool) {
  if (silently) return;  // A lever restored pulled runs nothing, and makes nothing.
  const bool success = AllRodPlacementCorrect();
  routines_.Add(StartRoutine(success ? ProgressRevLights() : RandomizeRevLights()));
  routines_.Add(StartRoutine(FlickerLights()));
  for (const Ref<MeshAnimator>& alarm : {alarmAnimator, alarmGlowAnimator}) {
    if (alarm) alarm->PlayFromFrame(0);
  }
  if (success) {
    if (electricity) electricity->PlayFromFrame(0);
    // The object is made at once, though the hatch opens only after ProgressRevLights has run its
    // lights.
    if (spawner) spawner->SpawnerComponent.SpawnObject();
  }
  if (shakeBehaviour) shakeBehaviour->SetDuration(success ? successDuration : failDuration);
  if (const Ref<SoundClip> clip = success ? activateSuccessClip : activateFailClip) activateSound.AudioClips = {clip};
  activateSound.Play();
  if (shakeBehaviour) shakeBehaviour->DoAction();
  PlayParticles(dustParticle);
}

void RobotMakerMachine::TurnOff(bool silently, bool) {
  StopMachineRoutines();
  activateSound.Stop();
  if (shakeBehaviour) shakeBehaviour->StopShaking();
  if (electricity) {
    electricity->Stop();
    electricity->Jump(0);
  }
  if (dustParticle) dustParticle->Stop();
  if (hatch) hatch->Tappable.TurnOff(silently);
}

void RobotMakerMachine::StopMachineRoutines() {
  for (const Routine& routine : routines_) StopRoutine(routine);
  routines_.Clear();
  // A failing hatch may not have reached its jam frame yet; a handler left on it would start the
  // smoke at a later opening.
  if (hatch && hatch->Tappable.Animator)
    hatch->Tappable.Animator->OnSwitchFrame.Remove(this, &RobotMakerMachine::OnHatchFrame);
  // Ends only an override that FlickerLights made, and leaves one set elsewhere alone.
  if (!lightOverridden_) return;
  lightOverridden_ = false;
  if (const Ref<SceneLighting> lighting = SceneLighting::Instance()) lighting->DisableLightLevelOverride();
}

Routine RobotMakerMachine::ProgressRevLights() {
  const float step = revLights.Empty() ? successDuration : successDuration / static_cast<float>(revLights.Count());
  // One pass more than there are lights: with 6 lights and 3 seconds each pass lasts 0.5, and the
  // seventh, in which no light is at frame 2, brings the total to 3.5.
  for (int index = 0; index <= revLights.Count(); ++index) {
    for (int i = 0; i < revLights.Count(); ++i) revLights[i]->Jump(i == index ? 2 : 1);
    co_await Seconds{step};
  }
  PlayParticles(revealParticle);
  if (hatch) hatch->Tappable.TurnOn();
  PlayParticles(successRadialParticles);
  const Ref<MeshAnimator> opening = hatch ? hatch->Tappable.Animator : Ref<MeshAnimator>();
  while (opening && !opening->IsComplete) co_await NextFrame();
  PlayParticles(revealParticleFront);
}

Routine RobotMakerMachine::RandomizeRevLights() {
  // Holds the lever while the failure plays, so that it can't be cut short by hand.
  if (lever && lever->touchParser) lever->touchParser->TouchBusy = true;
  for (float passed = 0; passed < failDuration;) {
    for (const Ref<MeshAnimator>& light : revLights) light->Jump(Random::Int(1, 3));
    // Each random pattern stays for two frames, and passed adds up the real time of both.
    for (int frame = 0; frame < 2; ++frame) {
      co_await NextFrame();
      passed += Time::Delta();
    }
  }
  // The random frames overwrote the lights that count the rods; recounting brings them back, and
  // replays the rod and phase sounds as well.
  RodAddedOrRemoved({});
  const Ref<MeshAnimator> opening = hatch ? hatch->Tappable.Animator : Ref<MeshAnimator>();
  if (!opening) co_return;
  opening->Stop();
  opening->Play();
  opening->OnSwitchFrame.Add(this, &RobotMakerMachine::OnHatchFrame);
}

// The hatch of a wrong machine jams halfway, and smoke comes out.
void RobotMakerMachine::OnHatchFrame(int) {
  const Ref<MeshAnimator> opening = hatch->Tappable.Animator;
  // Runs on frame switches and waits for frame 5; it then unhooks itself before anything else, so
  // that the smoke starts once per run.
  if (opening->CurrentFrame != kHatchStuckFrame) return;
  opening->OnSwitchFrame.Remove(this, &RobotMakerMachine::OnHatchFrame);
  routines_.Add(StartRoutine(SmokeAndClose()));
  opening->Stop();
}

Routine RobotMakerMachine::SmokeAndClose() {
  PlayParticles(smokeParticle);
  co_await Seconds{kSmokeSeconds};
  // Reaches TurnOff through OnTurnedOff, which runs the shared cleanup and closes the hatch.
  if (lever) lever->Tappable.TurnOff();
  if (lever && lever->touchParser) lever->touchParser->TouchBusy = false;
}

// Toggles the overridden level after each random wait of 0.075 to 0.125 seconds, for failDuration
// in both outcomes. Without lighting the waits still count, so the loop ends.
Routine RobotMakerMachine::FlickerLights() {
  const Ref<SceneLighting> lighting = SceneLighting::Instance();
  for (float passed = 0; passed < failDuration;) {
    const float wait = Random::Float(kFlickerShortest, kFlickerLongest);
    co_await Seconds{wait};
    passed += wait;
    if (!lighting) continue;
    lightOverridden_ = !lightOverridden_;
    if (lightOverridden_) {
      lighting->EnableLightLevelOverride(kFlickerLightLevel);
    } else {
      lighting->DisableLightLevelOverride();
    }
  }
  // An odd number of toggles leaves the override on, so it is lifted here.
  if (lightOverridden_ && lighting) lighting->DisableLightLevelOverride();
  lightOverridden_ = false;
}
