#pragma once

#include "behaviours/TimeUtils.h"
#include "frame/CountedBehaviour.h"

class Squash;
class TouchInputParser;
struct VTouch;

/// A button that pulses now and then to be noticed, until it is tapped.
class SquashButton : public CountedBehaviour {
 public:
  Ref<TouchInputParser> touchParser;
  Ref<Squash> squash;
  TimeUtils::TimerStruct squashTimer;  ///< A pulse at each tick.

  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;

  float beginTouchTime_ = 0;  ///< Game time of the last press.
};
