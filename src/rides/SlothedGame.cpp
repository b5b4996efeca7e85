/*
 * Runs a timed round in which heads come up, score when hit and go down again. The start button
 * leads through CountDown to StartGame, and from there Tick keeps the time while PickRandom brings
 * up the heads. A hit, or a head left up for upTime, starts the next PickRandom, and EndGame stops
 * what is still waiting. Tick and IncreaseScore share timeSinceReveal, the one to take heads down
 * and the other to work out points.
 */
#include "rides/SlothedGame.h"

#include "engine/core/Errors.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Mouth.h"
#include "placement/TouchInputParser.h"
#include "rides/DigitCounter.h"
#include "rides/ScoreGameClock.h"
#include "rides/SlothedBonkArea.h"
#include "tappables/EffectObject.h"

DESCRIBE(SlothedGame, Behaviour, playTime, upTime, maxPoints, startButton, scoreCounter, timeCounter, slotheds,
         endingEffects, activateSound, whileOnLoop, endingSound, slothedFedSound);

namespace {

constexpr float kFastestReveal = 0.9f;  ///< Of the longest wait before the next head, at the end of a game.
constexpr float kFreeAfterPop = 0.15f;  ///< Seconds before a head that popped up can be tapped.

void SetBusy(Ref<EffectObject> head, bool busy) {
  if (head && head->Tappable.TouchParser) head->Tappable.TouchParser->TouchBusy = busy;
}

}  // namespace

// A head without a mouth or a knock area, or a missing start button, is a fault of the template: the error tells
// how far the wiring got.
void SlothedGame::OnActivate() {
  std::string trail = "SLOTHED ONENABLE \n";
  try {
    for (const Ref<EffectObject>& head : slotheds) {
      trail += " Setting up slotheds \n";
      Subscribe(head, true);
    }
    trail += " Setting up startbutton \n";
    startButton->Tappable.OnTurnedOn.Add(this, &SlothedGame::PlayButtonPressed);
    startButton->Tappable.TurnOff(false, false);
  } catch (...) {
    std::throw_with_nested(std::runtime_error(trail + " Something went wrong with the slothed :( \n"));
  }
}

void SlothedGame::OnDeactivate() {
  for (const Ref<EffectObject>& head : slotheds)
    if (head) Subscribe(head, false);
  if (startButton) startButton->Tappable.OnTurnedOn.Remove(this, &SlothedGame::PlayButtonPressed);
}

// Adding needs both a mouth and a knock area on the head, while removing passes over whichever is
// missing, so a head that was never fully wired can still be let go.
void SlothedGame::Subscribe(Ref<EffectObject> head, bool add) {
  const Ref<Mouth> mouth = head->GetComponentInChildren<Mouth>();
  const Ref<SlothedBonkArea> area = head->GetComponent<SlothedBonkArea>();
  // HeadTapped has two overloads, and these typed pointers pick the one that fits each event.
  void (SlothedGame::*bonked)() = &SlothedGame::HeadTapped;
  void (SlothedGame::*tapped)(bool, bool) = &SlothedGame::HeadTapped;
  if (add) {
    mouth->OnEat.Add(this, &SlothedGame::HeadFed);
    area->OnBonk.Add(this, bonked);
    // A knock arrives here too, after OnBonk, as a remote switch-off that this overload drops, so
    // it scores once.
    head->Tappable.OnTurnedOff.Add(this, tapped);
    return;
  }
  if (mouth) mouth->OnEat.Remove(this, &SlothedGame::HeadFed);
  if (area) area->OnBonk.Remove(this, bonked);
  head->Tappable.OnTurnedOff.Remove(this, tapped);
}

void SlothedGame::OnFirstFrame() {
  HideShowingHeads();
  EndGame(true);
}

void SlothedGame::PlayButtonPressed(bool silently, bool /*remotely*/) {
  if (ScoreGameClock::BeginCountDown(playing, silently, scoreCounter, startButton))
    StartRoutine(CountDown(ScoreGameClock::kCountDown, ScoreGameClock::kCountDownStep));
}

