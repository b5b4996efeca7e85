// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CharacterFeatureAsset.h"

auto CharacterFeaturesSortOrder::SortComparer(const CharacterFeatureAsset& /*a*/,
                                              const CharacterFeatureAsset& /*b*/) const -> int {
  NotBuiltYet("CharacterFeaturesSortOrder::SortComparer");
}
