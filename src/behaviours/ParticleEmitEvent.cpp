#include "behaviours/ParticleEmitEvent.h"

DESCRIBE(ParticleEmitEvent, Behaviour, EmitSound);
