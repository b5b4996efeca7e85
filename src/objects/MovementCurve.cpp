#include "objects/MovementCurve.h"

#include "placement/CollisionArea.h"

DESCRIBE_ENUM(MovementCurve::MoveDirection, Down, Right, Left);
DESCRIBE(MovementCurve, Behaviour, Constraints, MoveDir, Treshold, Curve);

/// How far above the curve an object's origin rides, and how far that varies from one slide to the next.
constexpr float kRideHeight = 0.5f;

void MovementCurve::OnFirstFrame() {
  if (!Constraints) return Log::Error("Constraints area for: {} is not assigned! assign it!", NodeName());
  minX_ = Constraints->GetBottomLeftVudizPoint().x;
  maxX_ = Constraints->GetBottomRightVudizPoint().x;
}

float MovementCurve::Remap(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}

float MovementCurve::Progress(float x) const { return Remap(x, minX_, maxX_, 0, 1); }

/// The height at a share of the box's own.
float MovementCurve::WorldHeight(float share) const {
  const Rectangle& box = Constraints->BoxTestRect;
  return transform()->TransformPoint({0, box.BlPos.y + box.Size.y * share + kRideHeight + offset_, 0}).y;
}

bool MovementCurve::ShouldSlide(Vec2 position) const {
  if (!Constraints || position.x < minX_ || position.x > maxX_) return false;
  return position.y >= std::max(Constraints->GetBottomLeftVudizPoint().y, WorldHeight(0)) &&
         Progress(position.x) < Treshold;
}

void MovementCurve::RandomizeOffset() { offset_ = Random::Float(-kRideHeight, kRideHeight); }

float MovementCurve::GetGoalY() {
  RandomizeOffset();
  return WorldHeight(Curve.Evaluate(1));
}

Vec2 MovementCurve::GetDirectionVector() const {
  switch (MoveDir) {
    case MoveDirection::Down: return {0, -1};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Left: return {-1, 0};
  }
  throw Fault("Unexpected MovementDirection on " + NodeName());
}

std::optional<Vec2> MovementCurve::GetNextPosition(Vec2 position, float speed) const {
  const float step = -speed * Time::Delta();
  const Vec2 fallen = position - Vec2(0, step);
  if (!Constraints->Contains(position)) {
    return position.y > Constraints->GetTopLeftVudizPoint().y ? std::optional(fallen) : std::nullopt;
  }
  const float height = WorldHeight(Curve.Evaluate(Progress(position.x)));
  if (position.y > height) return fallen;

  Vec2 next = position + GetDirectionVector() * step;
  next.y = WorldHeight(Curve.Evaluate(Progress(next.x)));
  // Having fallen a little way into a downward slope, it slides on below it and is not lifted out.
  if (next.y < height && next.y > position.y) next.y = std::max(WorldHeight(0), position.y - 0.9f * (height - next.y));
  return next;
}
