// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/Blinking.h"

auto Blinking::Tick(float /*deltaTime*/) -> void { NotBuiltYet("Blinking::Tick"); }
auto Blinking::Blink() -> void { NotBuiltYet("Blinking::Blink"); }
auto Blinking::ScheduleBlink() -> void { NotBuiltYet("Blinking::ScheduleBlink"); }
