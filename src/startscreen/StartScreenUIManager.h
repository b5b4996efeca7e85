#pragma once

#include "engine/Engine.h"

class ReachKitVisibilityController;
class ResetPopupView;
class StartScreenGlobeView;

/// Connects the parts of the start screen that share its popup state, when the screen opens.
class StartScreenUIManager : public Behaviour {
 public:
  Ref<ResetPopupView> resetPopupView;
  Ref<StartScreenGlobeView> globeView;
  Ref<ReachKitVisibilityController> reachKitViewController;

 protected:
  void OnFirstFrame() override;
};
