#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxFloat = std::numeric_limits<float>::max();
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

/// Tests the lower bound first, and accepts min > max.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// +1 for 0.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }
bool Approximately(float a, float b);

/// Truncates. Saturates out of range, and gives 0 for not-a-number: use these in place of a cast.
int ToInt(float value);
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }
/// Halves round to even.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return ToInt(Round(value)); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
float SmoothStep(float a, float b, float t);
float MoveTowards(float current, float target, float maxStep);
/// Wraps into [0, length].
float Repeat(float t, float length);
float PingPong(float t, float length);
/// A critically damped spring that takes about `smoothTime` seconds. Keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Smooth noise, roughly within [0, 1].
float PerlinNoise(float x, float y);

// Angles are in degrees, and change the shorter way round.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxStep);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }
inline Vec3 WithZ(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
/// A zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// Whether the points are less than 0.00001 apart.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t);
Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t);
/// Turns one direction into the other while blending their lengths.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec2 Reflect(Vec2 direction, Vec2 normal);
/// Between 0 and 180 degrees; 0 when a vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Positive when `to` lies anticlockwise of `from`.
float SignedAngle(Vec2 from, Vec2 to);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);

}  // namespace engine
