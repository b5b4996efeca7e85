/*
 * Runs the touch, drag, tick and save side of an object that can be picked up. Activation
 * subscribes it to the touch parser on its node and to box cast hits, and deactivation undoes
 * this. A pick just notes times and the touch point; the first hold or move that gets through
 * starts the drag. Releasing ends the drag, restores the scale and casts downwards, and the hits
 * reach FindRelevantSurface, which starts the fall. HoldStart ties these steps together: StartDrag
 * sets it, OnRelease clears it, and the late tick reads it to leave water or ice.
 */
#include "objects/PlaysetObject.h"

#include "characters/Character.h"
#include "creator/SideWalkCharacterFloor.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/drawing/DrawSurfaceEraser.h"
#include "objects/EventAreaBase.h"
#include "persistence/Persist.h"
#include "placement/IceSurface.h"
#include "placement/VudizSurface.h"
#include "presentation/camera/ScrollingBackground.h"
#include "puzzles/Pet.h"
#include "startscreen/BackButton.h"

DESCRIBE_ENUM(PlaysetObject::MirrorInHand, None, Left, Right);
DESCRIBE_ENUM(PlaysetObject::AudioTypeEnum, Hard, Light, Wet, Soft, None, GlassLike);
DESCRIBE(PlaysetObject, ComponentContainer, Drag, VudizCollisionDetector, ScaleComponent, OnFirstTouch,
         OnGroundRotation, RotateLerpTime, MaxDropDistance, FallOnStart, FallOnEnableOnce, MirrorWhenHeldInHand,
         AudioType, UseFloatBool, FloatsOnWater, WaterFloatHeight, canBePushedOnIce, canPushOnIce, icePushTransform,
         icePushRange, Touched);
PERSIST(PlaysetObject::SerializablePlaysetObject, ComponentContainer::SerializableBaseCC, SerializablePlaysetObject,
        Touched, HoldingCharacter, serializableDraggable);

constexpr float kScaleSettleTime = 0.1f;

void PlaysetObject::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  // A pusher with no push transform of its own pushes from its own node.
  if (canPushOnIce && !icePushTransform) icePushTransform = transform();
}

void PlaysetObject::OnCreate() {
  SurfaceRotation = OnGroundRotation;
  // Whatever was set, an object that cannot be dragged gets None. OnFirstFrame then counts it as
  // light, so without UseFloatBool it floats.
  if (!Drag.Enabled) AudioType = AudioTypeEnum::None;
  originalRootObjectScale = transform()->LocalScale();
  AddParts(Drag, ScaleComponent, OnFirstTouch, VudizCollisionDetector);
  // Taken at creation as the resting size, which StartDrag grows from and ResetScale returns to.
  if (ScaleComponent.Enabled && ScaleComponent.ScaleTransform)
    OriginalScale = ScaleComponent.ScaleTransform->LocalScale();
  ComponentContainer::OnCreate();
}

void PlaysetObject::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  IceSurface::TryAddOrRemoveFromPushersAndPushables(this, AddOrRemove::Add);
  TimeEnabled = Time::Now();

  TouchParser = GetComponent<TouchInputParser>();
  if (TouchParser && TouchParser->Enabled) {
    TouchParser->OnPick.Add(this, &PlaysetObject::OnPick);
    TouchParser->OnHold.Add(this, &PlaysetObject::OnHold);
    TouchParser->OnMove.Add(this, &PlaysetObject::OnMove);
    TouchParser->OnRelease.Add(this, &PlaysetObject::OnRelease);
    TouchParser->OnForceRelease.Add(this, &PlaysetObject::OnForceRelease);
    // On the first activation OnFirstFrame has yet to run and registers this itself. Later
    // activations must do it here, because OnDeactivate releases it.
    if (hasRunStart_) RegisterFallthrough();
  }
  VudizCollisionDetector.OnBoxCastHit.Add(this, &PlaysetObject::FindRelevantSurface);
  BackButton::StaticBackButtonPressed.Add(this, &PlaysetObject::BackButtonPressed);
  // The flag is cleared as it is read, so later activations do not drop the object again.
  if (std::exchange(FallOnEnableOnce, false)) BoxCastDown();
}

/// A drag that starts on a fixed object scrolls the location.
void PlaysetObject::RegisterFallthrough() {
  if (Drag.Enabled || !TouchParser || !TouchParser->Enabled || !ScrollingBackground::GetInstance()) return;
  // A parser with its own release listeners, or one that takes only taps, keeps its touch.
  // OnDeactivate tests the same listener list before it releases the fallthrough.
  if (TouchParser->OnReleaseWithParser.Empty() && !TouchParser->IsTapOnly)
    ScrollingBackground::RegisterFallthrough(TouchParser);
}

