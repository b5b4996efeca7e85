#pragma once

#include "startscreen/ParentalGateButton.h"

class ViewportAnchor;

/// Opens the app's page for grown-ups, behind the parental gate. It is gone while the parents' section is switched
/// off in the settings.
class ForParentsStartScreenButton : public ParentalGateButton {
 public:
  Vec2 androidScreenAnchor;  ///< From the anchor's corner, in world units.
  Vec2 iosScreenAnchor;

  void UpdateVisibility();
  bool Disabled() const { return disabled; }

 protected:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnGatePassed() override;

 private:
  Ref<ViewportAnchor> viewportAnchor;
  bool disabled = false;
};