Routine SlothedGame::CountDown(float duration, float step) {
  activateSound.Play();
  for (float elapsed = 0; ScoreGameClock::ShowCountDown(timeCounter, duration, elapsed, step); elapsed += step)
    co_await Seconds{step};
  StartGame();
}

void SlothedGame::StartGame() {
  playing = true;
  playedTime = 0;
  whileOnLoop.Play();
  StartRoutine(PickRandom());
}

void SlothedGame::Tick() {
  if (!playing) return;
  if (playedTime < playTime) {
    playedTime += Time::Delta();
    if (timeCounter) timeCounter->SetCountTo(ScoreGameClock::Hundredths(playTime - playedTime));
  } else {
    // Ending sets timeSinceReveal to 0, so the rest of this tick brings up no head as long as a
    // frame is shorter than upTime.
    EndGame();
  }
  timeSinceReveal += Time::Delta();
  if (timeSinceReveal < upTime) return;
  HideShowingHeads();
  StartRoutine(PickRandom());
}

void SlothedGame::EndGame(bool silently) {
  playing = false;
  // Without this a PickRandom still in its wait would bring up a head after the game is over.
  StopAllRoutines();
  ScoreGameClock::FreeButton(startButton);
  if (timeCounter) timeCounter->SetCountTo(0);
  HideShowingHeads();
  whileOnLoop.Stop();
  if (silently) return;
  endingSound.Play();
  for (Ref<ParticleSystem> effect : endingEffects)
    if (effect) effect->Play();
}

// Heads that are down already stay down without a sound.
void SlothedGame::HideShowingHeads() {
  for (const Ref<EffectObject>& head : slotheds) {
    if (!head) continue;
    if (head->Tappable.IsOn()) head->Tappable.TurnOff(false, true);
    // Hidden heads stay closed to touches until PickRandom frees the one it has raised.
    SetBusy(head, true);
  }
  timeSinceReveal = 0;
}

Routine SlothedGame::PickRandom() {
  // The wait shrinks as the game goes on: at the start longest is 0.9, giving 0.45 to 0.9 seconds,
  // and at 10 of 20 seconds it is 0.45, giving 0.225 to 0.45.
  const float longest = 1 - (kFastestReveal * playedTime / playTime + 0.1f);
  co_await Seconds{Random::Float(longest / 2, longest)};
  if (slotheds.Empty()) co_return;
  timeSinceReveal = 0;
  int picked = Random::Int(0, slotheds.Count());
  // A repeat moves on to the next head, so with five heads a second 4 becomes 0; a lone head is
  // picked again, since 1 % 1 is 0.
  if (picked == lastPickedHead) picked = (picked + 1) % slotheds.Count();
  lastPickedHead = picked;
  const Ref<EffectObject> head = slotheds[picked];
  if (!head) co_return;
  head->Tappable.TurnOn(false, false);
  co_await Seconds{kFreeAfterPop};
  SetBusy(head, false);
}

// A knock: the area has switched the head off already.
void SlothedGame::HeadTapped() {
  IncreaseScore(1);
  StartRoutine(PickRandom());
}

// Only a child's tap counts; hiding and knocks switch heads off remotely.
void SlothedGame::HeadTapped(bool silently, bool remotely) {
  if (silently || remotely) return;
  IncreaseScore(1);
  StartRoutine(PickRandom());
}

void SlothedGame::HeadFed(Ref<ComponentContainer> /*eaten*/) {
  slothedFedSound.Play();
  IncreaseScore(2);
  StartRoutine(PickRandom());
}

void SlothedGame::IncreaseScore(int modifier) {
  // Rounding comes before the multiplying, so a feeding is worth exactly twice a tap at the same
  // moment.
  const int points = static_cast<int>(std::ceil(maxPoints - timeSinceReveal / upTime)) * modifier;
  if (points > 0 && scoreCounter) scoreCounter->IncreaseCountBy(points);
}

float SlothedGame::Remap(float value, float low1, float high1, float low2, float high2) {
  return (value - low1) * (high2 - low2) / (high1 - low1) + low2;
}
