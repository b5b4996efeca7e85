// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HairManager.h"

auto HairManager::Instance() -> Ref<HairManager> { NotBuiltYet("HairManager::Instance"); }
auto HairManager::GetHairStyle(std::string_view /*category*/) -> Style { NotBuiltYet("HairManager::GetHairStyle"); }
