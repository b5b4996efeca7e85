#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Shows a whole number, with one animator for each decimal place.
class NumberAnimationController : public Behaviour {
 public:
  enum class Digits { None = -1, Ones, Tens, Hundreds, Thousands, TensOfThousands, HundredsOfThousands };

  struct DigitAnimator {
    Digits Digit = Digits::None;
    Ref<MeshAnimator> Animator;   ///< Its frames 0 to 9 are the digits.
    int32_t DigitPlace = -1;      ///< The value of one step of this digit: 1, 10, 100...
    int32_t NextDigitPlace = -1;  ///< The place above it; 0 leaves the whole number to this digit.
  };

  List<DigitAnimator> digitAnimators;  ///< The ones first.

  void Animate(int number);
  /// Gives each animator its place, the ones first, as long as there are places enough.
  void OnEditorValidate() override;
};
