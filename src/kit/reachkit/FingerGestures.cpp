/*
 * Follows each touch from where it began and tells how long it was held once it is over. `Tick`
 * brings all positions up to date before it calls `Lift`, so a swipe is judged on the current
 * place of both fingers. `Lift` raises the swipe ahead of the finger's own event, so a listener
 * knows the outcome when the finger goes up.
 */
#include "kit/reachkit/FingerGestures.h"

#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace Kelo::ReachKit {

DESCRIBE(FingerGestures, Behaviour, MinDistance, MaxAngle);

bool FingerGestures::IsAnyFingerTouching() { return !std::ranges::all_of(Input::Pointers(), &Touch::IsOver); }

void FingerGestures::Tick() {
  for (const Touch& touch : Input::Pointers()) {
    if (touch.Phase == TouchPhase::Began) {
      fingers_.Set(touch.FingerId, {touch.Position, touch.Position, Time::Now()});
      OnFingerDown.Raise();
    } else if (Finger* finger = fingers_.Find(touch.FingerId)) {
      finger->position = touch.Position;
    }
  }
  for (const Touch& touch : Input::Pointers()) {
    if (touch.IsOver()) Lift(touch);
  }
}

void FingerGestures::Lift(const Touch& touch) {
  const Finger* lifted = fingers_.Find(touch.FingerId);
  if (!lifted) return OnFingerUp.Raise(kInfinity);

  // Counted before the finger is removed, so a pair swipes at most once: the second to lift finds
  // a count of 1.
  if (fingers_.Count() == 2 && touch.Phase == TouchPhase::Ended) {
    const List<Finger> pair = fingers_.Values();
    const std::optional<SwipeDirection> direction = DirectionOf(pair[0]);
    if (direction && direction == DirectionOf(pair[1])) OnTwoFingerSwipe.Raise(*direction);
  }
  // Read before `Remove` takes away the entry that `lifted` points to.
  const float timeHeld = Time::Now() - lifted->downTime;
  fingers_.Remove(touch.FingerId);
  OnFingerUp.Raise(timeHeld);
}

std::optional<SwipeDirection> FingerGestures::DirectionOf(const Finger& finger) const {
  using enum SwipeDirection;
  const Vec2 travel = finger.position - finger.start;
  if (Length(travel) < MinDistance * Screen::Height()) return std::nullopt;
  // The default of 35 degrees leaves gaps between the axes. A travel of (100, 50) is about 27
  // degrees off and counts as Right, while (100, 100) is 45 degrees off and gives nothing.
  for (const auto& [direction, axis] : {std::pair{Right, Vec2(1, 0)}, {Left, {-1, 0}}, {Up, {0, 1}}, {Down, {0, -1}}}) {
    if (Angle(travel, axis) <= MaxAngle) return direction;
  }
  return std::nullopt;
}

}  // namespace Kelo::ReachKit
