#pragma once

#include "engine/Engine.h"

class Item;

/// A needle that rises to its mark in a second and trembles there while its item is on, and falls back when off.
class GaugeBehaviour : public Behaviour {
 public:
  Ref<Node> GaugeTransform;
  float StartRotation = 0, TargetRotation = 0;  ///< Degrees.
  Vec2 FlickerMinMax;                           ///< The smallest and largest tremble, in degrees.

  void TurnedOn(bool silently, bool remotely);
  void TurnedOff(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;

  Ref<Item> item_;
  bool isTurnedOn_ = false;
  float timeTurnedOn_ = 0;
  float lastTimeAsTurnedOn_ = -1;  ///< Long ago: before the first switch-on the needle rests.
  float lastEulerZAsTurnedOn_ = 0;
};
