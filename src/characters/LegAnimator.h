#pragma once

#include "characters/LimbAnimator.h"
#include "placement/DirectionX.h"
#include "placement/Draggable.h"

class Character;

/// Poses a leg. Frame 0 is straight, and frame 1 bent.
class LegAnimator : public LimbAnimator {
 public:
  enum class LegStateEnum { Standing, Sitting, Sleeping, Skiing };
  enum class LegEnum { Right, Left };

  static constexpr float kKeepX = -999;

  LegEnum Leg = LegEnum::Right;
  float SittingX = kKeepX, SittingY = -1.056f;
  float SleepingX = 0.076f, SleepingY = -1.1f;  ///< In a bed whose head is on the left.

  LegStateEnum LegState = LegStateEnum::Standing;

  void OnCreate() override;
  void SetOwner(Ref<Character> owner) { owner_ = owner; }
  /// Takes the present position as the one to stand in.
  void InitOriginalPositions() { originalPosition_ = XY(transform()->LocalPosition()); }
  void CopyFrom(const LegAnimator& other);

  void Animate(LegStateEnum state, DirectionX bedDirection = DirectionX::None);
  /// Shows the present state again, after a change of drawings.
  void Refresh() { Animate(LegState, bedDirection_); }

  /// On skis, both feet point the way that the skis are dragged.
  void OnChangedDirection(Draggable::HorizontalDirection newDirection);
  void SubscribeToMirroring(Draggable& drag);
  void UnsubscribeToMirroring(Draggable& drag);

 private:
  void LieDown(DirectionX bedDirection);
  void PlaceOnSki(bool headingLeft);

  Ref<Character> owner_;
  Vec2 originalPosition_;
  DirectionX bedDirection_ = DirectionX::None;
};
