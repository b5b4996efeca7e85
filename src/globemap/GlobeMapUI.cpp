#include "globemap/GlobeMapUI.h"

#include "globemap/GlobeMapOnboardingController.h"

DESCRIBE(GlobeMapUI, Behaviour);
