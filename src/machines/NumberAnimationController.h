#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

/// Shows a whole number, with one animator for each decimal place.
class NumberAnimationController : public Behaviour {
 public:
  struct DigitAnimator {
    Ref<MeshAnimator> Animator;  ///< Its frames 0 to 9 are the digits.
  };

  List<DigitAnimator> digitAnimators;  ///< The ones first.

  void Animate(int number);

 protected:
  void OnEditorValidate() override;
};
