/*
 * Drives the material of a flashing floor with a colour, a seed and a rate. StartFlash picks a new
 * seed and colour, Tick counts down to the next flash, and LateTick evaluates both curves at the
 * flash's age and hands the results to the renderer.
 */
#include "machines/DiscoPixelPartyManager.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/ShowChance.h"

DESCRIBE(DiscoPixelPartyManager, Behaviour, material, colorFadeCurve, rateCurve, colors);

namespace {

const PropertyId kPixelColor("_PixelColor");
const PropertyId kSeed("_Seed");
const PropertyId kRate("_Rate");
constexpr int kSeeds = 1000;

}  // namespace

void DiscoPixelPartyManager::OnActivate() { StartFlash(); }

void DiscoPixelPartyManager::StartFlash() {
  timer = 0;
  nextFlashTimer = FLASH_RATE;
  if (!chance_) chance_ = ShowChance::StreamFor(node()->Path());
  // Held until the method returns, so that both draws below come from the floor's own stream.
  const auto aside = ShowChance::Aside(*chance_);
  seed = Random::Int(0, kSeeds);
  currentColor = colors.Empty() ? Color() : colors[Random::Int(0, colors.Count())];
}

void DiscoPixelPartyManager::Tick() {
  // With ticks of 0.1 seconds, 0.45 falls to -0.05 on the fifth tick, and the sixth starts the
  // next flash.
  if (nextFlashTimer < 0) {
    StartFlash();
  } else {
    nextFlashTimer -= Time::Delta();
  }
}

/// The renderer on the floor's own node, with its own copy of the disco material, which it keeps even when its drawing
/// puts its own materials back.
Ref<Renderer> DiscoPixelPartyManager::TakeRenderer() {
  if (!renderer_) renderer_ = GetComponent<Renderer>();
  if (!renderer_) renderer_ = node()->AddComponent<MeshRenderer>();
  if (material && !ownMaterial_) ownMaterial_ = material->Copy();
  if (ownMaterial_ && renderer_->SharedMaterial() != ownMaterial_) renderer_->SetSharedMaterial(ownMaterial_);
  return renderer_;
}

void DiscoPixelPartyManager::LateTick() {
  Ref<Renderer> renderer = TakeRenderer();
  timer += Time::Delta();
  Color flash = currentColor;
  // Replaces the alpha of the chosen colour, so alphas set in the colors list have no effect.
  flash.a = colorFadeCurve.Evaluate(timer);
  renderer->Properties.SetColor(kPixelColor, flash);
  renderer->Properties.SetFloat(kSeed, static_cast<float>(seed));
  renderer->Properties.SetFloat(kRate, rateCurve.Evaluate(timer));
}
