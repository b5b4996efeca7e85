/*
 * Joins the parts of a tappable prop: it passes its life cycle on to them and turns short touches
 * into taps. OnPick notes the time, and OnReleased hands a touch that counts as a tap to Tappable,
 * StatelessTappable and StepTappable, then pulses the prop's squashes. The light gets no tap of
 * its own, but listens to the two events that Tappable raises. The record at the end keeps the
 * state of Tappable, StepTappable, LightComponent and Mover, each under the condition that the
 * part is enabled.
 */
#include "tappables/EffectObject.h"

#include "behaviours/Squash.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Extensions.h"
#include "objects/PlaysetObject.h"
#include "persistence/Persist.h"
#include "presentation/camera/ScrollingBackground.h"

using EffectObjectRecord = EffectObject::SerializableEffectObject;

DESCRIBE(EffectObject, ComponentContainer, Blocker, LightComponent, Tappable, Mover, StatelessTappable, StepTappable,
         touchParser);
PERSIST(EffectObjectRecord, ComponentContainer::SerializableBaseCC, SerializableEffectObject,
        serializableTappableObject, serializableLightSource, serializableStepTappable, serializableObjectMover);

constexpr float kLongestPropTap = 0.2f;  ///< Seconds.

void EffectObject::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  Mover.OnEditorValidate();
}

void EffectObject::OnCreate() {
  AddParts(Blocker, LightComponent, Tappable, Mover, StatelessTappable, StepTappable);
  ComponentContainer::OnCreate();
  // A parser set in the content wins over the one on the node. If neither exists it stays empty,
  // which is why the uses below test it first.
  if (!touchParser) touchParser = GetComponent<TouchInputParser>();
}

void EffectObject::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  if (touchParser) {
    touchParser->OnPick.Add(this, &EffectObject::OnPick);
    touchParser->OnRelease.Add(this, &EffectObject::OnReleased);
    // At the first activation this waits for OnFirstFrame, which also sets the flag. Later
    // activations must register again here, because OnDeactivate gives the registration up.
    if (hasRunStart_) RegisterFallthrough();
  }
  Blocker.OnActivate(transform());
  LightComponent.OnActivate();
  Tappable.OnActivate(touchParser);
  // The light follows through these events and not through OnReleased, so it also switches when
  // something other than a tap changes Tappable. OnDeactivate has to remove the same two pairs.
  Tappable.PreTurnedOff.Add(&LightComponent, &LightSource::TurnOff);
  Tappable.PreTurnedOn.Add(&LightComponent, &LightSource::TurnOn);
  StatelessTappable.OnActivate();
  StepTappable.OnActivate();
  Mover.OnActivate();
}

void EffectObject::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (touchParser) {
    touchParser->OnPick.Remove(this, &EffectObject::OnPick);
    touchParser->OnRelease.Remove(this, &EffectObject::OnReleased);
    // The scrolling background may be gone by now, for instance while the scene is torn down. A
    // parser with listeners on OnReleaseWithParser was refused by RegisterFallthrough, so it is
    // left alone here too.
    if (ScrollingBackground::GetInstance() && touchParser->OnReleaseWithParser.Empty()) {
      ScrollingBackground::ReleaseFallthrough(touchParser);
    }
  }
  Blocker.OnDeactivate();
  LightComponent.OnDeactivate();
  Tappable.OnDeactivate();
  Tappable.PreTurnedOff.Remove(&LightComponent, &LightSource::TurnOff);
  Tappable.PreTurnedOn.Remove(&LightComponent, &LightSource::TurnOn);
  StatelessTappable.OnDeactivate();
  StepTappable.OnDeactivate();
  Mover.OnDeactivate();
}

void EffectObject::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  Tappable.OnFirstFrame();
  StatelessTappable.OnFirstFrame();
  StepTappable.OnFirstFrame();
  LightComponent.OnFirstFrame();
  Mover.OnFirstFrame();
  if (touchParser) RegisterFallthrough();
  hasRunStart_ = true;
}

