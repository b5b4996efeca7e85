/*
 * Creates one popup state and one reset controller built on it, then hands them out. The popup
 * view and the globe share the controller, while the visibility controller gets the same state
 * that the reset controller uses.
 */
#include "startscreen/StartScreenUIManager.h"

#include "startscreen/ReachKitVisibilityController.h"
#include "startscreen/ResetController.h"
#include "startscreen/ResetPopupView.h"
#include "startscreen/StartScreenGlobeView.h"
#include "startscreen/StartScreenState.h"

DESCRIBE(StartScreenUIManager, Behaviour, resetPopupView, globeView, reachKitViewController);

void StartScreenUIManager::OnFirstFrame() {
  auto state = MakeShared<StartScreenState>();
  auto controller = MakeShared<ResetController>(state);
  resetPopupView->Initialize(controller);
  globeView->Initialize(controller);
  reachKitViewController->Initialize(state);
}
