#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/EventAreaBase.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class EffectObject;
namespace engine {
class ParticleSystem;
}

/// A code lock of digit wheels behind a glass door: with every wheel at its digit the door opens and the digits turn
/// green, and any wheel turned away shuts it again. A code cracker held in its area turns the wheels itself.
class CodeCrackerPuzzle : public EventAreaBase {
 public:
  List<int> codeSequence;                            ///< The right frame of each wheel.
  List<Ref<EffectObject>> buttons;                   ///< The wheels: each steps its step tappable a frame at a tap.
  Ref<MeshAnimationAsset> redNumbers, greenNumbers;  ///< The same digits, wrong and right.
  float crackStepTime = 0.3f;                        ///< Seconds between two steps of the cracker.
  Ref<EffectObject> glassDoor;                       ///< Open once its mover has moved.
  Ref<ParticleSystem> electricSparks;                ///< While the cracker works.
  PlayRandomClip startSound, stopSound;
  PlaySoundLoop loopSound;

  Routine crackRoutine;  ///< Kept after it ends, until the cracker leaves.

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;

  bool ValidateIndex(int frame, int index) const;
  bool IsCodeCracked() const;
  void NumberChanged(int frame);
  void CodeCracked();
  Routine StartCracking();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  int FrameOf(int index) const;
  void Redraw(int index, Ref<MeshAnimationAsset> digits);
  void RedrawAll(Ref<MeshAnimationAsset> digits);
  void SoundStop();
};
