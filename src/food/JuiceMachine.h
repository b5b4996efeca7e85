#pragma once

#include "objects/ComponentContainer.h"

class Container;
class Item;
class LiquidHolderSimple;
class LiquidSource;
class ShakeBehaviour;
namespace engine {
class ParticleSystem;
}

/// Presses the food dropped in its funnel, or the liquid poured into it, into juice of the food's colour, mixed with
/// the last few that came within a mix, and serves it from its tap a serving at each turn, until it is used up.
class JuiceMachine : public ComponentContainer {
 public:
  class SerializableJuiceMachine;

  Ref<ParticleSystem> insideParticleTemplate;  ///< The juice swirling inside.
  Ref<ParticleSystem> juiceSplashTemplate;     ///< At the funnel while mixing.
  Ref<ParticleSystem> tapSparklesTemplate;     ///< At the tap as a juice starts.
  Ref<Container> funnelContainer;
  Ref<ShakeBehaviour> shakeBehaviour;
  Ref<LiquidSource> liquidSource;  ///< The tap.
  Ref<Node> particleTransform;     ///< Its local y shows the level.
  Ref<Node> sparkleTransform;
  Ref<LiquidHolderSimple> liquidHolder;  ///< Takes what is poured in.
  float mixDuration = 4;                 ///< Seconds, restarted by every input.
  int fullJuiceAmount = 5;               ///< Servings a fill gives.
  float juiceLevelMultiplier = 1;

  Color juiceColor{0, 0, 0, 0};  ///< Clear until it first made juice.
  int amountOfJuiceLeft = 0;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// One input: a food from the funnel, or the liquid in the machine's holder.
  void Grind(Ref<ComponentContainer> container, bool liquid = false);
  float MixingTimer() const { return mixingTimer_; }
  Ref<ParticleSystem> Inside() const { return particleInstance_; }

 protected:
  void Tick() override;

 private:
  void OnGrind(Ref<ComponentContainer> container) { Grind(container); }
  void OnFilledWithLiquid() { Grind({}, true); }
  void DecreaseJuiceLevel(bool silently, bool remotely);
  void ListenToTap(bool listen);
  void MakeInsideParticles();
  Routine MakeJuice();

  Ref<ParticleSystem> pourParticles_;  ///< The stream from the tap.
  Ref<ParticleSystem> particleInstance_, splashInstance_;
  List<Color> mixingColors_;
  Color secondaryColor_{0, 0, 0, 0}, previousSecondaryColor_{0, 0, 0, 0}, previousColor_{0, 0, 0, 0};
  float mixingTimer_ = 0;
  float mixingProgress_ = 0;
  Vec3 juiceTargetPosition_;
  bool started_ = false;  ///< The first frame has run.
};

class JuiceMachine::SerializableJuiceMachine : public ComponentContainer::SerializableBaseCC {
 public:
  Color juiceColor{0, 0, 0, 0};
  int amountOfJuiceLeft = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
