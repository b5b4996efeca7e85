#pragma once

#include "engine/Engine.h"

class EffectObject;
class LiquidSource;
class TouchInputParser;
struct VTouch;
namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

/// A fridge door's drinks tap with four buttons, one for each drink.
class FridgeDrinkDispenser : public Behaviour {
 public:
  Ref<TouchInputParser> waterButton, cyclopoButton, strawberryButton, lemonButton;
  Ref<LiquidSource> liquidSource;
  Ref<EffectObject> buttonMesh;  ///< Shows the chosen drink, a frame each.
  Ref<ParticleSystem> liquidParticles;

  /// Pours drink `index`, from 0 to 3.
  void ActivateDispenser(int index);
  void SetLiquidColor(int index);

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void PressButton1(const VTouch& touch, bool inside);
  void PressButton2(const VTouch& touch, bool inside);
  void PressButton3(const VTouch& touch, bool inside);
  void PressButton4(const VTouch& touch, bool inside);
  void OnLiquidTurnedOn(bool silently, bool remotely);
  void OnLiquidTurnedOff(bool silently, bool remotely);
  void Subscribe(bool subscribe);

  Ref<MeshRenderer> buttonRenderer_;
  bool subscribed_ = false;
};
