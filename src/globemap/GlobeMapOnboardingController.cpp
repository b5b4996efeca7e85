#include "globemap/GlobeMapOnboardingController.h"

#include "engine/storage/Preferences.h"

bool GlobeMapOnboardingController::IsFirstTimeOnMap() { return Preferences::GetInt("has_entered_location") == 0; }
