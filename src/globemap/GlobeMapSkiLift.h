#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

namespace engine {
class MeshRenderer;
}

/// A gondola that shuttles between two stations, whose animations play as it arrives and leaves.
class GlobeMapSkiLift : public Behaviour {
 public:
  static inline List<Ref<GlobeMapSkiLift>> AllGlobeMapSkiLifts;
  /// Pause and resume with every ski lift, such as the poles' wheels.
  static inline List<Ref<MeshAnimator>> additionalAnimatorsToPause;

  Vec2 localPositionStart, localPositionTarget;
  float speed = 1;  ///< Of the way, a second.
  Ref<MeshAnimationAsset> onLeaveStartAnimation, onLeaveTargetAnimation;
  Ref<MeshAnimator> startAnimator, targetAnimator;

  void Pause(bool pause);
  bool IsMovingForward() const { return isMovingForward; }
  bool IsChangingDirection() const { return isChangingDirection; }
  float Progress() const { return progress; }

  void MoveToStartPosition();
  void MoveToTargetPosition();
  void SetLocalPositionStartToCurrentPosition();
  void SetLocalPositionTargetToCurrentPosition();

 protected:
  void OnCreate() override;
  void OnActivate() override { AllGlobeMapSkiLifts.Add(this); }
  void OnDeactivate() override { AllGlobeMapSkiLifts.Remove(this); }

 private:
  void Tick() override;
  void LateTick() override { wasMovingForward = isMovingForward; }
  void SetRendererForChangingDirection();
  void SetRendererForTravelling();
  Ref<MeshAnimator> ActiveStation() const { return isMovingForward ? targetAnimator : startAnimator; }

  float progress = 0;
  bool isMovingForward = true;
  Ref<MeshAnimator> animator;
  Ref<MeshRenderer> meshRenderer;
  bool isChangingDirection = false;
  bool wasMovingForward = true;
  Ref<MeshAnimator> currentAnimator;
  int currentFrame = 0;
  bool isPaused = false;
};

/// A pole of a ski lift, whose wheels stop with the lift.
class SkiLiftPole : public Behaviour {
 protected:
  void OnCreate() override;
  /// The lifts forget its wheels, so that every visit to the map leaves the list as it found it.
  void OnDestroyed() override;

 private:
  Ref<MeshAnimator> wheels_;
};
