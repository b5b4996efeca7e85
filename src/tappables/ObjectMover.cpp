/*
 * Slides nodes between the rest places recorded at creation and their authored moved places,
 * driven by the owner's tap events. StartMoves sets HasMoved and starts each object; Tick then
 * advances the ones listed in movingStuff_ once their delays are over, and FinishMoving takes them
 * off that list. The last to finish ends the move and, unless told to keep them locked, frees the
 * touch parsers. OnCreate must come first, as it sets the owner and the rest places.
 */
#include "tappables/ObjectMover.h"

#include "behaviours/BobBehaviour.h"
#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(ObjectMover::ObjectToMove, void, ObjectTransform, MoveToLocalPosition, MoveForthDelay, MoveBackDelay, Shaker,
         MoveParticles, UseSeparateMoveAndMoveBackParticles, MoveBackParticles);
DESCRIBE(ObjectMover::EasingSettings, void, UseAnimCurveForward, AnimCurveForward, UseAnimCurveBack, AnimCurveBack);
DESCRIBE(ObjectMover, KeloComponent, Enabled, ObjectsToMove, CoMovers, MoveAudio, MoveBackAudio, TouchParsersToLock,
         MoveTime, UseMoveBackTime, MoveBackTime, moveDelay, moveBackDelay, Easing);
PERSIST(ObjectMover::SerializableObjectMover, void, SerializableObjectMover, HasMoved);

namespace {

/// Short of the end, so that a silent move still goes through its last steps.
constexpr float kInstantMoveProgress = 0.99f;

void PlayOrStopAll(const List<Ref<ParticleSystem>>& systems, bool play) {
  for (Ref<ParticleSystem> particles : systems) {
    if (particles) play ? particles->Play() : particles->Stop();
  }
}

void SortMoved(Ref<Node> moved) {
  if (Ref<ComponentContainer> container = moved->GetComponent<ComponentContainer>()) container->DepthSorting.Sort();
}

}  // namespace

void ObjectMover::OnEditorValidate() const {
  for (const ObjectToMove& object : ObjectsToMove) {
    if (!object.ObjectTransform || !object.ObjectTransform->GetComponent<BobBehaviour>()) continue;
    Log::Error(
        "{} has a BobBehaviour-component! This will probably cause bugs so please make sure to do Bobbing and Moving "
        "on different transforms!",
        object.ObjectTransform->Path());
  }
}

void ObjectMover::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container.As<EffectObject>();
  if (!owner_) throw Fault("ObjectMover only supports EffectObject for now!");
  // Recorded before OnFirstFrame can put the things at their moved places; taken later, the rest
  // place of a loaded, moved object would be wrong.
  for (ObjectToMove& object : ObjectsToMove) object.OriginalLocalPosition = XY(object.ObjectTransform->LocalPosition());
  KeloComponent::OnCreate(container);
}

void ObjectMover::OnActivate() {
  if (!Enabled) return;
  owner_->Tappable.OnTurnedOn.Add(this, &ObjectMover::OnTapStateOn);
  owner_->Tappable.OnTurnedOff.Add(this, &ObjectMover::OnTapStateOff);
  owner_->StatelessTappable.OnTapped.Add(this, &ObjectMover::SwitchState);
}

void ObjectMover::OnDeactivate() {
  // A disabled mover returns from OnCreate before the owner is set, so it ends here.
  if (!owner_) return;
  owner_->Tappable.OnTurnedOn.Remove(this, &ObjectMover::OnTapStateOn);
  owner_->Tappable.OnTurnedOff.Remove(this, &ObjectMover::OnTapStateOff);
  owner_->StatelessTappable.OnTapped.Remove(this, &ObjectMover::SwitchState);
}

void ObjectMover::OnFirstFrame() {
  if (!Enabled) return;
  // An enabled Tappable decides the state, over whatever was loaded into HasMoved. With stateless
  // taps the loaded value stands.
  if (owner_->Tappable.Enabled) HasMoved = owner_->Tappable.IsOn();
  if (!HasMoved) return;
  for (ObjectToMove& object : ObjectsToMove) {
    object.CurrentOriginPosition = object.MoveToLocalPosition;
    CSTransform::SetLocalXAndYVector(object.ObjectTransform, object.MoveToLocalPosition);
    if (!IsMoving) SortMoved(object.ObjectTransform);
  }
}

void ObjectMover::SwitchState() { HasMoved ? MoveBack() : Move(); }

void ObjectMover::StartMoves(bool back, bool keepLocked, bool silently) {
  // Set before the objects start, because StartMove picks the event to raise by this flag. The
  // co-movers get only the flag; nothing of theirs is moved here.
  HasMoved = !back;
  for (Ref<EffectObject> other : CoMovers) other->Mover.HasMoved = !back;
  if (!silently) (back ? MoveBackAudio : MoveAudio).Play();
  // A move may be reversed halfway. Without the clearing, the indices still listed would be added
  // a second time and advance twice a tick.
  movingStuff_.Clear();
  for (int i = 0; i < ObjectsToMove.Count(); ++i) StartMove(i, back, keepLocked, silently);
}

