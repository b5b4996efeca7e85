#pragma once

#include "engine/Engine.h"

class Container;
class Item;

/// Hides the content that an item is dispensed with, until the item has been picked up and has turned upright.
class RotatingDispensedContainerFix : public Behaviour {
 public:
  float activationDelay = 0.25f;   ///< Seconds.
  bool containerIsActive = false;  ///< Once touched, it shows what it holds for good.
  Ref<Container> container;        ///< The first in its hierarchy.
  Ref<Item> item;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  Routine ShowSoon(Ref<Container> shown);
};
