#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

/// Keeps a prop on exactly while at least one of several switches is in a given state.
class RemoteSwitchOr : public ComponentContainer {
 public:
  struct TapSwitch {
    Ref<ComponentContainer> SwitchObject;
  };

  List<TapSwitch> tapSwitches;
  Ref<ComponentContainer> TappableToTrigger;
  TappableObject::StateEnum stateToCheckFor = TappableObject::StateEnum::On;

  void OnFirstFrame() override;

 private:
  void HandleSwitchToggle(bool /*silently*/, bool /*remotely*/) { UpdateOnOffState(); }
  void UpdateOnOffState();

  List<Ref<TappableObject>> switches_;
};
