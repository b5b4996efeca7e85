#pragma once

#include "characters/LimbAnimator.h"
#include "placement/DirectionX.h"

/// Poses an arm. Frame 0 is straight, and frame 1 bent.
class ArmAnimator : public LimbAnimator {
 public:
  enum class ArmStateEnum { Straight, Holding, Sleeping };

  Vec2 SleepPosition;  ///< Local, in a bed whose head is on the left.

  ArmStateEnum ArmState = ArmStateEnum::Straight;

  void Animate(ArmStateEnum state, DirectionX bedDirection = DirectionX::None);
  /// Shows the present state again, after a change of drawings.
  void Refresh() { Animate(ArmState, bedDirection_); }
  void CopyFrom(const ArmAnimator& other) { SleepPosition = other.SleepPosition; }

 private:
  DirectionX bedDirection_ = DirectionX::None;
};
