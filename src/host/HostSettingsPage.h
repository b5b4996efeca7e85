#pragma once

#include "host/Host.h"
#include "host/HostPage.h"

namespace engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

/// A switch for one preference, which it keeps as 1 or 0.
class HostToggle : public Behaviour {
 public:
  Ref<UiText> Label;
  Ref<UiImage> Track;
  Ref<UiRect> Knob;
  float KnobTravel = 22;  ///< To each side of the track's middle.
  Color OnColor;
  Color OffColor;

  void Show(std::string preference, bool defaultValue);
  void Flip();

 private:
  void MoveKnob(float duration);

  std::string preference_;
  bool on_ = false;
};

/// Has a switch for each registered toggle.
class HostSettingsPage : public HostPage {
 public:
  Ref<HostToggle> RowTemplate;  ///< Inactive. Its copies go just before it.
  Ref<UiText> SmallPrint;

  void Show(const Host::SettingsPage& page);
};
