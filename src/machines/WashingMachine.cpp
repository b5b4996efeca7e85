/*
 * Runs a wash as a toggle: one tap shrinks the contents into the drum and sets it rattling, the
 * next stops it and brings them back. OnRelease sets busy and starts a coroutine, MoveContents
 * does the movement and clears busy, and ManagedTick drives the rattle and the optional timer. The
 * pose read in OnFirstFrame is what the contents return to, after a wash and before a save out of
 * play.
 */
#include "machines/WashingMachine.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "objects/Container.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"

DESCRIBE(WashingMachine, ComponentContainer, Tappable, Contents, closeOffset, closeTime, closeScale, ShakeTransform,
         duration, shouldHideContent, onWashStopParticles, shakeInterval);
PERSIST(WashingMachine::SerializableWashingMachine, ComponentContainer::SerializableBaseCC, SerializableWashingMachine,
        serializableTappable);

// Life.

void WashingMachine::OnCreate() {
  AddParts(Tappable);
  ComponentContainer::OnCreate();
}

void WashingMachine::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add(this, &WashingMachine::OnWillSaveVudiz);
  // Fetched first, because the Tappable is activated with this parser.
  TouchParser = GetComponent<TouchInputParser>();
  if (TouchParser) TouchParser->OnRelease.Add(this, &WashingMachine::OnRelease);
  Tappable.OnActivate(TouchParser);
}

void WashingMachine::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  VimoSerialization::GoingToSaveVudizOutOfPlay.Remove(this, &WashingMachine::OnWillSaveVudiz);
  if (TouchParser) TouchParser->OnRelease.Remove(this, &WashingMachine::OnRelease);
  Tappable.OnDeactivate();
}

void WashingMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (Contents) {
    // This has to be the open pose: MoveContents and OnWillSaveVudiz both put the contents back to
    // it.
    startY = Contents->transform()->LocalPosition().y;
    startScale = Contents->transform()->LocalScale();
  }
  if (ShakeTransform) {
    startPos = ShakeTransform->LocalPosition();
    startAng = ShakeTransform->LocalEulerAngles().z;
  }
  rattle.centre = startPos;
  rattle.startAng = startAng;
  if (Tappable.IsEnabled()) Tappable.OnFirstFrame();
  SetNewGoals();
}

void WashingMachine::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

Shared<ComponentContainer::SerializableInternalCC> WashingMachine::ConstructSerializableObject() {
  return MakeShared<SerializableWashingMachine>();
}

// A wash.

void WashingMachine::OnRelease(const VTouch& /*touch*/, bool /*inside*/) {
  // Taps are dropped from the accepted tap until MoveContents ends, so opening and closing cannot
  // overlap through touch.
  if (busy) return;
  SetBusy(true);
  if (!Tappable.IsOn()) {
    Tappable.TurnOn();
    StartCountedRoutine(IETurnOn());
  } else {
    Tappable.TurnOff();
    StartCountedRoutine(IETurnOff());
  }
}

// Runs the sequence alone; unlike OnRelease, it sets neither the Tappable nor busy.
void WashingMachine::TurnOn() { StartCountedRoutine(IETurnOn()); }

void WashingMachine::TurnOff() { StartCountedRoutine(IETurnOff()); }

Routine WashingMachine::IETurnOn() {
  // The timer starts with the closing move, not with the rattle: a duration of 5 s and a closeTime
  // of 0.5 s leave about 4.5 s of rattling. With a duration of zero or less it rattles until it is
  // turned off.
  if (duration > 0) onTimer = duration;
  if (shouldHideContent && Contents) Contents->SetEnabled(false);
  MarkWashedItems();
  for (Ref<ParticleSystem> particles : onWashStopParticles) {
    if (particles) particles->Stop();
  }
  co_await StartCountedRoutine(MoveContents(closeTime, /*moveBack=*/false));
  shaking = true;
  // The node is hidden only after the move, which would otherwise not be seen.
  if (shouldHideContent && Contents) Contents->node()->SetActive(false);
}

Routine WashingMachine::IETurnOff() {
  if (duration > 0) onTimer = 0;
  StandStill();
  // Shown again before the move back, so the contents are seen growing out of the drum. The
  // container itself is enabled only once they are in place.
  if (shouldHideContent && Contents) Contents->node()->SetActive(true);
  for (Ref<ParticleSystem> particles : onWashStopParticles) {
    if (particles) particles->Play();
  }
  co_await StartCountedRoutine(MoveContents(closeTime, /*moveBack=*/true));
  if (shouldHideContent && Contents) Contents->SetEnabled(true);
}

/// What lies in the drum now plays the drum's take-out particles once, when it is taken out.
void WashingMachine::MarkWashedItems() {
  if (!Contents) return;
  // Set afresh at each wash, so an empty drum switches the particles off.
  Contents->UseOnRemoveParticles =
      Contents->HasContent ? Container::EnabledState::EnabledOnce : Container::EnabledState::Disabled;
  if (Contents->lock_ContentReceivingParticles) {
    Contents->ContentReceivingParticles = Contents->ListContents();
  } else {
    Contents->lock_ContentReceivingParticles = true;
  }
}

