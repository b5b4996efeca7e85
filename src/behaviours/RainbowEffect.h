#pragma once

#include "engine/Engine.h"

class Item;
class LiquidSource;
class SceneLamp;
class SvgMeshInterface;
class TappableObject;
namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

/// Cycles meshes, particles, liquids and lights through colours while it is on.
class RainbowEffect : public Behaviour {
 public:
  List<Ref<SvgMeshInterface>> SVGs;
  List<Ref<ParticleSystem>> ParticleSystems;
  List<Ref<LiquidSource>> LiquidSources;
  List<Ref<Item>> ItemLights;
  List<Ref<SceneLamp>> SceneLamps;
  List<Color> Colors;  ///< With fewer than two, a built-in sweep runs.
  float Speed = 5;     ///< Of the sweep, in 0..255 units a frame.
  bool SetLightsMeshAndSpriteColors = true;
  bool RandomStartColor = false;

  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);
  /// Holds the colours where they are, or lets them run on.
  void Pause(bool pause) { isTurnedOn_ = !pause; }
  bool IsTurnedOn() const { return isTurnedOn_; }
  void ApplyColor(Color color);
  /// The sweep's present colour.
  void ApplyColor();
  static void SetSpriteRendererColor(Ref<SpriteRenderer> sprite, Color color);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void StepColorList();
  void StepSweep();
  Ref<TappableObject> FollowedSwitch() const;

  float r_ = 255, g_ = 0, b_ = 255;  ///< The sweep, from magenta.
  float tick_ = 0;                   ///< Seconds since the last step of the list.
  int colorIndex_ = 0;
  float threshold_ = 0.5f;  ///< Seconds for each entry of the list.
  bool isTurnedOn_ = true;
  Color color_;
};
