#pragma once

#include "frame/CountedBehaviour.h"

class ComponentContainer;
class TappableObject;

/// Rattles a part of a prop while the prop's switch is on.
class VibrateWhenTapped : public CountedBehaviour {
 public:
  struct AngleAndDisplacement {
    float Angle = 0;
    Vec2 Displacement;
  };

  Ref<ComponentContainer> mainCC;     ///< Its one switch starts and stops the rattle.
  float vibrationFrequency = 0;       ///< Changes of direction per second.
  float vibrationAmplitudeAngle = 0;  ///< Degrees at full deflection.
  Vec2 displacementAmplitude;         ///< Offset at full deflection.

  void HandleTurnedOn(bool silently, bool remotely);
  void HandleTurnedOff(bool silently, bool remotely);
  void SetPositionAndRotation(AngleAndDisplacement values);
  static AngleAndDisplacement Vibrate(float frequency);
  /// Holds for a whole period and flips its sign from one period to the next.
  static float RandomWithAlternatingSign(float elapsed, float frequency);
  void ManagedTick() override;

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  Vec2 initialLocalPos_;
  Ref<TappableObject> tappableComponent_;
};
