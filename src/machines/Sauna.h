#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;
class ExpressionSurface;
namespace engine {
class ParticleSystem;
}

/// A sauna whose heat button steps it through three heats: its thermometer rises, its steam changes, and those on
/// its benches show how warm they are.
class Sauna : public Behaviour {
 public:
  enum class SaunaHeatState { Plesant, Hot, Scorching };
  static constexpr int kHeats = 3;

  struct ParticleAtTransform {
    Ref<Node> particleTransform;
    Ref<ParticleSystem> particleSystem;  ///< A template, copied under `particleTransform`.
  };
  struct SaunaStateEffect {
    SaunaHeatState saunaHeatState = SaunaHeatState::Plesant;
    CharacterExpression characterExpression = CharacterExpression::Neutral;
    List<ParticleAtTransform> particles;
  };

  Ref<EffectObject> heatButton;
  Ref<MeshAnimator> thermometerAnimator;  ///< A frame for each heat.
  List<Ref<ExpressionSurface>> expressionSurfaces;
  List<SaunaStateEffect> saunaStateEffects;

  SaunaHeatState CurrentHeatState() const { return currentHeatState_; }
  const List<Ref<ParticleSystem>>& CurrentParticles() const { return currentParticles_; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnHeatTapped() { HeatChanged(1); }
  void HeatChanged(int step);

  SaunaHeatState currentHeatState_ = SaunaHeatState::Plesant;
  List<Ref<ParticleSystem>> currentParticles_;
};
