#pragma once

#include "engine/Engine.h"

class CameraTrigger;
class EffectObject;
class Item;

/// Takes a photo at the press of a button, and prints it a moment later.
class PhotoMachineDadiMall : public Behaviour {
 public:
  Ref<EffectObject> photoButton;
  Ref<CameraTrigger> cameraTrigger;
  Ref<Item> printer;
  float printDelay = 1.5f;  ///< Seconds.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void OnButtonTapped();

  bool isBusy = false;
  float timer = 0;
};
