#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class Sun;
class TouchInputParser;
namespace engine {
class ParticleSystem;
}

/// Two halves of a moon: light both and the harvest moon rises into the sky, with particles, a glow and a rising
/// sound; put either out and it goes away again. The halves keep their own states, and the sun keeps the moon's.
class HarvestMoonPuzzle : public ComponentContainer {
 public:
  Ref<EffectObject> leftMoonPiece, rightMoonPiece;  ///< On is lit.
  Ref<TouchInputParser> leftTouch, rightTouch;
  Ref<Node> glow;  ///< Shown while the harvest moon is up.
  Ref<ParticleSystem> activationParticles;
  PlayRandomClip activatePuzzleSound;    ///< A half lit while the other is lit.
  PlayRandomClip deactivatePuzzleSound;  ///< The halves put out.
  PlayRandomClip moonRisingSound;        ///< With the glow.
  PlayRandomClip firstPuzzleTap;         ///< A half lit while the other is not.
  float moonHalvesDelay = 0.5f;          ///< Seconds before the sky changes.
  float particleDelay = 0;               ///< Seconds before the particles.
  float activationDelay = 3;             ///< Seconds after the glow before taps count again.
  float litUpDelay = 0.25f;              ///< Seconds between the particles and the glow.

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

  void TapLeftMoonPiece(const VTouch& touch, bool inside);
  void TapRightMoonPiece(const VTouch& touch, bool inside);
  void TryToggleHarvestMoon(bool leftOn, bool rightOn);
  void OnChangeHarvestMoonState(bool isActivated);
  bool EffectIsPlaying() const { return effectIsPlaying; }

 private:
  void TapMoonPiece(Ref<EffectObject> tapped, Ref<EffectObject> other);
  void SetTouchBusy(bool busy);
  Routine DelayedOnStateForPuzzle(bool toggleMoon);

  Ref<Sun> sun;
  bool effectIsPlaying = false;
};
