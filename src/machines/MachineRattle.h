#pragma once

#include "engine/Engine.h"

/// The rattle of a running machine: every interval its shaking part jumps back to the centre and slides toward a new
/// goal a little off it, turned a little.
struct MachineRattle {
  Vec3 centre{};
  float startAng = 0;  ///< Degrees about z.
  float shakeTime = 0;
  Vec3 goalPos{};
  float goalAng = 0;

  void SetNewGoals();
  /// One frame of it on `shaken`.
  void Step(Ref<Node> shaken, float interval, float deltaTime);
  /// Puts `shaken` back at `rest` and the start angle.
  void Rest(Ref<Node> shaken, Vec3 rest) const;
};

/// A sewing needle that strokes down and up while its machine runs.
struct SewingNeedle {
  static constexpr float NEEDLE_DOWN_POSITION = -0.2f;
  static constexpr float NEEDLE_UP_POSITION = 0.1f;

  float currentNeedleLerpValue = 0;  ///< Seconds into the stroke.
  float needleFrom = 0;
  float needleTo = NEEDLE_DOWN_POSITION;

  void Step(Ref<Node> needle, float strokeTime, float deltaTime);
};
