#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

/// A pixel disco floor: its shader lights a random scatter of its squares in a flash colour, about twice a second.
class DiscoPixelPartyManager : public Behaviour {
 public:
  Ref<Material> material;         ///< Takes "_PixelColor", "_Seed" and "_Rate".
  AnimationCurve colorFadeCurve;  ///< The flash colour's alpha over the seconds of a flash.
  AnimationCurve rateCurve;       ///< "_Rate", the share of squares lit, over the seconds of a flash.
  List<Color> colors;             ///< Flash colours.

  static constexpr float FLASH_RATE = 0.45f;  ///< Seconds between flashes.

  float timer = 0;           ///< Seconds into the flash.
  float nextFlashTimer = 0;  ///< Seconds to the next flash.
  int seed = 0;              ///< Which squares the flash lights.
  Color currentColor;

 protected:
  void OnActivate() override;
  void Tick() override;
  void LateTick() override;

 private:
  void StartFlash();
  Ref<Renderer> TakeRenderer();

  Ref<Renderer> renderer_;
  Ref<Material> ownMaterial_;
  std::optional<uint64_t> chance_;  ///< The floor's own: its flashes are for show, and move no other draw.
};
