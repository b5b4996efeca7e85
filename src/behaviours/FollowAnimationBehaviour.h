#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Puts a node on the marker of each frame of an animation, from a given frame on.
class FollowAnimationBehaviour : public Behaviour {
 public:
  Ref<MeshAnimator> animator;
  List<Ref<Node>> positions;  ///< One marker for each frame from `startAtFrame`.
  Ref<Node> followingTransform;
  int startAtFrame = -1;  ///< -1 follows nothing.

  void SetStartFrame(int frame) { startAtFrame = frame; }
  void SetPositions(List<Ref<Node>> markers) { positions = std::move(markers); }
  void SwitchFrame(int frame);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
