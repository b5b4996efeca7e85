#pragma once

#include "characters/HealthComponent.h"

/// Tells a pet's health where the parts of its body are.
class BodyPartsCache : public Behaviour {
 public:
  Ref<Node> Body, BackClothes, Butt, Face, Mouth, Nose;

  /// Throws for `HeadPivot`.
  Ref<Node> GetBodyPart(HealthComponent::BodyParts part) const;
};
