/*
 * Computes easing curves from one "in" formula per family. `Eased` handles the ends and splits an
 * ease into its family and variant, and `EaseIn` supplies the curve that is then used as it is,
 * mirrored or joined from two halves.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Describe.h"

namespace engine {
namespace {

float ElasticIn(float t, float amplitude, float period) {
  amplitude = std::max(amplitude, 1.0f);
  // The phase makes the curve end at 1: at `t` = 1 the sine is -1 / `amplitude`. An amplitude
  // below 1 would be outside the range of `asin`.
  const float phase = std::asin(1 / amplitude);
  return -amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * kPi / period - phase);
}

float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  // Parabolas that meet at height 1. At `t` = 1 / 2.75 the first gives 1, and the second 0.25 +
  // 0.75 = 1.
  const auto arc = [&](float middle, float lowest) { return std::pow(t * kSpan - middle, 2.0f) + lowest; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

/// The other two eases of each family are this curve mirrored, and the two joined.
float EaseIn(Ease family, float t, float overshoot, bool joined) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: return ElasticIn(t, overshoot, joined ? 0.45f : 0.3f);
    case Ease::InBack: return t * t * (t + (t - 1) * overshoot * (joined ? 1.525f : 1));
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    default: return t;
  }
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Relies on the order of the enum: after `Linear`, each family is In, Out, InOut. `OutCubic` is
  // 8, so the variant is 7 % 3 = 1 and the family is 7, `InCubic`.
  const int variant = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(family, t, overshoot, false);
  if (variant == 1) return 1 - EaseIn(family, 1 - t, overshoot, false);
  // Each half runs at double speed and half height. `InOutQuad` at 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot, true) / 2;
}

DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

}  // namespace engine
