#pragma once

#include "objects/Hook.h"
#include "tappables/RadioOnOffToggle.h"

class ConveyorBelt;

/// The socket of the robot café. While its plug hangs on it the café has power: the belt runs, the screens that
/// say there is none are dark, and the radios play. A `RemoteTapper` passes the power on to other props.
class RobotCafePowerController : public Hook {
 public:
  using RadioToggle = RadioOnOffToggle::RadioToggle;

  static constexpr int RADIO_CHANNEL_OFF = RadioOnOffToggle::RADIO_CHANNEL_OFF;

  Ref<ConveyorBelt> conveyorBelt;
  PlayRandomClip turnOnSound, turnOffSound;
  List<RadioToggle> radiosToToggle;
  List<Ref<Node>> offStateScreens;  ///< Shown only while the power is off.

  void OnCreate() override;
  void OnFirstFrame() override;
  void HangObject(Ref<ComponentContainer> object) override;
  void UnhangObject(Ref<ComponentContainer> object) override;

 private:
  void ShowOffStateScreens(bool show);
};
