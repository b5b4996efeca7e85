/*
 * Maps a body part to the node held for it, returned as it stands even when null, and throws a
 * Fault for a part without a case.
 */
#include "characters/BodyPartsCache.h"

#include "engine/core/Errors.h"

DESCRIBE(BodyPartsCache, Behaviour, Body, BackClothes, Butt, Face, Mouth, Nose);

Ref<Node> BodyPartsCache::GetBodyPart(HealthComponent::BodyParts part) const {
  using Part = HealthComponent::BodyParts;
  switch (part) {
    case Part::Body: return Body;
    case Part::Face: return Face;
    case Part::Mouth: return Mouth;
    case Part::BackClothes: return BackClothes;
    case Part::Butt: return Butt;
    case Part::Nose: return Nose;
    default: throw Fault(fmt::format("{} hasn't been properly implemented yet!", EnumName(part)));
  }
}
