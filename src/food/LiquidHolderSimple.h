#pragma once

#include "food/LiquidContainer.h"
#include "objects/ComponentContainer.h"

/// A fixed basin. Its liquid is not saved.
class LiquidHolderSimple : public ComponentContainer {
 public:
  LiquidContainer LiquidHolder;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
};
