#pragma once

#include "graphics/GraphicsForward.h"
#include "placement/VudizSurface.h"

/// A surface that loops one animation while anything stands on it and another while nothing does.
class AnimationTriggeringSurface : public VudizSurface {
 public:
  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> HasAttachedItemAnimation, NoAttachedItemAnimation;
  Ref<Node> TransformToActivate;  ///< Shown while anything stands on it.

  void AttachThing(Ref<ComponentContainer> thing) override;
  void DetachThing(Ref<ComponentContainer> thing) override;

 protected:
  void OnCreate() override;

 private:
  void StartAnimation(Ref<MeshAnimationAsset> animation);

  int attachedThingsCount_ = 0;
};
