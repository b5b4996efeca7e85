#include "startscreen/BackButton.h"

DESCRIBE(BackButton, Behaviour);
