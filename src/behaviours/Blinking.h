#pragma once

#include <optional>

#include "objects/KeloComponent.h"

class FaceAnimator;

/// The part that makes a face blink now and then.
class Blinking : public KeloComponent {
 public:
  bool Enabled = true;
  bool Active = true;  ///< Cleared while something else has the face.
  Ref<FaceAnimator> Animator;
  float MinBlinkInterval = 15, MaxBlinkInterval = 5;  ///< Seconds, in either order.
  float BlinkLength = 0.1f;                           ///< Seconds.

  void OnFirstFrame() { ScheduleBlink(); }
  void Tick(float deltaTime);
  void Blink();

 private:
  void ScheduleBlink();

  float time_ = 0;
  std::optional<uint64_t> chance_;  ///< Its own, from the face's name: one face's blinks move no other's.
};
