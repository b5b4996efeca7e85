#include "machines/NumberAnimationController.h"

#include "graphics/animation/MeshAnimator.h"

DESCRIBE(NumberAnimationController::DigitAnimator, void, Animator);
DESCRIBE(NumberAnimationController, Behaviour, digitAnimators);

constexpr int kMostDigitPlaces = 6;

void NumberAnimationController::OnEditorValidate() {
  if (digitAnimators.Count() <= kMostDigitPlaces) return;
  Log::Error(
      "More digits were added than there was support for! Add more in NumberAnimationController if you want more!");
}

void NumberAnimationController::Animate(int number) {
  for (const DigitAnimator& digit : digitAnimators) {
    digit.Animator->Jump(number % 10);
    number /= 10;
  }
}
