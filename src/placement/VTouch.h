#pragma once

#include "engine/Engine.h"
#include "engine/input/Input.h"

/// One finger in one frame, whether it comes from the touch screen, the mouse or code.
struct VTouch {
  VTouch() = default;
  explicit VTouch(const Touch& touch)
      : Position(WithZ(touch.Position)),
        RawPosition(Position),
        DeltaPosition(touch.DeltaPosition),
        DeltaTime(touch.DeltaTime),
        Phase(touch.Phase),
        TouchId(touch.FingerId) {}

  bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }

  Vec3 Position;       ///< Screen pixels, with z 0.
  Vec3 RawPosition;    ///< The same, but zero for the mouse.
  Vec2 DeltaPosition;  ///< Pixels since the previous frame.
  float DeltaTime = 0;
  TouchPhase Phase = TouchPhase::Canceled;
  int TouchId = -1;

  // The best results of the parsers' tests so far, as the finger comes down.
  float TestDistSqr = kInfinity;
  float TestHeight = kInfinity;
};
