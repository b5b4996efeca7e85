#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class CollisionArea;

/// A slide: within its box, what lands on the surface on its node follows a curve. Positions are in the world.
class MovementCurve : public Behaviour {
 public:
  enum class MoveDirection { Down, Right, Left };

  Ref<CollisionArea> Constraints;
  MoveDirection MoveDir = MoveDirection::Right;
  float Treshold = 1;    ///< The share of the box's width, from the left, within which objects slide.
  AnimationCurve Curve;  ///< The share of the box's height, over the share of its width.

  bool ShouldSlide(Vec2 position) const;
  /// The height at which the slide ends, a little different each time.
  float GetGoalY();
  /// A frame further on, at the landing's (negative) speed. Nothing for a position beside or below the box.
  std::optional<Vec2> GetNextPosition(Vec2 position, float speed) const;
  Vec2 GetDirectionVector() const;
  /// Draws the ride height's variation for the next slide.
  void RandomizeOffset();
  /// Maps a value from one range on to another, in proportion and without clamping.
  static float Remap(float value, float low1, float high1, float low2, float high2);

 protected:
  void OnFirstFrame() override;

 private:
  float Progress(float x) const;
  float WorldHeight(float share) const;

  float minX_ = 0, maxX_ = 0;
  float offset_ = 0;
};
