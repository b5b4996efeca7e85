#pragma once

#include "engine/Engine.h"

class EffectObject;
class RainbowEffect;
class SceneLamp;
class SvgMeshInterface;
class TappableObject;
class TouchInputParser;

/// Fades meshes in when its lamp or prop is switched on and out when it is switched off, deaf to taps meanwhile.
class MeshFader : public Behaviour {
 public:
  enum class Fade { None, FadeIn, FadeOut };

  List<Ref<SvgMeshInterface>> svgs;
  List<Ref<RainbowEffect>> rainbowEffects;  ///< Held still while faded out.
  float fadeSpeed = 1;                      ///< Alpha a second.
  List<Ref<TouchInputParser>> touchParsersToLock;

  // The flags are those of the switch events, and are ignored.
  void FadeIn(bool silently = false, bool remotely = false);
  void FadeOut(bool silently = false, bool remotely = false);
  void ApplyAlpha(float alpha) const;
  void SetTouchParsersBusy(bool busy) const;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void LateTick() override;
  void PauseRainbows(bool pause) const;
  /// The switch that it follows, if any.
  Ref<TappableObject> Switch() const;

  Ref<SceneLamp> sceneLamp_;
  Ref<EffectObject> effectObject_;
  Fade fadeState_ = Fade::None;
  float currentAlpha_ = 0;  ///< Never read back from the meshes.
};
