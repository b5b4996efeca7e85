#pragma once

#include "engine/Engine.h"
#include "objects/Tag.h"
#include "placement/DirectionX.h"

class ComponentContainer;
class Item;
class VudizSurface;

/// Makes items with a tag stand in their held pose on a surface.
class HeldStateForcer : public Behaviour {
 public:
  Ref<VudizSurface> surface;
  Tag filterTag{};
  DirectionX sideToMirrorOn = DirectionX::None;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void AttachPostOnStart(Ref<ComponentContainer> attached);
  void AttachPost(Ref<ComponentContainer> attached);
  void DetachPost(Ref<ComponentContainer> detached);
  bool ShouldMirror(const Item& item) const;
};
