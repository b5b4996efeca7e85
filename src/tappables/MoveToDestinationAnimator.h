#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlaySoundLoop.h"

class VudizSurface;

/// A conveyor: whatever is put on its surface travels to the destination.
class MoveToDestinationAnimator : public ComponentContainer {
 public:
  enum class DirectionEnum { Right, Left, Up, Down };

  Ref<VudizSurface> Surface;
  Ref<Node> DestinationTransform;
  Ref<Node> LoopStartTransform;  ///< With one, things that arrive start again from there.
  DirectionEnum Direction = DirectionEnum::Right;
  float Velocity = 1;  ///< World units a second.
  float Delay = 0.5f;  ///< Seconds before a thing starts.
  PlaySoundLoop OnMoveSound;
  Ref<MeshAnimator> OnMoveAnimator;
  Ref<MeshAnimationAsset> OnMoveAnimationAsset;
  BoundEvent OnObjectReachedDestination;
  Ref<CollisionArea> TriggerArea;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;

 protected:
  virtual void OnObjectsInsideTriggerAreaChanged(int /*count*/) {}

  List<Ref<ComponentContainer>> objectsInsideTriggerArea;

 private:
  void OnSurfaceAttach(Ref<ComponentContainer> thing);
  void OnSurfaceDetach(Ref<ComponentContainer> thing);
  Routine StartAfterDelay(Ref<ComponentContainer> thing);
  void Carry(Ref<ComponentContainer> thing);
  void TrackInTriggerArea(Ref<ComponentContainer> thing);
  void CheckTriggerCount();

  List<Ref<ComponentContainer>> objectsMoving_, objectsWaitingToMove_;
  int prevNumObjectsInsideTriggerArea_ = 0;
};
