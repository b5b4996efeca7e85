// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/BobStuffOnSurfaceModifiable.h"

auto BobStuffOnSurfaceModifiable::SetValues(float /*newHeight*/, float /*newSpeed*/) -> void {
  NotBuiltYet("BobStuffOnSurfaceModifiable::SetValues");
}
auto BobStuffOnSurfaceModifiable::OnActivate() -> void { NotBuiltYet("BobStuffOnSurfaceModifiable::OnActivate"); }
auto BobStuffOnSurfaceModifiable::Tick() -> void { NotBuiltYet("BobStuffOnSurfaceModifiable::Tick"); }
