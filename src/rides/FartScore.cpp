/*
 * Adds a random score to a counter for each fart of a character seated on the toilet. Attaching
 * subscribes Farted to the sitter's OnFart and detaching removes it; other objects put on the
 * toilet fail the cast and are ignored.
 */
#include "rides/FartScore.h"

#include "characters/Character.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "rides/DigitCounter.h"

DESCRIBE(FartScore, Behaviour, toilet, flushButton, scoreMax, scoreCounter, scoreSound, resetSound);

void FartScore::OnActivate() {
  if (toilet) {
    toilet->OnAttachPost.Add(this, &FartScore::CharacterOnToilet);
    toilet->OnDetachPost.Add(this, &FartScore::CharacterLeftToilet);
  }
  if (flushButton) flushButton->StatelessTappable.OnTapped.Add(this, &FartScore::ResetScore);
}

void FartScore::OnDeactivate() {
  if (toilet) {
    toilet->OnAttachPost.Remove(this, &FartScore::CharacterOnToilet);
    toilet->OnDetachPost.Remove(this, &FartScore::CharacterLeftToilet);
  }
  if (flushButton) flushButton->StatelessTappable.OnTapped.Remove(this, &FartScore::ResetScore);
}

void FartScore::CharacterOnToilet(Ref<ComponentContainer> attached) {
  if (const Ref<Character> sitter = attached.As<Character>()) sitter->OnFart.Add(this, &FartScore::Farted);
}

void FartScore::CharacterLeftToilet(Ref<ComponentContainer> detached) {
  if (const Ref<Character> sitter = detached.As<Character>()) sitter->OnFart.Remove(this, &FartScore::Farted);
}

void FartScore::Farted() {
  // The toilet's own chance, started from the seed: how much a fart counts, and how it sounds, leave the game's chance
  // as they found it.
  static uint64_t chance = Random::StreamFor(0xfa27);
  const Random::Aside aside(chance);
  // With scoreMax 3 a fart adds 0, 1 or 2, so it may leave the count as it was. At 0 or less there
  // is no range to draw from, and the sound plays without points.
  const int points = scoreMax > 0 ? Random::Int(0, scoreMax) : 0;
  scoreSound.Play();
  if (scoreCounter) scoreCounter->IncreaseCountBy(points);
}

void FartScore::ResetScore() {
  if (!scoreCounter) return;
  // The count is read before it is cleared, so a flush at zero plays no sound.
  if (scoreCounter->GetCurrentCount() > 0) resetSound.Play();
  scoreCounter->SetCountTo(0);
}
