#pragma once

#include "machines/MachineRattle.h"

class EffectObject;
class TappableObject;

/// The rattle and needle of a sewing machine made of a general tappable prop, following that prop's switch.
class SewingMachineHD : public Behaviour {
 public:
  Ref<EffectObject> effectObject;
  Ref<Node> ShakeTransform;
  Ref<Node> Needle;
  float NeedleMovementTime = 0;  ///< Seconds of one stroke.

  bool IsShaking() const { return shaking; }
  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void SetNewGoals() { rattle.SetNewGoals(); }

  TappableObject* tappable = nullptr;
  bool shaking = false;
  MachineRattle rattle;
  Vec3 startPosition{};
  SewingNeedle needle;
};