void PlaysetObject::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (!UseFloatBool) {
    const bool isHeavy = AudioType == AudioTypeEnum::Hard || AudioType == AudioTypeEnum::Wet;
    // Characters and pets float even when their audio type is Hard or Wet.
    FloatsOnWater = !isHeavy || IsCreature();
  }
  hasRunStart_ = true;
  VudizCollisionDetector.ModifyLayermask(SurfaceCollider::LayerFlags::CharacterFloor, false, true);

  scaleTransform = ScaleComponent.ScaleTransform;
  // Returning here also skips the set-up of Drag and OnFirstTouch, the fallthrough and the ice
  // check below.
  if (ScaleComponent.Enabled && !scaleTransform) {
    return Log::Error("Playset object {} is missing it's scale transform!", NodeName());
  }
  ScaleComponent.OnFirstFrame();
  if (ScaleComponent.CanAnimate()) {
    ScaleComponent.ScaleVector(scaleTransform->LocalScale(), scaleTransform->LocalScale(), kScaleSettleTime);
  }
  Drag.OnFirstFrame(this);
  if (ScaleComponent.Enabled && scaleTransform == transform()) {
    Log::Error("{}'s scale component is using it's base transform for scaling!", NodeName());
  }
  OnFirstTouch.OnFirstFrame();
  RegisterFallthrough();

  // The member IceSurface hides the class of that name, so the type needs a leading ::, while a
  // name before :: is looked up among types and namespaces only. An object that begins on ice goes
  // through the same cast and ice drop as in OnRelease, without a drag.
  if (Ref<::IceSurface> ice = IceSurface::IsPlaysetObjectOnIceSurface(this)) {
    BoxCastDown();
    ice->TryDropOnIce(this, ice->GetSurfaceCollider());
  }
}

void PlaysetObject::ManagedTick() {
  // LerpToTarget keeps the drag ticking after the finger has let go.
  if (Drag.Enabled && (Drag.IsDragging() || Drag.LerpToTarget)) Drag.Tick(Time::Delta());
  ScaleComponent.Tick(Time::Delta());
  if (HasWaterLine()) TickWater();
}

void PlaysetObject::ManagedLateTick() {
  if (HoldStart && IsBeingTouched()) {
    TryDetachingFromWater();
    if (IceSurface) IceSurface->TryDetachingFromIce(this);
  }
  if (HasWaterLine()) PlaceWaterline();
  // lastFramePos must still hold the previous frame's position here, so it is overwritten last.
  if (VudizSurface::SceneContainsIceSurface) IceSurface::HandleIceMovement(this, lastFramePos);
  const Vec2 position = XY(Host().Position());
  // On ice the direction stays as it was set, for instance by SetMovement. Elsewhere it comes from
  // the last step: from (1, 2) to (4, 6) gives (0.6, 0.8).
  if (!IsOnIce()) MoveDirection = Normalized(position - lastFramePos);
  lastFramePos = position;
}

// These tests mirror the work of ManagedTick and ManagedLateTick. A new job in either hook needs a
// test here too, or the object may count as resting while the job is unfinished.
bool PlaysetObject::PartsAtRest() const {
  // Its late tick sets the direction from the last position: both must be those of a thing that has not moved.
  return !Drag.IsDragging() && !Drag.LerpToTarget && !ScaleComponent.IsAnimating() && !HoldStart && !IsInWater() &&
         !IceSurface && !VudizSurface::SceneContainsIceSurface && MoveDirection == Vec2(0) &&
         lastFramePos == XY(Host().Position());
}

void PlaysetObject::PrefetchFor(ManagedHook hook) const {
  Host().PrefetchPose();
  if (hook == &CountedBehaviour::ManagedTick) Prefetch(Drag.Enabled, ScaleComponent.Enabled, AttachedToWaterSurface);
  if (hook == &CountedBehaviour::ManagedLateTick)
    Prefetch(HoldStart, AttachedToWaterSurface, IceSurface, lastFramePos, originalRootObjectScale);
}

