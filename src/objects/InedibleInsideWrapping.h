#pragma once

#include "engine/Engine.h"

class Item;

/// Keeps a wrapper from being eaten unless all that it wraps is food.
class InedibleInsideWrapping : public Behaviour {
 public:
  Ref<Item> owner;

 protected:
  void OnFirstFrame() override;

 private:
  Routine CheckContent();
};
