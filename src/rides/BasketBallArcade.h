#pragma once

#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class ComponentContainer;
class Container;
class DigitCounter;
class EffectObject;
namespace engine {
class ParticleSystem;
}

/// The basketball machine: its start button counts down 3, 2, 1, 0, and for the 20 seconds that follow every ball
/// through the hoop scores. A ball through the hoop at any time drops into the catch below it.
class BasketBallArcade : public Behaviour {
 public:
  float playTime = 20;  ///< Seconds.
  int scorePoints = 15;
  Ref<EffectObject> startButton;
  Ref<DigitCounter> scoreCounter, timeCounter;
  Ref<Container> hoop;       ///< Hands over what it receives.
  Ref<Container> container;  ///< The catch under the hoop.
  PlayRandomClip activateSound;
  PlaySoundLoop whileOnLoop;
  PlayRandomClip endingSound, scoreSound;
  List<Ref<ParticleSystem>> endingEffects;

  float playedTime = 0;
  bool playing = false;

  void PlayButtonPressed(bool silently, bool remotely);
  void StartGame();
  void EndGame(bool silently = false);
  Routine CountDown(float duration, float step);
  void Scored(Ref<ComponentContainer> ball);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
};
