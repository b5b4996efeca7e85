#pragma once

#include "engine/animation/AnimationCurve.h"

class ComponentContainer;
class TappableObject;

/// Turns a part to an angle along a curve while its container's switch is on, and back when it is off.
class FixedRotator2 : public Behaviour {
 public:
  float targetAngle = 0;  ///< Degrees.
  float duration = 1;     ///< Seconds.
  AnimationCurve animationCurve;
  Ref<Node> target;  ///< By default its own node.

  void StartRotating(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Subscribe();
  void SetParserBusy(bool busy) const;

  Ref<ComponentContainer> cc_;
  Ref<TappableObject> tappable_;
  float originalAngle_ = 0;
  float progress_ = 0;
  int rotationDirection_ = 0;
};
