#include "globemap/HomeButton.h"

DESCRIBE(HomeButton, Behaviour);
