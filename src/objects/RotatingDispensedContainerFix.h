#pragma once

#include "engine/Engine.h"

class Container;

/// Hides the content that an item is dispensed with, until the item has been picked up and has turned upright.
class RotatingDispensedContainerFix : public Behaviour {
 public:
  float activationDelay = 0.25f;  ///< Seconds.

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  Routine ShowSoon(Ref<Container> container);

  Ref<Container> container_;  ///< Until the first touch.
};
