#pragma once

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Makes the back eases overshoot by a tenth.
constexpr float kDefaultOvershoot = 1.70158f;

/// The standard easing curves: exactly 0 up to `t` = 0, and exactly 1 from `t` = 1. `overshoot` is the pull of the
/// back eases and the amplitude of the elastic ones, where anything below 1 counts as 1.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
