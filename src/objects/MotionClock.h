#pragma once

/// Times a motion that takes one step in each frame.
class MotionClock {
 public:
  explicit MotionClock(float duration, float elapsed = 0) : duration_(duration), elapsed_(elapsed) {}
  /// One that needs only a single step while the loading screen hides the scene.
  static MotionClock HurriedByFade(float duration);

  bool IsRunning() const { return elapsed_ < duration_; }
  /// Moves on by a frame, and gives the share of the motion that is done.
  float Step();
  /// Makes the next step the last.
  void Hurry();

 private:
  float duration_, elapsed_;
};
