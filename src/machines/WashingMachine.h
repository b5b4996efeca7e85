#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

/// A washing machine.
class WashingMachine : public ComponentContainer {
 public:
  TappableObject Tappable;  ///< On during a wash.

  void OnCreate() override;
};
