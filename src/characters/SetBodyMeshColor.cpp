// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/SetBodyMeshColor.h"

auto SetBodyMeshColor::OnFirstFrame() -> void { NotBuiltYet("SetBodyMeshColor::OnFirstFrame"); }
