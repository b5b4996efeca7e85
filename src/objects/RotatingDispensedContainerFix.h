#pragma once

#include "engine/Engine.h"

class Container;
class Item;

/// Hides the content that an item is dispensed with, until the item has been picked up and has turned upright.
class RotatingDispensedContainerFix : public Behaviour {
 public:
  float activationDelay = 0.25f;  ///< Seconds.

 protected:
  void OnFirstFrame() override;

 private:
  Routine ShowOnceTouched(Ref<Item> item, Ref<Container> container);
};
