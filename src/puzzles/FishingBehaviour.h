#pragma once

#include "frame/RangeFloat.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class FollowAnimationBehaviour;
class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// What the fishing props share: a line that goes down, waits for a bite and comes up, answering taps, and is found
/// as it was left.
class FishingBehaviour : public ComponentContainer {
 public:
  class SerializableFishingBehaviour;
  enum class FishingState { None, Up, Down, Bite };

  static constexpr float kTapTime = 0.2f;  ///< Seconds from the pick to the release, at most.

  FishingState state = FishingState::None;
  Ref<ParticleSystem> activeParticle;  ///< A template, shown while something is on the line.
  Ref<Node> particleTransform;
  PlayRandomClip downSound, upSound;
  RangeFloat biteDelayRange;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  virtual void Tapped() {}
  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnReleased(const VTouch& touch, bool insideTouchArea);
  void SpawnParticle();
  void KillParticle();

 protected:
  Ref<FollowAnimationBehaviour> followAnimation;
  Ref<TouchInputParser> touchParser;
  float holdTime = 0;
  float biteDelay = 0;
  Ref<ParticleSystem> spawnedParticle;
};

class FishingBehaviour::SerializableFishingBehaviour : public ComponentContainer::SerializableBaseCC {
 public:
  FishingState state = FishingState::None;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
