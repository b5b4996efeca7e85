// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/BodyPartsCache.h"

auto BodyPartsCache::GetBodyPart(HealthComponent::BodyParts /*part*/) const -> Ref<Node> {
  NotBuiltYet("BodyPartsCache::GetBodyPart");
}