void PlaysetObject::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  IceSurface::TryAddOrRemoveFromPushersAndPushables(this, AddOrRemove::Remove);

  // Enabled is not tested here, as the parser may have been switched off since the handlers were
  // added.
  if (TouchParser) {
    TouchParser->OnPick.Remove(this, &PlaysetObject::OnPick);
    TouchParser->OnHold.Remove(this, &PlaysetObject::OnHold);
    TouchParser->OnMove.Remove(this, &PlaysetObject::OnMove);
    TouchParser->OnRelease.Remove(this, &PlaysetObject::OnRelease);
    TouchParser->OnForceRelease.Remove(this, &PlaysetObject::OnForceRelease);
    if (!Drag.Enabled && ScrollingBackground::GetInstance() && TouchParser->OnReleaseWithParser.Empty())
      ScrollingBackground::ReleaseFallthrough(TouchParser);
  }
  VudizCollisionDetector.OnBoxCastHit.Remove(this, &PlaysetObject::FindRelevantSurface);
  BackButton::StaticBackButtonPressed.Remove(this, &PlaysetObject::BackButtonPressed);
  // HoldStart is cleared and the handlers are removed before the parser is forced to release.
  // Otherwise that release would come back through OnRelease and start a fall during deactivation.
  HoldStart = false;
  if (TouchParser) TouchParser->ForceRelease();
  StopAllRoutinesAndCleanDelegates();
}

void PlaysetObject::OnDestroyed() {
  ComponentContainer::OnDestroyed();
  Drag.OnDestroyed();
  OnDestroyDelegate.Raise(this);
}

Shared<ComponentContainer::SerializableInternalCC> PlaysetObject::ConstructSerializableObject() {
  return MakeShared<SerializablePlaysetObject>();
}

bool PlaysetObject::IsCreature() const {
  return dynamic_cast<const Character*>(this) || dynamic_cast<const Pet*>(this);
}

bool PlaysetObject::IsBeingTouched() const { return TouchParser && TouchParser->IsTouching(); }

// The reference alone is not enough: the ice must also hold values for this object.
bool PlaysetObject::IsOnIce() { return IceSurface && IceSurface->GetObjectValues(this); }

void PlaysetObject::SetMoveTo(float x, float y) {
  MoveToX = x;
  MoveToY = y;
}

void PlaysetObject::SetMovement(Vec2 direction, float speed) {
  // A resting object has to be woken, or its hooks would not carry the movement out.
  Wake();
  MoveDirection = direction;
  MoveVelocity = speed;
}

void PlaysetObject::OnPick(const VTouch& touch, bool /*inside*/) {
  Wake();
  // Picked at 10 seconds, it can be dragged by a resting finger from 10.3 on, and a release counts
  // as a tap until 10.1.
  HoldTime = Time::Now() + HOLD_DELAY;
  TapWindow = Time::Now() + TAP_TIME;
  Drag.SetTouchPoint(touch.Position);
  Drag.SetOnTouchTransformPos();
  if (IceSurface) IceSurface->TouchObjectOnIce(this);
}

void PlaysetObject::OnHold(const VTouch& touch, bool /*inside*/) {
  // OnMove has no such wait, so a moving finger drags at once.
  if (!Drag.Enabled || HoldTime > Time::Now()) return;
  FollowFinger(touch);
  if (IsInWater()) {
    SteerInWater(touch.DeltaPosition.x);
    // OnMove starts this sound, and a finger at rest ends it.
    StopWaterDragSound();
  } else if (IsOnIce()) {
    DepthSorting.Sort();
  }
}

void PlaysetObject::PreMove() {
  if (Drag.MirrorInDragDirection == Draggable::MirrorDirection::Nope) ScaleComponent.Mirror(false);
}

void PlaysetObject::OnMove(const VTouch& touch, bool /*inside*/) {
  if (!Drag.Enabled) return;
  FollowFinger(touch);
  if (IsInWater()) {
    PlayWaterDragSound();
    SteerInWater(touch.DeltaPosition.x);
  }
}

void PlaysetObject::FollowFinger(const VTouch& touch) {
  if (IsInWater()) StirWater(touch.DeltaPosition.x);
  // This must come before StartDrag, which sets HoldStart: the flag passed is true just for the
  // first step of a drag.
  if (MyDrawSurfaceEraser) MyDrawSurfaceEraser->TryEraseDrawings(touch, !HoldStart);
  if (!HoldStart) StartDrag(touch);

  // A finger at (2, 3) in the world with an offset of (0.5, -1) gives a goal of (2.5, 2).
  const Vec2 goal = XY(Camera::Main()->ScreenToWorld(touch.Position)) + Drag.DragOffset();
  SetMoveTo(goal.x, goal.y);
  Drag.TryMove(touch);
}

