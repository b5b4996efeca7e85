/*
 * Splits a number into decimal digits and jumps each animator to the frame of its digit. The
 * places come from the editor check, which numbers the animators from the ones upward.
 */
#include "machines/NumberAnimationController.h"

#include <algorithm>

#include "graphics/animation/MeshAnimator.h"

DESCRIBE_ENUM(NumberAnimationController::Digits, None, Ones, Tens, Hundreds, Thousands, TensOfThousands,
              HundredsOfThousands);
DESCRIBE(NumberAnimationController::DigitAnimator, void, Digit, Animator, DigitPlace, NextDigitPlace);
DESCRIBE(NumberAnimationController, Behaviour, digitAnimators);

constexpr int kDigitPlaces = static_cast<int>(NumberAnimationController::Digits::HundredsOfThousands) + 1;

void NumberAnimationController::OnEditorValidate() {
  if (digitAnimators.Count() > kDigitPlaces) {
    Log::Error(
        "More digits were added than there was support for! Add more in NumberAnimationController if you want more!");
    return;
  }
  int32_t place = 1;
  for (int k = 0; k < digitAnimators.Count(); ++k) {
    DigitAnimator& digit = digitAnimators[k];
    digit.Digit = static_cast<Digits>(k);
    digit.DigitPlace = place;
    digit.NextDigitPlace = place * 10;
    place *= 10;
  }
}

void NumberAnimationController::Animate(int number) {
  for (const DigitAnimator& digit : digitAnimators) {
    // For 407 the tens take 407 % 100 = 7, then 7 / 10 = 0, and the hundreds 407 / 100 = 4. Places
    // above the last animator are dropped, and leading zeros are shown.
    const int rest = digit.NextDigitPlace == 0 ? number : number % digit.NextDigitPlace;
    digit.Animator->Jump(rest / std::max(1, digit.DigitPlace));
  }
}
