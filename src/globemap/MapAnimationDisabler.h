#pragma once

#include "engine/Engine.h"

/// Switches objects off while the map builds something up, and on again afterwards.
class MapAnimationDisabler : public Behaviour {
 public:
  List<Ref<Node>> sceneObjectsToDisable;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void AnimationStarted() { SetObjectsActive(false); }
  void AnimationFinished() { SetObjectsActive(true); }
  void SetObjectsActive(bool active);
};
