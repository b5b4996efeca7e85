/*
 * Implements the engine's scalar, vector, angle and rotation helpers. Templates in the unnamed
 * namespace hold the vector algorithms once, and the public `Vec2` and `Vec3` overloads forward to
 * them. Scalar damping borrows the `Vec2` version, and the angle functions first reduce their
 * input to the shorter turn with `DeltaAngle`, then use the plain scalar ones. Nothing is
 * remembered between calls: the damping functions keep their state in the caller's `velocity`.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class V>
V Unit(V v) {
  float length = Length(v);
  return length > kTinyLength ? v / length : V(0);
}

template <class V>
V Towards(V current, V target, float maxStep) {
  float distance = Length(target - current);
  // Equal points return early to avoid dividing by zero. A negative step never arrives, but moves
  // away from the target.
  if (distance == 0 || (maxStep >= 0 && distance <= maxStep)) return target;
  return current + (target - current) / distance * maxStep;
}

template <class V>
V Limited(V v, float maxLength) {
  return SqrLength(v) > maxLength * maxLength ? Unit(v) * maxLength : v;
}

// Advances a critically damped spring by its exponential solution. From 0 towards 10 at rest, with
// `smoothTime` 1, a step of 0.5 and no speed limit reached, `decay` is about 0.368, `next` about
// 2.64 and `velocity` about 7.36.
template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float decay = std::exp(-omega * deltaTime);
  // Limiting the offset caps the speed: the spring then pulls towards a point nearer than the
  // target.
  V offset = Limited(current - target, maxSpeed * smoothTime);
  V push = (velocity + offset * omega) * deltaTime;
  V next = current - offset + (offset + push) * decay;
  velocity = (velocity - push * omega) * decay;
  // A positive product means that `next` has passed the target, so the motion stops there instead
  // of overshooting.
  if (Dot(target - current, next - target) <= 0) return next;
  velocity = V(0);
  return target;
}

template <class V>
float AngleBetween(V a, V b) {
  float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
  // Rounding can push the cosine slightly beyond 1, where `acos` gives not-a-number.
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

// Hashes a lattice point to one of 256 directions and returns the dot product of that unit vector
// with the offset. The same point must give the same direction from each cell that touches it, or
// the noise would tear at the edges.
float LatticeSlope(int x, int y, float dx, float dy) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
  hash ^= hash >> 13;
  float angle = static_cast<float>(hash & 255) * (2 * kPi / 256);
  return dx * std::cos(angle) + dy * std::sin(angle);
}

}  // namespace

bool Approximately(float a, float b) {
  // The tolerance is relative, about a millionth of the larger value. The tiny absolute term lets
  // 0 equal 0 under the strict comparison.
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * kEpsilon);
}

int ToInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamps as `double`, since the largest `int` has no exact `float` and would round up out of
  // range.
  return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return LerpUnclamped(a, b, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

// `floor` wraps negative input upwards: -30 in 360 gives 330. The clamp catches rounding errors,
// so `length` itself can come out.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0, length); }

// With length 3, 4 gives 2: one past the top, on the way back.
float PingPong(float t, float length) { return length - std::abs(Repeat(t, 2 * length) - length); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  Vec2 planeVelocity(velocity, 0);
  float next = Damp(Vec2(current, 0), Vec2(target, 0), planeVelocity, smoothTime, maxSpeed, deltaTime).x;
  velocity = planeVelocity.x;
  return next;
}

float PerlinNoise(float x, float y) {
  // Must match the `& 255` masks below, which join column 255 to column 0 and also take in a
  // coordinate that `Repeat` rounded to 256.
  constexpr float kPeriod = 256;
  x = Repeat(x, kPeriod);
  y = Repeat(y, kPeriod);
  int column = FloorToInt(x), row = FloorToInt(y);
  float dx = x - column, dy = y - row;
  auto corner = [&](int i, int j) { return LatticeSlope((column + i) & 255, (row + j) & 255, dx - i, dy - j); };
  // Its slope is zero at 0 and 1, so neighbouring cells meet without a crease.
  auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  float below = Lerp(corner(0, 0), corner(1, 0), fade(dx));
  float above = Lerp(corner(0, 1), corner(1, 1), fade(dx));
  // The blend stays within about ±0.7071, which the factor brings to ±0.5. At whole coordinates
  // the result is 0.5.
  return 0.5f + Lerp(below, above, fade(dy)) * 0.7071f;
}

// The result lies above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20, and a
// half turn counts as positive.
float DeltaAngle(float from, float to) {
  float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

// The result is not wrapped: 350 towards 10 ends at 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxStep) {
  float delta = DeltaAngle(current, target);
  return std::abs(delta) < maxStep ? target : MoveTowards(current, current + delta, maxStep);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec2 Normalized(Vec2 v) { return Unit(v); }
Vec3 Normalized(Vec3 v) { return Unit(v); }
bool Approximately(Vec2 a, Vec2 b) { return Distance(a, b) < kTinyLength; }
bool Approximately(Vec3 a, Vec3 b) { return Distance(a, b) < kTinyLength; }
Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return Towards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return Towards(current, target, maxStep); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Limited(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Limited(v, maxLength); }
// `normal` must have length 1. (1, -1) against (0, 1) gives (1, 1).
Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - normal * (2 * Dot(direction, normal)); }
float Angle(Vec2 a, Vec2 b) { return AngleBetween(a, b); }
float Angle(Vec3 a, Vec3 b) { return AngleBetween(a, b); }
float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(from.x * to.y - from.y * to.x); }

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  if (Length(a) < kTinyLength || Length(b) < kTinyLength) return Lerp(a, b, t);
  Vec3 axis = glm::cross(Unit(a), Unit(b));
  // Parallel vectors have no cross product to turn about. With the same direction only the length
  // needs blending; opposite ones need some perpendicular axis, which for (1, 0, 0) is z.
  if (Length(axis) < kTinyLength) {
    if (Dot(a, b) > 0) return Lerp(a, b, t);
    axis = a.x == 0 && a.y == 0 ? Vec3(0, 1, 0) : glm::cross(Unit(a), Vec3(-a.y, a.x, 0));
  }
  return AngleAxis(Angle(a, b) * Clamp01(t), axis) * Unit(a) * Lerp(Length(a), Length(b), t);
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return Length(axis) > kTinyLength ? glm::angleAxis(degrees * kDegToRad, Unit(axis)) : Quat(1, 0, 0, 0);
}

Quat FromEuler(Vec3 degrees) {
  Quat aboutZ = AngleAxis(degrees.z, {0, 0, 1});
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  // The rightmost factor acts first: z, then x, then y.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
  glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  double sinX = Clamp(-m[2][1], -1, 1);
  // When looking straight up or down, the whole turn is given to y and z stays 0.
  bool upright = std::abs(sinX) < 0.999999;  // Otherwise y and z turn about the same axis.
  glm::dvec3 radians(std::asin(sinX), upright ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]),
                     upright ? std::atan2(m[0][1], m[1][1]) : 0);
  Vec3 degrees(glm::degrees(radians));
  for (int axis = 0; axis < 3; ++axis) {
    float angle = degrees[axis] < 0 ? degrees[axis] + 360 : degrees[axis];
    // A tiny negative angle plus 360 rounds to 360 itself, which must become 0.
    degrees[axis] = angle > 0 && angle < 360 ? angle : 0;
  }
  return degrees;
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation, so flipping the sign of `b` takes the
  // shorter way.
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  float cosine = std::abs(glm::dot(a, b));
  // The dot product gives the cosine of half the angle, hence the doubling. Angles below about
  // 0.16 degrees count as 0, which also keeps `acos` from seeing a value above 1.
  return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * kRadToDeg;
}

}  // namespace engine
