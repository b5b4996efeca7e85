#pragma once

#include "engine/Engine.h"

/// Rocks its node in time with the map's music.
class Sway : public Behaviour {
 public:
  /// How far the music is into its double beat, from 0 to 1.
  static inline float GlobalSwayAlpha = 0;

  float BopAmount = 2;  ///< Degrees.

  void Enable() { isEnabled_ = true; }
  void Disable() { isEnabled_ = false; }
  void ResetSway() { SetAngle(0); }
  /// From -1 to 1.
  void SetAngle(float amount);

 protected:
  void OnFirstFrame() override;

 private:
  void LateTick() override;

  float timer_ = 0;
  float timeOffset_ = 0;  ///< Keeps neighbours a little out of step.
  bool isEnabled_ = true;
};
