#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/particles/ParticleRanges.h"

/// Brings the objects of a group into view one by one, each after its own random delay.
class DelayEnablingSceneObjectsActiveState : public Behaviour {
 public:
  struct ActiveStateDelayer {
    Ref<Node> TargetObject;
    FloatRange DelayRange;  ///< Seconds, either way round.
    float TimeToSetActive = 0;
  };

  List<ActiveStateDelayer> sceneObjectsToDelay;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;

  std::optional<uint64_t> chance_;  ///< The group's own: its delays are for show, and move no other draw.
};
