#pragma once

#include "objects/ComponentContainer.h"

/// The figure that the character creator dresses.
class AvatarMannequin : public ComponentContainer {
 public:
  Ref<CollisionArea> mouthArea;

  Vec2 GetMouthCenter() const;
};
