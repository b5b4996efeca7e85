#pragma once

#include "engine/Engine.h"

class Container;
class Item;
class LiquidContainer;
class ShakeBehaviour;
class UntapAfterSomeTime;
namespace engine {
class ParticleSystem;
}

/// A blender whose own liquid becomes the juice of what is dropped into it: it whirrs while it mixes the colours of
/// the last few foods, and switches itself off a while after the last one.
class UltimateBlender : public Behaviour {
 public:
  Ref<ParticleSystem> insideParticleTemplate, juiceSplashTemplate;
  Ref<Container> funnelContainer;  ///< Its opening.
  Ref<Node> particleTransform;
  Ref<Item> owner;  ///< The blender item, whose liquid is the juice.
  float mixDuration = 4;

  float MixingTimer() const { return mixingTimer_; }
  Ref<ParticleSystem> Inside() const { return particleInstance_; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnGrind(Ref<ComponentContainer> container);
  void OnFilledWithLiquid() { Grind({}, true); }
  void EmptyLiquid();
  /// Whether it took an edible food, or the liquid.
  bool Grind(Ref<ComponentContainer> container, bool liquid);
  void MakeInsideParticles();
  Routine MakeJuice();

  Ref<LiquidContainer> liquidContainer_;
  Ref<ParticleSystem> particleInstance_, splashInstance_;
  List<Color> mixingColors_;
  Color juiceColor_{0, 0, 0, 0}, secondaryColor_{0, 0, 0, 0}, previousSecondaryColor_{0, 0, 0, 0},
      previousColor_{0, 0, 0, 0};
  float mixingTimer_ = 0;
  float mixingProgress_ = 0;
  List<Ref<ShakeBehaviour>> shakeBehaviours_;
  Ref<UntapAfterSomeTime> untapAfterSomeTime_;
  bool started_ = false;  ///< The first frame has run.
};
