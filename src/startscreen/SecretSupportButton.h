#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

namespace engine {
class UiText;
}
class TouchInputParser;

/// A hidden spot: five quick taps show the ids that support asks for, and copy them to the clipboard.
class SecretSupportButton : public Behaviour {
 public:
  static constexpr float TAP_FREQUENCE = 1.0f;  ///< Seconds, at most, between the taps of a run.

  Ref<Node> PopupObject;
  Ref<UiText> DeviceIDText;
  Ref<UiText> ProfileIDText;
  Ref<UiText> AccountIDText;

  void OnRelease(const VTouch& touch, bool inside);
  /// For the popup's own close button.
  void ClosePopup();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void ShowPopup();

  Ref<TouchInputParser> touchParser;
  int successfulTapCount = 0;
  float lastTapTimestamp = 0;
};
