#pragma once

#include "frame/CountedBehaviour.h"

namespace engine {
class ParticleSystem;
}

/// The particle templates of liquids, and the limits of their settings. Every scene with liquid containers has one,
/// and boils and reactions run on it, whatever becomes of their containers.
class LiquidManager : public CountedBehaviour {
 public:
  struct MinMax {
    float Min = 0, Max = 0;
  };

  Ref<ParticleSystem> SmokeParticles, SmokeReaction;
  Ref<ParticleSystem> FizzParticles, FizzReaction;
  Ref<ParticleSystem> FoamParticles, FoamReaction;
  Ref<ParticleSystem> IceParticles;

  MinMax EmissionFlux{0, 60};  ///< Particles a second.
  MinMax GravityFlux{-1, 1};
  MinMax SizeFlux{0.05f, 2};
  MinMax ViziFlux{0.3f, 5};  ///< Seconds of life.

  static Ref<LiquidManager> Instance() { return instance_; }

 protected:
  void OnCreate() override { instance_ = this; }
  void OnDestroyed() override;

 private:
  static inline Ref<LiquidManager> instance_;
};
