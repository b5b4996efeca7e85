// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/BeatSway.h"

auto BeatSway::Sway(bool /*left*/) -> void { NotBuiltYet("BeatSway::Sway"); }
auto BeatSway::Tick() -> void { NotBuiltYet("BeatSway::Tick"); }
