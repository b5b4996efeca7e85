#pragma once

#include "behaviours/StepTappableAction.h"
#include "engine/animation/AnimationCurve.h"
#include "frame/RangeFloat.h"
#include "presentation/sound/PlayRandomClip.h"

/// Jiggles transforms about the pose that they had when it was activated.
class ShakeBehaviour : public Behaviour, public StepTappableAction {
 public:
  List<Ref<Node>> shakeTransforms;
  float duration = 0;  ///< Seconds. Without one, a shake runs until it is stopped.
  float moveStrengthMod = 1;
  float rotationStrengthMod = 1;
  AnimationCurve strengthModOverTime;  ///< From 0 to 1 over `duration`. Without keys, the strength is constant.
  bool useRandomShakeInterval = false;
  float shakeInterval = 0.05f;  ///< Seconds from one jerk to the next.
  RangeFloat randomShakeInterval;
  PlayRandomClip onStartSound, whileShakingSound, onEndSound;

  /// One step. The first starts a shake with its sound, which then goes on by itself.
  void Shake();
  /// Starts a shake without the start sound.
  void ShakeForDuration();
  /// Restores the pose and plays the end sound, even when it was not shaking.
  void StopShaking();
  void DoAction() override { ShakeForDuration(); }
  void StopAction() override { StopShaking(); }

  bool IsShaking() const { return isShaking_; }
  float GetDuration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }
  /// Shakes its own node, when nothing else is listed.
  void SetThisTransform();

 protected:
  void OnActivate() override;

 private:
  struct Pose {
    Vec2 position;
    float angle = 0;
  };
  struct Shaken {
    Ref<Node> node;
    Pose rest, goal;
  };

  void Tick() override;
  void SetNewGoals();
  void ShowPoses(float towardsGoal) const;

  List<Shaken> shaken_;
  float timeShaken_ = 0;
  float timeSinceLastInterval_ = 0;
  float currentShakeInterval_ = 0;
  bool isShaking_ = false;
};
