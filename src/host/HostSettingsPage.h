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
  /// Shows the switch off, greyed, whatever the preference holds, and keeps the preference as it is.
  void HoldOff();
  void Flip();
  bool IsOn() const { return on_; }

 private:
  void MoveKnob(float duration);

  std::string preference_;
  bool on_ = false;
  bool held_ = false;
};

/// Has a switch for each registered toggle. A game without sound shows its music off.
class HostSettingsPage : public HostPage {
 public:
  static constexpr const char* kMusicPreference = "music_enabled";

  Ref<HostToggle> RowTemplate;  ///< Inactive. Its copies go just before it.
  Ref<UiText> SmallPrint;

  void Show(const Host::SettingsPage& page, bool soundless = false);
};
