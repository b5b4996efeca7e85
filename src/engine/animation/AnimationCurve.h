#pragma once

#include "engine/core/Describe.h"

namespace engine {

/// A number over time, given by keys and joined by cubic arcs. Beyond its ends it keeps their values.
///
/// In content it is a list of keys. `[time, value]` joins its neighbours smoothly without overshooting them, and is
/// level at the ends; `[time, value, slope]` and `[time, value, slope in, slope out]` say more. `{linear: keys}`
/// joins the keys with straight lines, and a plain number is a constant.
class AnimationCurve {
 public:
  struct Key {
    float Time = 0;
    float Value = 0;
    float InSlope = 0;
    float OutSlope = 0;  ///< An infinite slope holds the value until the next key.

    bool operator==(const Key&) const = default;
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Key> keys);

  static AnimationCurve Constant(float value) { return {{0, value}, {1, value}}; }
  /// Both take (time, value) points in order.
  static AnimationCurve Linear(const List<Vec2>& points);
  static AnimationCurve Smooth(const List<Vec2>& points);

  /// 0 without keys.
  float Evaluate(float time) const;
  /// In order of time.
  const List<Key>& Keys() const { return keys_; }
  void AddKey(Key key);
  /// The time of the last key; 0 without keys.
  float EndTime() const { return keys_.Empty() ? 0 : keys_.Last().Time; }

  bool operator==(const AnimationCurve&) const = default;

 private:
  friend struct Codec<AnimationCurve>;

  List<Key> keys_;
};

DECLARE_CODEC(AnimationCurve);

}  // namespace engine
