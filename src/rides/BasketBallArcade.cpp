/*
 * Runs timed rounds of a basketball game. The start button begins a countdown routine, which
 * starts the round; Tick then runs the clock down and ends it. The playing flag is true only
 * during the round itself, so balls thrown during the countdown earn nothing.
 */
#include "rides/BasketBallArcade.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Container.h"
#include "placement/TouchInputParser.h"
#include "rides/DigitCounter.h"
#include "rides/ScoreGameClock.h"
#include "tappables/EffectObject.h"

DESCRIBE(BasketBallArcade, Behaviour, playTime, scorePoints, startButton, scoreCounter, timeCounter, hoop, container,
         activateSound, whileOnLoop, endingSound, scoreSound, endingEffects);

void BasketBallArcade::OnActivate() {
  if (startButton) startButton->Tappable.OnTurnedOn.Add(this, &BasketBallArcade::PlayButtonPressed);
  if (hoop) hoop->OnRemovedAfterReceived.Add(this, &BasketBallArcade::Scored);
}

void BasketBallArcade::OnDeactivate() {
  if (startButton) startButton->Tappable.OnTurnedOn.Remove(this, &BasketBallArcade::PlayButtonPressed);
  if (hoop) hoop->OnRemovedAfterReceived.Remove(this, &BasketBallArcade::Scored);
}

// Puts the machine in its idle state, with the clock at zero and the button free, without the
// ending sound and effects.
void BasketBallArcade::OnFirstFrame() { EndGame(true); }

void BasketBallArcade::PlayButtonPressed(bool silently, bool /*remotely*/) {
  if (ScoreGameClock::BeginCountDown(playing, silently, scoreCounter, startButton))
    StartRoutine(CountDown(ScoreGameClock::kCountDown, ScoreGameClock::kCountDownStep));
}

Routine BasketBallArcade::CountDown(float duration, float step) {
  activateSound.Play();
  // ShowCountDown both updates the counter and tells whether to wait another step; the round
  // starts once it returns false.
  for (float elapsed = 0; ScoreGameClock::ShowCountDown(timeCounter, duration, elapsed, step); elapsed += step)
    co_await Seconds{step};
  StartGame();
}

void BasketBallArcade::StartGame() {
  playing = true;
  playedTime = 0;
  whileOnLoop.Play();
}

void BasketBallArcade::Tick() {
  if (!playing) return;
  // Tested before the time is added, so the round ends on the tick after playedTime has reached
  // playTime.
  if (playedTime < playTime) {
    playedTime += Time::Delta();
    if (timeCounter) timeCounter->SetCountTo(ScoreGameClock::Hundredths(playTime - playedTime));
  } else {
    EndGame();
  }
}

void BasketBallArcade::EndGame(bool silently) {
  playing = false;
  ScoreGameClock::FreeButton(startButton);
  if (timeCounter) timeCounter->SetCountTo(0);
  whileOnLoop.Stop();
  if (silently) return;
  endingSound.Play();
  for (Ref<ParticleSystem> effect : endingEffects)
    if (effect) effect->Play();
}

void BasketBallArcade::Scored(Ref<ComponentContainer> ball) {
  if (!ball) return;
  // Comes before the test of playing, so that a ball also drops into the catch between rounds.
  if (container) ball->DepthSorting.AttachToParentDepthSorter(container->transform());
  if (!playing) return;
  scoreSound.Play();
  if (scoreCounter) scoreCounter->IncreaseCountBy(scorePoints);
}
