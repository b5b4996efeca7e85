#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class EffectObject;

/// Slides and shrinks the contents of a drawer or cupboard as the `EffectObject` on its node opens and shuts.
class ContentMover : public Behaviour {
 public:
  Ref<Node> Contents;  ///< Authored in its open pose, with the containers below it.
  float closeOffsetX = 0, closeOffsetY = 0;
  float closeTime = 0.2f, openTime = 0.2f;  ///< Seconds.
  float closeScale = 1;
  bool shouldDisableContainersImmediately = false;  ///< On shutting, in place of hiding what they hold.
  bool useAnimCurve = false;
  AnimationCurve animCurve;

  void Open(bool silently, bool remotely);
  void Close(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  struct Pose {
    Vec2 position, scale;
  };

  Pose CurrentPose() const;
  Pose ClosedPose() const;
  void SetPose(const Pose& pose);
  bool IsOpen() const;
  Routine MoveContents(float seconds, bool hide);
  float ApplyEasing(float progress, bool moveBackward) const;
  void SetAllChildrenContainersActive(bool active);
  Routine SyncContainers();

  Ref<EffectObject> target_;
  std::optional<Pose> openPose_;
  Routine moveRoutine_;
};
