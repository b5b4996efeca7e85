/*
 * Drives size, colour and sound from one wandering noise value. Each Tick moves pseudoTime,
 * samples the noise and applies it, and does nothing while the renderer is missing or disabled.
 */
#include "rides/TVGlowSimulator.h"

#include "engine/render/MeshRenderer.h"
#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(TVGlowSimulator, ComponentContainer, scaleFluxMod, timeMod, lowPointColors, highPointColors,
         playSoundChanceMod, soundEffects);

void TVGlowSimulator::OnCreate() {
  AddParts(soundEffects);
  ComponentContainer::OnCreate();
  scaleOriginal = transform()->LocalScale();
  svgMeshInterface = GetComponent<SvgMeshInterface>();
  meshRenderer = GetComponent<MeshRenderer>();
}

void TVGlowSimulator::Tick() {
  if (!meshRenderer || !meshRenderer->IsEnabled()) return;
  // The sine is negative for half of its cycle, so pseudoTime runs back and forth through the
  // noise.
  pseudoTime += Time::Delta() * std::sin(Time::Now()) * timeMod;
  previousPreviousPerlin = previousPerlin;
  previousPerlin = perlin;
  perlin = PerlinNoise(pseudoTime, 0);
  // Noise of 0.7 with a scaleFluxMod of 1 gives 0.2, a size of 1.2 times the original.
  scaleMod = (perlin - 0.5f) * scaleFluxMod;
  // True at the bottom of a dip, as in 0.5, 0.3, 0.4, so new colours come once a dip.
  if (previousPerlin - previousPreviousPerlin < 0 && perlin - previousPerlin >= 0) PickColors();
  if (svgMeshInterface) {
    svgMeshInterface->SetColor(
        Lerp(Color(currentLowPointColor), Color(currentHighPointColor), PerlinNoise(2 * pseudoTime, 0)));
    svgMeshInterface->UpdateColors();
  }
  transform()->SetLocalScale({scaleOriginal.x * (1 + scaleMod), scaleOriginal.y * (1 + scaleMod), scaleOriginal.z});
  if (perlin > 0.5f && Random::Float(0, 1) < perlin * playSoundChanceMod) {
    soundEffects.Stop();
    soundEffects.Play();
  }
}

void TVGlowSimulator::PickColors() {
  if (lowPointColors.Count() > 0) currentLowPointColor = lowPointColors[Random::Int(0, lowPointColors.Count())];
  if (highPointColors.Count() > 0) currentHighPointColor = highPointColors[Random::Int(0, highPointColors.Count())];
}
