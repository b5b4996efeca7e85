#pragma once

#include "frame/RangeFloat.h"
#include "placement/DirectionX.h"
#include "presentation/sound/PlayRandomClip.h"

class Item;

/// A Newton's cradle: a tap sets its outer balls swinging in turn, each swing a little lower, with a click that is
/// louder and lower the wider it swings; another tap stops it.
class NewtonsCradle : public Behaviour {
 public:
  float maxAngle = 45;          ///< Degrees of the first swing.
  float swingTime = 0.25f;      ///< Seconds out, and as many back.
  float lowestSwingAngle = 10;  ///< Degrees; it stops at or below this.
  float hangTime = 0.25f;       ///< Seconds at the top of a swing.
  DirectionX startDirection = DirectionX::Left;
  Ref<Node> leftBall, rightBall;
  PlayRandomClip sound;  ///< The click.
  RangeFloat soundVolumeRange, soundPitchRange;
  Ref<Item> item;  ///< Its taps; by default the one on this node.

  DirectionX SwingState() const { return swingState; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTap();
  Routine SwingUntilDone();
  Routine Swing(Ref<Node> ball, float from, float to, float time, bool upwards);
  void Click();

  DirectionX swingState = DirectionX::None;
  float currentMaxAngle = 0, currentSwingTime = 0;
  bool shouldStop = false;
};
