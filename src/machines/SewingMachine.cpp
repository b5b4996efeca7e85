/*
 * Switches a sewing machine on and off by touch and moves its body and needle while it is on. A
 * release inside the touch area goes through `OnRelease` to `TurnOn` or `TurnOff`, which set
 * `shaking` and toggle the `Tappable`; `ManagedTick` moves the parts for as long as `shaking`
 * holds. The switch is what the save record carries, and the first frame works out `shaking` from
 * it.
 */
#include "machines/SewingMachine.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "tappables/EffectObject.h"

DESCRIBE(SewingMachine, ComponentContainer, Tappable, ShakeTransform, Needle, NeedleMovementTime);
PERSIST(SewingMachine::SerializableSewingMachine, ComponentContainer::SerializableInternalCC, SerializableSewingMachine,
        serializableTappableObject);

namespace {

void LogMissingNeedle(const Component& machine, Ref<Node> needle) {
  if (!needle) Log::Error("{} is missing it's needle!", machine.NodeName());
}

}  // namespace

void SewingMachine::OnCreate() {
  AddParts(Tappable);
  ComponentContainer::OnCreate();
}

void SewingMachine::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  // Kept in a member so that `OnDeactivate` unsubscribes from the same parser.
  touchParser = GetSafeComponent<TouchInputParser>();
  if (touchParser) touchParser->OnRelease.Add(this, &SewingMachine::OnRelease);
  Tappable.OnActivate(touchParser);
}

void SewingMachine::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (touchParser) touchParser->OnRelease.Remove(this, &SewingMachine::OnRelease);
  Tappable.OnDeactivate();
}

void SewingMachine::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (ShakeTransform) {
    rattle.startAng = ShakeTransform->LocalEulerAngles().z;
    startPosition = ShakeTransform->LocalPosition();
  }
  Tappable.OnFirstFrame();
  // A missing needle is only logged: the body still rattles, and `ManagedTick` skips the needle.
  LogMissingNeedle(*this, Needle);
  // The switch is already on here, so toggling it as a tap does would turn it off.
  if (Tappable.IsOn()) TurnOn(/*switchState=*/false);
}

void SewingMachine::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

Shared<ComponentContainer::SerializableInternalCC> SewingMachine::ConstructSerializableObject() {
  return MakeShared<SerializableSewingMachine>();
}

void SewingMachine::OnRelease(const VTouch& touch, bool inside) {
  if (!inside || touch.Phase == TouchPhase::Canceled) return;
  Tappable.IsOn() ? TurnOff() : TurnOn();
}

void SewingMachine::TurnOn(bool switchState) {
  if (ShakeTransform) rattle.centre = ShakeTransform->LocalPosition();
  SetNewGoals();
  shaking = true;
  if (switchState) Tappable.SwitchState();
}

// Puts the body back at `startPosition`, taken on the first frame, and not at the rattle's centre,
// which `TurnOn` takes anew each time.
void SewingMachine::TurnOff(bool switchState) {
  shaking = false;
  if (switchState) Tappable.SwitchState();
  rattle.Rest(ShakeTransform, startPosition);
  needle.currentNeedleLerpValue = 0;
}

void SewingMachine::ManagedTick() {
  // Ticked before the check, so the switch gets its time while the machine is off too.
  Tappable.Tick(Time::Delta());
  if (!shaking) return;
  rattle.Step(ShakeTransform, SHAKE_INTERVAL, Time::Delta());
  if (Needle) needle.Step(Needle, NeedleMovementTime, Time::Delta());
}

Shared<ComponentContainer::SerializableInternalCC> SewingMachine::SerializableSewingMachine::Clone(
    Record target) const {
  // Fills in this class's own field, then hands the same record to the base for the rest.
  auto copy = GetObjAsType<SerializableSewingMachine>(target);
  copy->serializableTappableObject = serializableTappableObject;
  return SerializableInternalCC::Clone(copy);
}

void SewingMachine::SerializableSewingMachine::Save() {
  serializableTappableObject.Save(Live<SewingMachine>().Tappable);
  SerializableInternalCC::Save();
}

void SewingMachine::SerializableSewingMachine::Load() {
  serializableTappableObject.Load(Live<SewingMachine>().Tappable);
  SerializableInternalCC::Load();
}