void ObjectMover::StartMove(int index, bool back, bool keepLocked, bool instantly) {
  IsMoving = true;
  unlockTouchParsersAfterMove_ = !keepLocked;
  // This delay is common to the whole move, and Tick adds each object's own: with moveDelay 0.5
  // and MoveForthDelay 0.25 an object sets off after 0.75 seconds. Silent moves wait too.
  nextTimeAllowedToMove_ = Time::Now() + (back ? moveBackDelay : moveDelay);

  ObjectToMove& object = ObjectsToMove[index];
  object.GoingBack = back;
  // Starting from the present position keeps a reversed move from jumping. It still takes the full
  // move time, however short the way back.
  object.CurrentOriginPosition = XY(object.ObjectTransform->LocalPosition());
  object.CurrentTargetPosition = back ? object.OriginalLocalPosition : object.MoveToLocalPosition;
  object.Progress = instantly ? kInstantMoveProgress : 0;
  movingStuff_.Add(index);
  LockAllTouchParsersInvolved(true);
  (HasMoved ? OnMoveStart : OnMoveBackStart).Raise();
  if (instantly) return;
  const bool usesBackParticles = back && object.UseSeparateMoveAndMoveBackParticles;
  PlayOrStopAll(object.MoveParticles, !usesBackParticles);
  PlayOrStopAll(object.MoveBackParticles, usesBackParticles);
}

void ObjectMover::Tick() {
  if (!Enabled || !IsMoving) return;
  for (int i = 0; i < movingStuff_.Count();) {
    ObjectToMove& object = ObjectsToMove[movingStuff_[i]];
    // An object is finished one tick after its progress reaches 1, so Advance has already put it
    // at the end of its way. Finishing removes the entry, and the next one slides into slot i,
    // hence no increment.
    if (Time::Now() >= nextTimeAllowedToMove_ + (object.GoingBack ? object.MoveBackDelay : object.MoveForthDelay)) {
      if (object.Progress >= 1) {
        FinishMoving(movingStuff_[i]);
        continue;
      }
      Advance(object);
    }
    ++i;
  }
}

void ObjectMover::Advance(ObjectToMove& object) const {
  object.Progress += Time::Delta() / (object.GoingBack && UseMoveBackTime ? MoveBackTime : MoveTime);
  const bool usesCurve = object.GoingBack ? Easing.UseAnimCurveBack : Easing.UseAnimCurveForward;
  const AnimationCurve& curve = object.GoingBack ? Easing.AnimCurveBack : Easing.AnimCurveForward;
  // A curve may return more than 1 to overshoot, which the unclamped lerp lets through: from 0 to
  // 4, a share of 1.1 gives 4.4. Without a curve the share stops at 1.
  const float share = usesCurve ? curve.Evaluate(object.Progress) : Clamp01(object.Progress);
  CSTransform::SetLocalXAndYVector(object.ObjectTransform,
                                   LerpUnclamped(object.CurrentOriginPosition, object.CurrentTargetPosition, share));
  if (object.Shaker) object.Shaker->Shake();
}

void ObjectMover::FinishMoving(int index) {
  movingStuff_.Remove(index);
  const ObjectToMove& object = ObjectsToMove[index];
  if (object.Shaker) object.Shaker->StopShaking();
  PlayOrStopAll(object.MoveParticles, false);
  PlayOrStopAll(object.MoveBackParticles, false);
  SortMoved(object.ObjectTransform);
  if (!movingStuff_.Empty()) return;
  IsMoving = false;
  // Unlocking comes before the events, so that a handler that starts another move keeps the lock
  // it has just taken.
  if (unlockTouchParsersAfterMove_) LockAllTouchParsersInvolved(false);
  if (HasMoved) OnMoveFinished.Raise();
  if (!HasMoved) OnMoveBackFinished.Raise();  // Also when a handler has just sent them back.
}

void ObjectMover::ResetPositions() {
  for (const ObjectToMove& object : ObjectsToMove) {
    CSTransform::SetLocalXAndYVector(object.ObjectTransform, object.OriginalLocalPosition);
  }
}

void ObjectMover::LockAllTouchParsersInvolved(bool lock) {
  for (Ref<TouchInputParser> parser : TouchParsersToLock) parser->TouchBusy = lock;
}

bool ObjectMover::AreTouchParsersLocked() const {
  // With no parsers listed the answer is true.
  return std::ranges::all_of(TouchParsersToLock, [](Ref<TouchInputParser> parser) { return parser->TouchBusy; });
}
