#pragma once

#include <limits>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/AudioParameters.h"

class TouchInputParser;
struct VTouch;
namespace engine {
class ParticleSystem;
}

/// A feeder with three buttons, each of which puffs its own food into the tank.
class FishFoodDispenser : public Behaviour {
 public:
  static constexpr float PARTICLE_COOLDOWN = 0.5f;  ///< Seconds between puffs.

  Ref<TouchInputParser> starButton, flowerButton, moonButton;
  Ref<ParticleSystem> starParticles, flowerParticles, moonParticles;
  AnimationCurve pushAnimationX, pushAnimationY;  ///< The scale of `pushAnimationTransform` over a push.
  Ref<Node> pushAnimationTransform;
  AudioParameters pushSound;

  void PushParticles(Ref<ParticleSystem> particles);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void PushStar(const VTouch&, bool) { PushParticles(starParticles); }
  void PushFlower(const VTouch&, bool) { PushParticles(flowerParticles); }
  void PushMoon(const VTouch&, bool) { PushParticles(moonParticles); }

  float lastPlayTime_ = -1;
  float animationTimer_ = std::numeric_limits<float>::max();  ///< No push has run yet.
};
