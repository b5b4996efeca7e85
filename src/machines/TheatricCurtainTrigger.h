#pragma once

#include "presentation/scenery/SceneObject.h"

class TheatricCurtain;

/// A pull cord of the stage: tapped, or dragged down far enough, it pulls, and the curtain changes to its set. The cord
/// of the set on stage hangs down and cannot be touched until another cord's pull lets it go.
class TheatricCurtainTrigger : public SceneObject {
 public:
  static constexpr float PULLED_HEIGHT = 5.8f, RELEASED_HEIGHT = 6.87f;

  static inline List<Ref<TheatricCurtainTrigger>> AllTriggers;
  static inline Ref<TheatricCurtainTrigger> curTrigger;  ///< The cord that pulls now.

  Ref<TheatricCurtain> ConnectedCurtain;
  float PullTriggerThreshold = 0;  ///< Above the lowest a drag can take it.

  void OnDropped(const VTouch& touch, bool insideTouchArea);
  Routine Pull();
  Routine Retract();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Vec2 PulledPosition() const { return {Drag.StartPosition.x, PULLED_HEIGHT}; }
};
