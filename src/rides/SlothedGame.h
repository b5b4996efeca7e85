#pragma once

#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class ComponentContainer;
class DigitCounter;
class EffectObject;
namespace engine {
class ParticleSystem;
}

/// The whack game: after its countdown, sloth heads pop up one at a time for 20 seconds. A tap on a head that is up,
/// a knock with a bonking thing or food in its mouth scores, the sooner the more, and a feeding twice as much.
class SlothedGame : public Behaviour {
 public:
  float playTime = 20;  ///< Seconds.
  float upTime = 2;     ///< Seconds a head stays up, unless it is hit.
  int maxPoints = 20;
  Ref<EffectObject> startButton;
  Ref<DigitCounter> scoreCounter, timeCounter;
  List<Ref<EffectObject>> slotheds;  ///< The heads: on is up.
  List<Ref<ParticleSystem>> endingEffects;
  PlayRandomClip activateSound;
  PlaySoundLoop whileOnLoop;
  PlayRandomClip endingSound, slothedFedSound;

  float playedTime = 0;
  float timeSinceReveal = 0;
  int lastPickedHead = -1;
  bool playing = false;

  void PlayButtonPressed(bool silently, bool remotely);
  void StartGame();
  void EndGame(bool silently = false);
  Routine CountDown(float duration, float step);
  void HeadTapped();
  void HeadTapped(bool silently, bool remotely);
  void HeadFed(Ref<ComponentContainer> eaten);
  void IncreaseScore(int modifier = 1);
  void HideShowingHeads();
  Routine PickRandom();
  static float Remap(float value, float low1, float high1, float low2, float high2);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Subscribe(Ref<EffectObject> head, bool add);
};
