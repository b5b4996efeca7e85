#include "startscreen/StartScreenCharacters.h"

DESCRIBE(StartScreenCharacters, Behaviour, PoofVolume);
