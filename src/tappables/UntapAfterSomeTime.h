#pragma once

#include "frame/CountedBehaviour.h"
#include "tappables/TappableObject.h"

/// Silently puts the switch of the object on its node back, some time after it was switched.
class UntapAfterSomeTime : public CountedBehaviour {
 public:
  TappableObject::StateEnum switchToState = TappableObject::StateEnum::Off;
  float afterDelay = 0;  ///< Seconds.

  void ResetLastTimeSwitched() { lastTimeSwitched_ = Time::Now(); }
  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void Subscribe();
  void HandleToggled(bool silently, bool remotely);

  Ref<TappableObject> tappable_;
  float lastTimeSwitched_ = 0;
  bool isUpdating_ = false;
};
