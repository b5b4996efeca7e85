#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

/// The flickering glow of a television on the wall: it pulses in size and colour, with a sound now and then.
class TVGlowSimulator : public ComponentContainer {
 public:
  float scaleFluxMod = 1;  ///< Strength of the size pulse.
  float timeMod = 1;       ///< Speed of the flicker.
  List<Color32> lowPointColors, highPointColors;
  float playSoundChanceMod = 1;  ///< Of the chance of a sound in each frame.
  PlayRandomClip soundEffects;

  float PseudoTime() const { return pseudoTime; }

  void OnCreate() override;

 private:
  void Tick() override;
  void PickColors();

  Vec3 scaleOriginal{1, 1, 1};
  Ref<SvgMeshInterface> svgMeshInterface;
  Ref<MeshRenderer> meshRenderer;
  float pseudoTime = 0;
  float perlin = 0, previousPerlin = 0, previousPreviousPerlin = 0;
  float scaleMod = 0;
  Color32 currentLowPointColor{0, 0, 0, 0}, currentHighPointColor{0, 0, 0, 0};
};
