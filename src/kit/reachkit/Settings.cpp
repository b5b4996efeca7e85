#include "kit/reachkit/Settings.h"

#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"

namespace Kelo::ReachKit {

DESCRIBE(Settings, Behaviour);

void Settings::TurnContentOn() { Controller::Instance()->Native->ShowSettingsTile(); }

void Settings::TurnContentOff() { Controller::Instance()->Native->HideSettingsTile(); }

}  // namespace Kelo::ReachKit
