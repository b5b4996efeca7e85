/*
 * Recolours the listed targets each frame while isTurnedOn_ is set, by blending along Colors or,
 * with fewer than two entries, by sweeping the components r_, g_ and b_. Both paths end in
 * ApplyColor(Color), which pushes one colour to meshes, particles, liquids and lights. The flag
 * starts true and then follows the switch of an Item on the same node, if that switch is enabled.
 * Without such a switch, only outside calls to TurnOn, TurnOff and Pause change it.
 */
#include "behaviours/RainbowEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "food/LiquidSource.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "presentation/light/SceneLamp.h"

DESCRIBE(RainbowEffect, Behaviour, SVGs, ParticleSystems, LiquidSources, ItemLights, SceneLamps, Colors, Speed,
         SetLightsMeshAndSpriteColors, RandomStartColor);

Ref<TappableObject> RainbowEffect::FollowedSwitch() const {
  const Ref<Item> item = GetComponent<Item>();
  if (!item || !item->Tappable.IsEnabled()) return nullptr;
  return &item->Tappable;
}

void RainbowEffect::OnActivate() {
  if (Ref<TappableObject> tappable = FollowedSwitch()) {
    tappable->OnTurnedOn.Add(this, &RainbowEffect::TurnOn);
    tappable->OnTurnedOff.Add(this, &RainbowEffect::TurnOff);
    isTurnedOn_ = tappable->IsOn();
  }
  // The start colour is applied even when the switch is off, because Tick returns early then and
  // would not show it.
  if (RandomStartColor) {
    colorIndex_ = Random::Int(0, Colors.Count());
    ApplyColor(Colors[colorIndex_]);
  }
}

void RainbowEffect::OnDeactivate() {
  if (Ref<TappableObject> tappable = FollowedSwitch()) {
    tappable->OnTurnedOn.Remove(this, &RainbowEffect::TurnOn);
    tappable->OnTurnedOff.Remove(this, &RainbowEffect::TurnOff);
  }
}

void RainbowEffect::TurnOn(bool /*silently*/, bool /*remotely*/) { isTurnedOn_ = true; }

// White replaces the last colour, but the index, the timer and the sweep components stay, so a
// later TurnOn goes on from where the cycle stopped.
void RainbowEffect::TurnOff(bool /*silently*/, bool /*remotely*/) {
  isTurnedOn_ = false;
  ApplyColor(Color::White());
}

void RainbowEffect::Tick() {
  if (!isTurnedOn_) return;
  if (Colors.Count() >= 2) {
    StepColorList();
  } else {
    StepSweep();
  }
}

// The blend weighs by the seconds since the last step, so with the default threshold it reaches only half way.
void RainbowEffect::StepColorList() {
  tick_ += Time::Delta();
  if (tick_ >= threshold_) {
    tick_ = 0;
    colorIndex_ = (colorIndex_ + 1) % Colors.Count();
  }
  // Both indices wrap: with three colours and colorIndex_ 2, the blend goes from entry 2 to entry
  // (2 + 1) % 3 = 0.
  ApplyColor(Lerp(Colors[colorIndex_], Colors[(colorIndex_ + 1) % Colors.Count()], tick_));
}

// One component moves per frame, and the clamp lands it exactly on 0 or 255, which is what lets
// the next branch take over. From magenta at Speed 5, red falls from 255 to 0 in 51 frames, which
// leaves blue; then green rises to cyan, blue falls to green, red rises to yellow and green falls
// to red.
void RainbowEffect::StepSweep() {
  auto step = [](float& component, float change) { component = Clamp(component + change, 0, 255); };
  if (r_ > 0 && g_ <= 0) {
    step(r_, -Speed);
  } else if (r_ <= 0 && g_ < 255) {
    step(g_, Speed);
  } else if (b_ > 0 && r_ <= 0) {
    step(b_, -Speed);
  } else if (r_ < 255) {
    step(r_, Speed);
  } else if (g_ > 0) {
    step(g_, -Speed);
  }
  ApplyColor();
}

void RainbowEffect::ApplyColor() {
  color_ = Color(r_ / 255, g_ / 255, b_ / 255, 1);
  ApplyColor(color_);
}

void RainbowEffect::ApplyColor(Color color) {
  for (Ref<SvgMeshInterface> svg : SVGs) svg->SetColor(color);
  for (Ref<ParticleSystem> system : ParticleSystems) system->StartColor = ColorRange(color);
  for (Ref<LiquidSource> source : LiquidSources) source->LiquidComponent.RandomizeWithColor(color);
  auto colorLight = [&](LightSource& light) {
    light.lightColor = color;
    light.MarkDirty();  // What it lights takes the colour as it is drawn.
    // Without the flag only the light itself changes, and the sprites and meshes that belong to it
    // keep their colours.
    if (!SetLightsMeshAndSpriteColors) return;
    if (light.RasterLight) SetSpriteRendererColor(light.RasterLight, color);
    for (Ref<SpriteRenderer> sprite : light.ExtraRasterLights) SetSpriteRendererColor(sprite, color);
    for (Ref<SvgMeshInterface> mesh : light.LightingObjects) mesh->SetColor(color);
  };
  for (Ref<Item> item : ItemLights) colorLight(item->LightComponent);
  for (Ref<SceneLamp> lamp : SceneLamps) colorLight(lamp->lightSource);
}

void RainbowEffect::SetSpriteRendererColor(Ref<SpriteRenderer> sprite, Color color) {
  // Only the hue is taken over; the sprite keeps its own alpha, so a faint glow stays as faint in
  // every colour.
  sprite->Tint = Color(color.r, color.g, color.b, sprite->Tint.a);
}
