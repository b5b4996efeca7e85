// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "puzzles/CropCache.h"

auto CropCache::OnCreate() -> void { NotBuiltYet("CropCache::OnCreate"); }
