#pragma once

#include "engine/Engine.h"

class GlobeMapController;

/// The signpost whose bar of districts takes the map to any of them.
class MapQuickNavigation : public Behaviour {
 public:
  Ref<GlobeMapController> MapController;

  bool IsShowing() const { return showing_; }
  void SetShowing(bool showing) { showing_ = showing; }
  void ReloadBar(bool /*clean*/) {}

 private:
  bool showing_ = false;
};