void PlaysetObject::StartDrag(const VTouch& touch) {
  HoldStart = true;
  Wake();
  // A touch may catch the object in mid fall. The old motion and its target must go, or they would
  // pull against the finger.
  StopCountedRoutine(moveAcceleratedRoutine);
  MovingToSurface = nullptr;
  OnFirstTouch.OnTouch();
  Drag.TouchStart();
  Drag.SetDragging(true);

  // In water and on ice it is pushed along, not lifted.
  const bool isPushed = IsInWater() || IsOnIce();
  if (isPushed || !Drag.CenterTouch) Drag.TryMove(touch);
  // A pushed object keeps its size and depth. A lifted one grows, say from 0.5 to 0.6, and comes
  // to the front.
  if (isPushed) return;
  ScaleComponent.ScaleVector(OriginalScale, OriginalScale * TOUCH_SCALE, SCALE_TIME);
  DepthSorting.ForceToFront = true;
  DepthSorting.Sort();
}

void PlaysetObject::OnForceRelease(const VTouch& touch, bool inside) { OnRelease(touch, inside); }

void PlaysetObject::OnRelease(const VTouch& touch, bool /*inside*/) {
  // Cleared at once, so that the steps below already see an object that is not held. A release
  // without a drag only sorts it again and starts no fall.
  const bool wasDragged = std::exchange(HoldStart, false);
  if (wasDragged) {
    StopAllRoutinesAndCleanDelegates();
    Drag.Release();
    Drag.SetDragging(false);
    ResetScale();
    CalmWater();
    // When something took the object, the sort, the cast and the ice drop below are skipped.
    if (MiddleOnRelease(touch)) return;
    StopWaterDragSound();
  }
  DepthSorting.ForceToFront = false;
  DepthSorting.Sort();
  if (!wasDragged) return;

  // The cast must come first, since its hits lead to MoveToCollider, which sets MovingToSurface
  // and, over ice, IceSurface.
  BoxCastDown();
  if (IceSurface) IceSurface->TryDropOnIce(this, MovingToSurface);
}

void PlaysetObject::ResetScale() {
  if (!ScaleComponent.CanAnimate()) return;
  // Starts from the present size, so letting go halfway through the growth causes no jump.
  ScaleComponent.ScaleVector(ScaleComponent.ScaleTransform->LocalScale(), OriginalScale, SCALE_TIME);
}

void PlaysetObject::CheckForEventAreas(bool forceExit) {
  if (!GroundBox()) return;
  for (int i = 0; i < EventAreaBase::AllEventAreas.Count(); ++i) {
    Ref<EventAreaBase> area = EventAreaBase::AllEventAreas[i];
    // Areas that are not touched get a report too, as false is how they learn that the object is
    // outside. With forceExit they are all told false.
    if (area->collisionArea) area->Report(this, !forceExit && GroundBox()->Touches(area->collisionArea));
  }
}

Shared<ComponentContainer::SerializableInternalCC> PlaysetObject::SerializablePlaysetObject::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializablePlaysetObject>(target);
  copy->Touched = Touched;
  copy->HoldingCharacter = HoldingCharacter;
  copy->serializableDraggable = serializableDraggable;
  // The base class fills in the same record, so a field added to this class needs its own line
  // above.
  return SerializableBaseCC::Clone(copy);
}

void PlaysetObject::SerializablePlaysetObject::Save() {
  auto& object = Live<PlaysetObject>();
  Touched = object.Touched;
  // Under a sidewalk character floor the earlier holder is kept; elsewhere it is forgotten, unless
  // a saved parent inside a character sets it again below.
  if (!object.GetComponentInParent<SideWalkCharacterFloor>(Search::IncludeInactive)) HoldingCharacter.reset();
  if (auto parent = object.ParentContainer(); parent && parent->IsSaved()) {
    if (auto holder = parent->GetComponentInParent<Character>(Search::IncludeInactive)) {
      HoldingCharacter = holder->MySaveState.MyID;
    }
  }
  SerializableDepthSort.SaveAttachedBases(object.transform(), object.DepthSorting);
  if (object.Drag.Enabled) serializableDraggable.Save(object.Drag, object.transform());
  SerializableBaseCC::Save();
}

void PlaysetObject::SerializablePlaysetObject::Load() {
  auto& object = Live<PlaysetObject>();
  object.Touched = Touched;
  if (object.Drag.Enabled) serializableDraggable.Load(object.Drag);
  SerializableBaseCC::Load();
}

void PlaysetObject::SerializablePlaysetObject::Reset() {
  HoldingCharacter.reset();
  SerializableBaseCC::Reset();
}
