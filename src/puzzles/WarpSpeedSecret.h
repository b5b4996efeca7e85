#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"
#include "tappables/TappableObject.h"

class EffectObject;
class ScenographyLayerController;
class SvgMeshInterface;
namespace engine {
class ParticleSystem;
}

/// Levers that, all pulled the right way, send the room into warp speed: stars stream past over a black sky, with a
/// rushing sound, until a lever is pulled back or the backdrop is changed.
class WarpSpeedSecret : public Behaviour {
 public:
  static constexpr float kLoopDelay = 1.614f;  ///< Seconds: the start sound's rush, before the loop takes over.

  List<Ref<EffectObject>> levers;
  List<TappableObject::StateEnum> correctStates;  ///< By lever.
  Ref<ParticleSystem> starFieldParticles;
  List<Ref<EffectObject>> scenographyButtons;  ///< Their stateless tappables.
  Ref<SvgMeshInterface> blackBackground;
  Ref<ScenographyLayerController> layerController;  ///< None where the room has one backdrop only.
  int activeIndex = 5;                              ///< The backdrop on which a warp left on is shown again.
  PlayRandomClip startSound, loopSound, stopSound;
  float fadeTime = 0.25f;  ///< Seconds.

  bool lastStateWasOn = false;

  void PullLever(bool silently, bool remotely);
  void CallChangeBackground();
  Routine ChangeBackground(bool fadeOut);
  Routine PlayLoopDelayed();

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  bool AllLeversRight() const;
  void SetBackdropAlpha(float alpha);
};
