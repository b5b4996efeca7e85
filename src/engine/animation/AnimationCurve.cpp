/*
 * Builds curves from points or content data and reads their value at a given time. Keys go in
 * through `AddKey`, which keeps `keys_` sorted by time, and the search in `Evaluate` depends on
 * that order.
 */
#include "engine/animation/AnimationCurve.h"

namespace engine {
namespace {

// Two points at the same time make a jump; its slope counts as 0, which avoids dividing by zero.
float SlopeBetween(Vec2 from, Vec2 to) { return to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x); }

/// The harmonic mean of the slopes on both sides, which never overshoots; level at a peak, a trough or an end.
float SmoothSlopeAt(const List<Vec2>& points, int index) {
  if (index == 0 || index == points.Count() - 1) return 0;
  const float before = SlopeBetween(points[index - 1], points[index]);
  const float after = SlopeBetween(points[index], points[index + 1]);
  // Slopes 1 and 3 give 2 * 3 / 4 = 1.5. Asking for equal signs also keeps the sum from being 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

List<Vec2> ReadCurvePoints(const Data& keys) {
  List<Vec2> points;
  for (const Data& key : keys.AsArray()) {
    const Data::Array& numbers = key.AsArray();
    if (numbers.size() < 2 || numbers.size() > 4) key.Fail("a key is [time, value], and up to two slopes");
    if (!points.Empty() && numbers[0].AsFloat() < points.Last().x) key.Fail("keys must be in order of time");
    points.Add({numbers[0].AsFloat(), numbers[1].AsFloat()});
  }
  return points;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(const List<Vec2>& points) {
  AnimationCurve curve;
  for (int i = 0; i < points.Count(); ++i) {
    const Vec2 before = points[std::max(i - 1, 0)], after = points[std::min(i + 1, points.Count() - 1)];
    curve.AddKey({points[i].x, points[i].y, SlopeBetween(before, points[i]), SlopeBetween(points[i], after)});
  }
  return curve;
}

AnimationCurve AnimationCurve::Smooth(const List<Vec2>& points) {
  AnimationCurve curve;
  for (int i = 0; i < points.Count(); ++i) {
    const float slope = SmoothSlopeAt(points, i);
    curve.AddKey({points[i].x, points[i].y, slope, slope});
  }
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.Empty()) return 0;
  if (time >= keys_.Last().Time) return keys_.Last().Value;
  // The negated test catches NaN too, which would otherwise reach the search below.
  if (!(time > keys_.First().Time)) return keys_.First().Value;

  // The time now lies after the first key and before the last, so `next` has a key on both sides
  // and `span` is above 0.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::Time);
  const Key &from = next[-1], &to = *next;
  if (std::isinf(from.OutSlope) || std::isinf(to.InSlope)) return from.Value;
  const float span = to.Time - from.Time;
  const float t = (time - from.Time) / span;
  const float bend = (1 - t) * from.OutSlope - t * to.InSlope;
  return LerpUnclamped(from.Value, to.Value, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

void AnimationCurve::AddKey(Key key) {
  // A key goes in after those of equal time. Two keys at one time thus make a jump, and from that
  // time on the later one counts.
  keys_.Insert(static_cast<int>(std::ranges::upper_bound(keys_, key.Time, {}, &Key::Time) - keys_.begin()), key);
}

AnimationCurve Codec<AnimationCurve>::Read(const Data& data) {
  if (data.IsNumber()) return AnimationCurve::Constant(data.AsFloat());
  if (data.IsMap()) return AnimationCurve::Linear(ReadCurvePoints(data["linear"]));

  AnimationCurve curve = AnimationCurve::Smooth(ReadCurvePoints(data));
  // The points were checked to be in order, so key `i` of the curve is still entry `i` of the
  // data. With three numbers `back()` is the third again, and both slopes are equal.
  for (int i = 0; i < curve.keys_.Count(); ++i) {
    const Data::Array& numbers = data.AsArray()[i].AsArray();
    if (numbers.size() == 2) continue;
    curve.keys_[i].InSlope = numbers[2].AsFloat();
    curve.keys_[i].OutSlope = numbers.back().AsFloat();
  }
  return curve;
}

Data Codec<AnimationCurve>::Write(const AnimationCurve& curve) {
  Data::Array keys;
  for (const auto& key : curve.Keys()) keys.emplace_back(Data::Array{key.Time, key.Value, key.InSlope, key.OutSlope});
  return keys;
}

}  // namespace engine
