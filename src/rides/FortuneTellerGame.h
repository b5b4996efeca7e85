#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class MeshFader;
class TouchInputParser;
namespace engine {
class ParticleSystem;
}

/// A fortune-teller's crystal ball: a tap fades its picture out and reveals a fortune drawn by weight, with its own
/// sound, until the picture comes back. A tap during a reveal cuts it short for another fortune.
class FortuneTellerGame : public Behaviour {
 public:
  struct Fortune {
    int Weight = 1;  ///< Its chance, against the others' weights.
    Ref<MeshFader> Fader;
    PlayRandomClip FortuneSfx;
  };

  Ref<EffectObject> tapArea;
  Ref<MeshFader> defaultMesh;
  List<Fortune> fortunes;
  float revealDelay = 1;     ///< Seconds before a fortune shows, and before the picture returns.
  float revealDuration = 3;  ///< Seconds a fortune stays.
  PlayRandomClip startSound;
  Ref<ParticleSystem> revealParticle;

  Ref<TouchInputParser> touchParser;
  int totalWeight = 0;
  std::optional<int> currentFortune;  ///< The index of the fortune being revealed.

  void Tapped();
  /// An index into `fortunes`, or none when no weight is positive.
  static std::optional<int> GetFortune(const List<Fortune>& from, int total);
  Routine RevealFortune(int fortune);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
};
