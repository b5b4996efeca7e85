#pragma once

#include "frame/RangeFloat.h"

class HoldButton;

/// Raises or lowers a node while one of two buttons is held, like a dentist's chair.
class IncrementalMover : public Behaviour {
 public:
  RangeFloat positionRange;  ///< Of the local y.
  Ref<HoldButton> upButton, downButton;
  Ref<Node> moveTransform;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void Raise() { Accelerate(1); }
  void Lower() { Accelerate(-1); }
  void Halt() { chairSpeed_ = 0; }
  void Accelerate(float direction);

  float chairSpeed_ = 0;
};
