#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class TouchInputParser;
struct VTouch;

/// An eel that crackles with electricity: once when it is picked up, and for as long as it swims in its tank.
class ElectricEel : public Behaviour {
 public:
  Ref<MeshAnimator> electricityAnimator;
  Ref<TouchInputParser> touchParser;

  /// `loop` is the number of extra crackles; -1 for ever.
  void ToggleElectricityState(bool on, int loop = 0);
  void AddedToTank() { ToggleElectricityState(true, -1); }
  void RemovedFromTank() { ToggleElectricityState(false); }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void WasPickedUp(const VTouch& touch, bool inside);
};
