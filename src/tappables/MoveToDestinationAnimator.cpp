/*
 * Carries things that are attached to a surface in a straight line towards a destination, like a
 * belt. Attaching puts a thing on the waiting list, and after the delay a routine moves it to the
 * moving list, which ManagedTick works through. At the destination a thing either jumps back to
 * the loop start or stops being moved. Detaching takes it off all the lists, whatever stage it has
 * reached. Alongside this, the things within the trigger area are counted, and changes of that
 * count are reported.
 */
#include "tappables/MoveToDestinationAnimator.h"

#include "frame/BehaviourUpdater.h"
#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"
#include "placement/VudizSurface.h"

DESCRIBE_ENUM(MoveToDestinationAnimator::DirectionEnum, Right, Left, Up, Down);
DESCRIBE(MoveToDestinationAnimator, ComponentContainer, Surface, DestinationTransform, LoopStartTransform, Direction,
         Velocity, Delay, OnMoveSound, OnMoveAnimator, OnMoveAnimationAsset, OnObjectReachedDestination, TriggerArea);

void MoveToDestinationAnimator::OnCreate() {
  AddParts(OnMoveSound);
  ComponentContainer::OnCreate();
}

void MoveToDestinationAnimator::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (OnMoveAnimator) OnMoveAnimator->SetAnimation(OnMoveAnimationAsset);
}

void MoveToDestinationAnimator::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  Surface->DepthSorting.OnAttachPost.Add(this, &MoveToDestinationAnimator::OnSurfaceAttach);
  Surface->DepthSorting.OnDetachPost.Add(this, &MoveToDestinationAnimator::OnSurfaceDetach);
}

void MoveToDestinationAnimator::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (!Surface) return;
  Surface->DepthSorting.OnAttachPost.Remove(this, &MoveToDestinationAnimator::OnSurfaceAttach);
  Surface->DepthSorting.OnDetachPost.Remove(this, &MoveToDestinationAnimator::OnSurfaceDetach);
}

void MoveToDestinationAnimator::OnSurfaceAttach(Ref<ComponentContainer> thing) {
  objectsWaitingToMove_.Add(thing);
  StartCountedRoutine(StartAfterDelay(thing));
}

Routine MoveToDestinationAnimator::StartAfterDelay(Ref<ComponentContainer> thing) {
  co_await Seconds{Delay};
  // Detaching does not cancel the routine, so after the wait the list has to tell whether the
  // thing is still meant to start.
  if (!objectsWaitingToMove_.Contains(thing)) {
    Log::Warning("Object to start moving is not in list any more, probably was removed before delay finished");
  } else if (objectsMoving_.Contains(thing)) {
    Log::Warning("Item already in move to destination animator, cannot add it multiple times");
  } else {
    objectsWaitingToMove_.Remove(thing);
    objectsMoving_.Add(thing);
  }
}

void MoveToDestinationAnimator::OnSurfaceDetach(Ref<ComponentContainer> thing) {
  for (auto* things : {&objectsMoving_, &objectsWaitingToMove_, &objectsInsideTriggerArea}) things->Remove(thing);
  // ManagedTick returns early when nothing moves, so the count has to be checked here too, or the
  // removal of the last thing would go unreported.
  CheckTriggerCount();
}

void MoveToDestinationAnimator::ManagedTick() {
  if (objectsMoving_.Empty()) {
    OnMoveSound.Stop();
    if (OnMoveAnimator) OnMoveAnimator->Stop();
    return;
  }
  if (!OnMoveSound.IsPlaying) OnMoveSound.Play();
  if (OnMoveAnimator && !OnMoveAnimator->IsPlaying()) OnMoveAnimator->Play();
  // Backwards, because both Carry and the branch for destroyed things can remove the current
  // entry. Going forwards, the entry after it would be skipped.
  for (int i = objectsMoving_.Count() - 1; i >= 0; --i) {
    const Ref<ComponentContainer> thing = objectsMoving_[i];
    if (thing) {
      Carry(thing);
      TrackInTriggerArea(thing);
    } else {
      objectsMoving_.RemoveAt(i);
      objectsInsideTriggerArea.Remove(thing);
    }
  }
  CheckTriggerCount();
}

void MoveToDestinationAnimator::Carry(Ref<ComponentContainer> thing) {
  const int axis = Direction == DirectionEnum::Up || Direction == DirectionEnum::Down ? 1 : 0;
  const float sign = Direction == DirectionEnum::Right || Direction == DirectionEnum::Up ? 1 : -1;
  Vec3 position = thing->transform()->Position();
  position[axis] += sign * Velocity * Time::Delta();
  thing->transform()->SetPosition(position);
  // The sign lets one comparison serve both ways. Moving left to 2, a thing at 3 gives -1 * (2 -
  // 3) = 1 and goes on, while at 1.9 it gives -0.1 and has arrived.
  if (sign * (DestinationTransform->Position()[axis] - position[axis]) > 0) return;

  OnObjectReachedDestination.Raise();
  if (LoopStartTransform) {
    // Just the coordinate along the belt is reset, so a thing keeps its place across it. With a
    // loop, the event above is raised again on each round.
    position[axis] = LoopStartTransform->Position()[axis];
    thing->transform()->SetPosition(position);
  } else {
    // The thing stays attached to the surface. If it stopped within the trigger area it goes on
    // being counted there until it is detached, since it is no longer tracked.
    objectsMoving_.Remove(thing);
  }
}

void MoveToDestinationAnimator::TrackInTriggerArea(Ref<ComponentContainer> thing) {
  const Ref<PlaysetObject> object = thing.As<PlaysetObject>();
  if (!TriggerArea || !object) return;
  if (TriggerArea->Touches(object->GroundBox())) {
    // This runs in each frame while the thing moves, so it must not be added twice, or the count
    // would be too high.
    ListExtensions::AddDistinct(objectsInsideTriggerArea, thing);
  } else {
    objectsInsideTriggerArea.Remove(thing);
  }
}

void MoveToDestinationAnimator::CheckTriggerCount() {
  const int count = objectsInsideTriggerArea.Count();
  // Stores the new count and compares the old one with it, so the call is made once per change. If
  // one thing enters as another leaves in the same frame, the count is equal and nothing is
  // reported.
  if (std::exchange(prevNumObjectsInsideTriggerArea_, count) != count) OnObjectsInsideTriggerAreaChanged(count);
}
