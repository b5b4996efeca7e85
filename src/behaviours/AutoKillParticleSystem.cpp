// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "behaviours/AutoKillParticleSystem.h"

auto AutoKillParticleSystem::OnFirstFrame() -> void { NotBuiltYet("AutoKillParticleSystem::OnFirstFrame"); }
auto AutoKillParticleSystem::Tick() -> void { NotBuiltYet("AutoKillParticleSystem::Tick"); }
