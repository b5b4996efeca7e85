#pragma once

#include "engine/Engine.h"

/// Squashes and stretches its node: a pulse on a beat, a deep squash under a finger, and a spring back.
class Squash : public Behaviour {
 public:
  enum class StateEnum { Squashing, Pushed, Stopped, Recovering, Idle };

  StateEnum State = StateEnum::Squashing;
  Vec3 OriginalocalScale{1};  ///< At rest.
  Vec2 MaxAmount;             ///< Added to the scale at the height of a pulse.
  float Speed = 1;            ///< Pulses a second.

  /// Starts a pulse, unless it is pushed, recovering or stopped. A fat one is slower.
  void DoSquash(bool fatSquash = false);
  void SetPushed(bool isPushedDown) { State = isPushedDown ? StateEnum::Pushed : StateEnum::Recovering; }
  /// Heads straight for the rest scale, and stays there until `StartUpdating`.
  void StopUpdating();
  void StartUpdating();
  /// As `StopUpdating`, but finishes the motion that it is in.
  void Stop() { State = StateEnum::Stopped; }
  /// One step towards the rest scale.
  void Reset() { UpdateSquash(0); }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Advance(float speed, bool thenIdle);
  void UpdateSquash(float factor);

  bool started_ = false;
  float currentSpeed_ = 0;
  float alpha_ = 0;  ///< Progress of the present motion.
};
