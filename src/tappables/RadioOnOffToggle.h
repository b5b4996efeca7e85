#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;

/// Makes the effect object on its node the power switch of some radios.
class RadioOnOffToggle : public Behaviour {
 public:
  struct RadioToggle {
    Ref<Item> Radio;
    int DefaultIndex = 1;  ///< How many channels it steps on when the power comes.
  };

  static constexpr int RADIO_CHANNEL_OFF = 4;

  List<RadioToggle> radios;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);

  Ref<EffectObject> powerSwitch_;
};
