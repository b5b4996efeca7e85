/*
 * Shows the parents' tile through the controller's `Native` while the stored switch is on, as it
 * is until someone stores 0, and hides it whatever the switch says.
 */
#include "kit/reachkit/Parents.h"

#include "engine/storage/Preferences.h"
#include "kit/platform/ProductInfo.h"
#include "kit/reachkit/Controller.h"
#include "kit/reachkit/Native.h"

namespace Kelo::ReachKit {

DESCRIBE(Parents, Behaviour);

bool Parents::ForParentsEnabled() { return Preferences::GetInt(ParentsPrefsKey, 1) != 0; }

// Gives the product's `ParentsUrl`, or nothing when the controller, the product information or the
// address is absent.
std::optional<std::string> Parents::ImageUrl() {
  const Ref<Controller> controller = Controller::Instance();
  if (!controller || !controller->ProductInfo || controller->ProductInfo->ParentsUrl.empty()) return std::nullopt;
  return controller->ProductInfo->ParentsUrl;
}

void Parents::TurnContentOn() {
  if (ForParentsEnabled()) Controller::Instance()->Native->ShowParentsTile();
}

void Parents::TurnContentOff() { Controller::Instance()->Native->HideParentsTile(); }

}  // namespace Kelo::ReachKit
