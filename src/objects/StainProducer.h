#pragma once

#include "objects/KeloComponent.h"

class Item;
class PlaysetObject;
class StainMaker;

/// The part that makes an item stain what it lands on.
class StainProducer : public KeloComponent {
 public:
  bool Enabled = false;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnDeactivate();

 private:
  void CreateStain(Ref<PlaysetObject> landed, Ref<StainMaker> maker, float delay);
  Routine CreateStainLater(Ref<StainMaker> maker, float delay);

  Ref<Item> owner_;
};
