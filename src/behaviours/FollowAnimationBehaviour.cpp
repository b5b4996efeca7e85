/*
 * Listens to an animator's frame changes and moves a node to the marker that belongs to the new
 * frame, copying its x, y and rotation.
 */
#include "behaviours/FollowAnimationBehaviour.h"

#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"

DESCRIBE(FollowAnimationBehaviour, Behaviour, animator, positions, followingTransform, startAtFrame);

void FollowAnimationBehaviour::OnActivate() {
  animator->OnSwitchFrame.Add(this, &FollowAnimationBehaviour::SwitchFrame);
}

void FollowAnimationBehaviour::OnDeactivate() {
  if (animator) animator->OnSwitchFrame.Remove(this, &FollowAnimationBehaviour::SwitchFrame);
}

void FollowAnimationBehaviour::SwitchFrame(int frame) {
  if (startAtFrame == -1) return;
  int index = frame - startAtFrame;
  // With startAtFrame 10, frame 12 takes positions[2]. Frames before 10 or past the last marker
  // have no index, and the node stays where it was last put.
  if (!positions.HasIndex(index)) return;
  Ref<Node> marker = positions[index];
  CSTransform::SetXAndY(followingTransform, marker->Position().x, marker->Position().y);
  followingTransform->SetRotation(marker->Rotation());
}