Routine WashingMachine::MoveContents(float lerpTime, bool moveBack) {
  // Without a move the sequence is over at once, and the machine takes taps again.
  if (lerpTime <= 0 || !Contents) {
    SetBusy(false);
    co_return;
  }
  const Ref<Node> moved = Contents->transform();
  // The move starts from the present pose, not from the expected one, so a sequence begun partway
  // does not jump.
  const float fromY = moved->LocalPosition().y;
  const Vec3 fromScale = moved->LocalScale();
  const float toY = moveBack ? startY : closeOffset;
  const Vec3 toScale = moveBack ? startScale : Vec3{closeScale, closeScale, closeScale};
  for (float elapsed = 0;;) {
    // The cap makes the last step land exactly on the goal: with 0.49 s gone of 0.5 s, a frame of
    // 0.02 s gives 0.5 and t is 1.
    elapsed = std::min(elapsed + Time::Delta(), lerpTime);
    const float t = elapsed / lerpTime;
    // The cube starts slowly and ends fast: at half the time an eighth of the way is done, so a
    // scale going from 1 to 0.6 is still 0.95.
    const float a = t * t * t;
    CSTransform::SetLocalY(moved, Lerp(fromY, toY, a));
    moved->SetLocalScale(Lerp(fromScale, toScale, a));
    if (elapsed >= lerpTime) break;
    co_await NextFrame();
  }
  SetBusy(false);
}

void WashingMachine::ManagedTick() {
  Tappable.Tick(Time::Delta());
  if (duration > 0) {
    onTimer -= Time::Delta();
    // The timer is not reset at zero, so from then on each tick holds the drum at rest and the
    // loop stopped. The Tappable stays on, and the next tap therefore opens the machine.
    if (onTimer <= 0) {
      StandStill();
      if (Tappable.OnSoundLoop) Tappable.OnSoundLoop.Find()->Stop();
    }
  }
  Rattle();
}

void WashingMachine::SetNewGoals() { rattle.SetNewGoals(); }

void WashingMachine::Rattle() {
  if (shaking) rattle.Step(ShakeTransform, shakeInterval, Time::Delta());
}

void WashingMachine::StandStill() {
  // With the flag cleared, Rattle no longer moves the drum away from the rest pose set next.
  shaking = false;
  rattle.Rest(ShakeTransform, startPos);
}

void WashingMachine::SetBusy(bool isBusy) {
  busy = isBusy;
  if (TouchParser) TouchParser->TouchBusy = isBusy;
}

// Saving: the clothes come out, unlocked and as they were, and the machine is saved off. A wash of a fixed time
// that has stopped rattling still holds them shrunk in the drum until its next tap, so they are put back then too.
// A save in play lets it wash on: its record starts the wash again when loaded.
void WashingMachine::OnWillSaveVudiz(bool /*pauseSaving*/) {
  // Routines are stopped first; a MoveContents still running would pull the contents away from the
  // pose restored below.
  StopCountedRoutines();
  // Three states can leave things displaced: busy during a move, shaking during the rattle, and on
  // after a timed wash has run out.
  if (busy || shaking || Tappable.IsOn()) {
    if (Contents) {
      CSTransform::SetLocalY(Contents->transform(), startY);
      Contents->transform()->SetLocalScale(startScale);
    }
    rattle.Rest(ShakeTransform, startPos);
  }
  if (Tappable.IsOn()) {
    Tappable.SwitchState();
    if (shouldHideContent && Contents) {
      Contents->node()->SetActive(true);
      Contents->SetEnabled(true);
    }
  }
  shaking = false;
  // The stopped MoveContents can no longer clear busy, and without this the machine would go on
  // ignoring taps.
  SetBusy(false);
}

// Its record.

Shared<ComponentContainer::SerializableInternalCC> WashingMachine::SerializableWashingMachine::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableWashingMachine>(target);
  copy->serializableTappable = serializableTappable;
  return SerializableBaseCC::Clone(copy);
}

void WashingMachine::SerializableWashingMachine::Save() {
  auto& machine = Live<WashingMachine>();
  if (machine.Tappable.IsEnabled()) serializableTappable.Save(machine.Tappable);
  SerializableBaseCC::Save();
}

void WashingMachine::SerializableWashingMachine::Load() {
  auto& machine = Live<WashingMachine>();
  if (machine.Tappable.IsEnabled()) {
    serializableTappable.Load(machine.Tappable);
    // Asked after the Tappable is loaded, so it sees the restored state. The wash starts from its
    // beginning, with the full duration on the timer, not with the time that was left.
    if (machine.Tappable.IsOn()) machine.StartCountedRoutine(machine.IETurnOn());
  }
  SerializableBaseCC::Load();
}
