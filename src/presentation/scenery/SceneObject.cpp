/*
 * Turns the touches on a prop into drags, taps and sounds, and passes the life cycle on to its
 * parts. OnPick stamps the time, OnHold and OnMove feed the drag, and OnRelease decides whether
 * the touch ends as a tap, which OnTap then hands to the tappables. The touch handlers are bound
 * in OnActivate and unbound in OnDeactivate, so a prop without a parser still runs its parts but
 * hears no touches. The serializable at the end stores the state of the parts that are enabled.
 */
#include "presentation/scenery/SceneObject.h"

#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Extensions.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(SceneObject, ComponentContainer, Blocker, Drag, Tappable, StatelessTappable, RemoteControl, OnTouchSound,
         OnTapSound, OnReleaseSound, OnMoveStartSound);
PERSIST(SceneObject::SerializableSceneObject, ComponentContainer::SerializableBaseCC, SerializableSceneObject,
        serializableTappableObject, serializableDraggable);

// Seconds from pick to release. A prop picked at 10.0 is tapped by a release at 10.1, but not by
// one at 10.3.
constexpr float kSceneObjectTapTime = 0.2f;

void SceneObject::OnCreate() {
  AddParts(Blocker, OnTouchSound, OnReleaseSound, OnMoveStartSound, Tappable, StatelessTappable, RemoteControl, Drag);
  ComponentContainer::OnCreate();
}

void SceneObject::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  TouchParser = GetComponent<TouchInputParser>();
  if (TouchParser) {
    TouchParser->OnPick.Add(this, &SceneObject::OnPick);
    TouchParser->OnHold.Add(this, &SceneObject::OnHold);
    TouchParser->OnMove.Add(this, &SceneObject::OnMove);
    TouchParser->OnRelease.Add(this, &SceneObject::OnRelease);
    // The first activation leaves this to OnFirstFrame. Later ones must do it here, since
    // OnDeactivate has released the fallthrough.
    if (hasRunStart) RegisterFallthrough();
  }
  Blocker.OnActivate(transform());
  Tappable.OnActivate(TouchParser);
  StatelessTappable.OnActivate();
  // Steps that props without remote control need too must go above this return.
  if (!RemoteControl.Enabled) return;
  RemoteControl.OnActivate();
  if (!Tappable.IsEnabled()) {
    Log::Error("{} is remote controlled but it's tappable is disabled!", Extensions::HierarchyName(transform()));
  }
}

void SceneObject::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (Drag.Enabled) Drag.OnFirstFrame(this);
  if (Tappable.IsEnabled()) Tappable.OnFirstFrame();
  StatelessTappable.OnFirstFrame();
  RegisterFallthrough();
  hasRunStart = true;
}

void SceneObject::ManagedTick() {
  ComponentContainer::ManagedTick();
  if (Drag.Enabled) Drag.Tick(Time::Delta());
  Tappable.Tick(Time::Delta());
}

void SceneObject::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (TouchParser) {
    TouchParser->OnPick.Remove(this, &SceneObject::OnPick);
    TouchParser->OnHold.Remove(this, &SceneObject::OnHold);
    TouchParser->OnMove.Remove(this, &SceneObject::OnMove);
    TouchParser->OnRelease.Remove(this, &SceneObject::OnRelease);
    // Also reached for parsers that RegisterFallthrough turned down.
    ScrollingBackground::ReleaseFallthrough(TouchParser);
  }
  Blocker.OnDeactivate();
  Tappable.OnDeactivate();
  StatelessTappable.OnDeactivate();
  if (RemoteControl.Enabled) RemoteControl.OnDeactivate();
}

void SceneObject::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  Drag.OnDestroyed();
}

void SceneObject::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  Tappable.SyncLoadStateWhenInstantiated();
}

bool SceneObject::CountsAsTap() const { return Time::Now() < timeLastPicked + kSceneObjectTapTime; }

// Offers the parser to the background only if the prop has no use for the movement itself:
// dragging, a listener to OnReleaseWithParser or a tap-only parser each rule it out.
void SceneObject::RegisterFallthrough() {
  if (!TouchParser || Drag.Enabled || !TouchParser->OnReleaseWithParser.Empty() || TouchParser->IsTapOnly) return;
  ScrollingBackground::RegisterFallthrough(TouchParser);
}

void SceneObject::OnPick(const VTouch& touch, bool) {
  timeLastPicked = Time::Now();
  if (Drag.Enabled) {
    Drag.SetTouchPoint(touch.Position);
    Drag.SetOnTouchTransformPos();
    Drag.SetDragging(true);
    Drag.TryMove(touch);
    Drag.TouchStart();
  }
  OnTouchSound.Play();
}

void SceneObject::OnHold(const VTouch& touch, bool) {
  if (Drag.Enabled) Drag.TryMove(touch);
}

void SceneObject::OnMove(const VTouch& touch, bool) {
  if (Drag.Enabled) Drag.TryMove(touch);
  if (!std::exchange(hasMovedSinceTouch, true)) OnMoveStartSound.Play();
}

// A draggable prop may be let go outside its touch area, while for others that ends the touch
// without a tap. A quick drag still counts: picked at 5.0 and dropped at 5.1 it is tapped as well,
// but dropped at 6.0 it is only put down.
void SceneObject::OnRelease(const VTouch& touch, bool insideTouchArea) {
  if (OnMoveStartSound.Parameters.Loop) OnMoveStartSound.Stop();
  if (Drag.Enabled) {
    Drag.Release();
    Drag.SetDragging(false);
  } else if (!insideTouchArea) {
    return;
  }
  if (Extensions::IsScreenPosInsideCameraView(Camera::Main(), XY(touch.Position)) && CountsAsTap()) OnTap();
}

void SceneObject::OnTap() {
  OnTapSound.Play();
  // Under remote control a tap leaves the state alone, yet still plays its sounds and reaches the
  // stateless tappable.
  if (Tappable.IsEnabled() && !RemoteControl.Enabled) Tappable.SwitchState();
  if (StatelessTappable.IsEnabled()) StatelessTappable.OnTap();
  OnReleaseSound.Play();
  hasMovedSinceTouch = false;
}

Shared<ComponentContainer::SerializableInternalCC> SceneObject::ConstructSerializableObject() {
  return MakeShared<SerializableSceneObject>();
}

auto SceneObject::SerializableSceneObject::Clone(Record target) const -> Record {
  const auto copy = GetObjAsType<SerializableSceneObject>(target);
  copy->serializableTappableObject = serializableTappableObject;
  copy->serializableDraggable = serializableDraggable;
  return SerializableBaseCC::Clone(copy);
}

// A disabled part is skipped, and its record keeps what it held. Load tests the same flags on the
// live prop, so a part enabled only after the save is loaded from that older or default record.
void SceneObject::SerializableSceneObject::Save() {
  const auto& prop = Live<SceneObject>();
  if (prop.Tappable.IsEnabled()) serializableTappableObject.Save(prop.Tappable);
  if (prop.Drag.Enabled) serializableDraggable.Save(prop.Drag, prop.transform());
  SerializableBaseCC::Save();
}

void SceneObject::SerializableSceneObject::Load() {
  auto& prop = Live<SceneObject>();
  if (prop.Tappable.IsEnabled()) serializableTappableObject.Load(prop.Tappable);
  if (prop.Drag.Enabled) serializableDraggable.Load(prop.Drag);
  SerializableBaseCC::Load();
}
