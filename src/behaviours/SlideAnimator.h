#pragma once

#include "objects/ComponentContainer.h"

class VudizSurface;

/// Slides a part out while anything lies on a surface, and back in when the surface is empty.
class SlideAnimator : public ComponentContainer {
 public:
  bool Active = false;
  Ref<Node> slidingObject;                ///< Its own node when empty.
  Vec2 ActivePosition, InactivePosition;  ///< Local.
  Ref<VudizSurface> TriggerSurface;

  void Toggle(bool active);
  void ToggleOn(Ref<ComponentContainer> thing);
  void ToggleOff(Ref<ComponentContainer> thing);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
};