void EffectObject::SyncLoadStateWhenInstantiated() { Tappable.SyncLoadStateWhenInstantiated(); }

void EffectObject::ManagedTick() {
  Tappable.Tick(Time::Delta());
  if (LightComponent.Enabled) LightComponent.Tick();
  Mover.Tick();
}

void EffectObject::OnPick(const VTouch&, bool /*inside*/) { pickTime_ = Time::Now(); }

void EffectObject::OnReleased(const VTouch& touch, bool inside) {
  // A tap must end inside the parser and soon after the pick. Picked at 10.0, a release at 10.15
  // counts and one at 10.25 does not, so a slow drag that ends on the prop leaves its state as it
  // was.
  if (!inside || Time::Now() - pickTime_ > kLongestPropTap) return;
  if (!Extensions::IsScreenPosInsideCameraView(Camera::Main(), XY(touch.Position))) return;
  Tappable.SwitchState();
  StatelessTappable.OnTap();
  StepTappable.OnTap();
  SquashAtTap();
}

// Its own squashes, not those of the props that stand on it.
void EffectObject::SquashAtTap() {
  for (const Ref<Squash> squash : GetComponentsInChildren<Squash>()) {
    // The nearest container above a squash owns it. For a cup that stands on this prop as a child,
    // that is the cup, so its squashes are passed over.
    if (squash->GetComponentInParent<ComponentContainer>().Get() == this) squash->DoSquash();
  }
}

/// Lets a drag that starts on the prop scroll the location, unless something else has a use for it.
void EffectObject::RegisterFallthrough() {
  if (touchParser->IsTapOnly || !touchParser->OnMove.Empty() || !touchParser->OnReleaseWithParser.Empty()) return;
  // The parser may sit on another node. If that node is a PlaysetObject, the touch belongs to that
  // object and must not scroll the location.
  if (touchParser->node() != node() && touchParser->GetComponent<PlaysetObject>()) return;
  if (ScrollingBackground::GetInstance()) ScrollingBackground::RegisterFallthrough(touchParser);
}

Shared<ComponentContainer::SerializableInternalCC> EffectObject::ConstructSerializableObject() {
  return MakeShared<EffectObjectRecord>();
}

// Copies the part records first and lets the base fill in its share of the same copy. A part
// record that is added to the class needs a line here as well as in PERSIST, Save and Load.
EffectObjectRecord::Record EffectObjectRecord::Clone(Record target) const {
  auto copy = GetObjAsType<EffectObjectRecord>(target);
  copy->serializableTappableObject = serializableTappableObject;
  copy->serializableLightSource = serializableLightSource;
  copy->serializableStepTappable = serializableStepTappable;
  copy->serializableObjectMover = serializableObjectMover;
  return SerializableBaseCC::Clone(copy);
}

void EffectObjectRecord::Save() {
  const EffectObject& prop = Live<EffectObject>();
  if (prop.Tappable.Enabled) serializableTappableObject.Save(prop.Tappable);
  if (prop.StepTappable.Enabled) serializableStepTappable.Save(prop.StepTappable);
  if (prop.LightComponent.Enabled) serializableLightSource.Save(prop.LightComponent);
  if (prop.Mover.Enabled) serializableObjectMover.Save(prop.Mover);
  SerializableBaseCC::Save();
}

void EffectObjectRecord::Load() {
  EffectObject& prop = Live<EffectObject>();
  // A part that was not enabled at Save left its record untouched, so if it is enabled now it gets
  // what the record held before.
  if (prop.Tappable.Enabled) serializableTappableObject.Load(prop.Tappable);
  if (prop.StepTappable.Enabled) serializableStepTappable.Load(prop.StepTappable);
  if (prop.LightComponent.Enabled) serializableLightSource.Load(prop.LightComponent);
  if (prop.Mover.Enabled) serializableObjectMover.Load(prop.Mover);
  SerializableBaseCC::Load();
}
