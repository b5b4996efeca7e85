#pragma once

#include "engine/Engine.h"

namespace engine {
struct Touch;
}

namespace Kelo::ReachKit {

enum class SwipeDirection { Right = 1, Left = 2, Up = 4, Down = 8 };

/// Tells of fingers that come down and lift, and of swipes that two of them make together.
class FingerGestures : public Behaviour {
 public:
  float MinDistance = 0.06f;  ///< That each finger must travel, in heights of the screen.
  float MaxAngle = 35;        ///< Degrees by which a finger may stray from the swipe's direction.

  Event<> OnFingerDown;
  /// With the seconds that it was held: infinity for one that came down before this began to watch.
  Event<float> OnFingerUp;
  /// When the first of two fingers lifts.
  Event<SwipeDirection> OnTwoFingerSwipe;

  static bool IsAnyFingerTouching();

 private:
  struct Finger {
    Vec2 start;
    Vec2 position;
    float downTime;
  };

  void Tick() override;
  void Lift(const Touch& touch);
  std::optional<SwipeDirection> DirectionOf(const Finger& finger) const;

  Table<int, Finger> fingers_;
};

}  // namespace Kelo::ReachKit
