#include "behaviours/RainbowEffect.h"

DESCRIBE(RainbowEffect, Behaviour);
