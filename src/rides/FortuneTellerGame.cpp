/*
 * Runs a tap-driven reveal: a tap draws an index by weight and starts a routine that swaps the
 * default mesh for that fortune and back. OnFirstFrame sums the weights that the draws rely on.
 * While currentFortune is set a reveal is under way, so a further tap stops the routine and starts
 * another; the routine's last step clears it.
 */
#include "rides/FortuneTellerGame.h"

#include "behaviours/MeshFader.h"
#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(FortuneTellerGame::Fortune, void, Weight, Fader, FortuneSfx);
DESCRIBE(FortuneTellerGame, Behaviour, tapArea, defaultMesh, fortunes, revealDelay, revealDuration, startSound,
         revealParticle);

void FortuneTellerGame::OnActivate() {
  if (!tapArea) return;
  touchParser = tapArea->touchParser;
  tapArea->StatelessTappable.OnTapped.Add(this, &FortuneTellerGame::Tapped);
}

void FortuneTellerGame::OnDeactivate() {
  if (tapArea) tapArea->StatelessTappable.OnTapped.Remove(this, &FortuneTellerGame::Tapped);
}

void FortuneTellerGame::OnFirstFrame() {
  if (defaultMesh) defaultMesh->FadeIn();
  totalWeight = 0;
  for (const Fortune& fortune : fortunes) {
    totalWeight += fortune.Weight;
    if (fortune.Fader) fortune.Fader->ApplyAlpha(0);
  }
}

namespace {

/// The fortunes' own chance: what the crystal ball shows is for show, and leaves the game's chance as it found it.
uint64_t fortuneChance = 0xf0a7e11e5;

}  // namespace

std::optional<int> FortuneTellerGame::GetFortune(const List<Fortune>& from, int total) {
  int draw = 0;
  {
    const Random::Aside aside(fortuneChance);
    draw = Random::Int(0, total);
  }
  // Walks the weights, taking each off the draw until one exceeds what is left. With weights 1, 3
  // and 2, a draw of 4 becomes 3, then 0, and picks index 2; a weight of 0 is passed over.
  for (int i = 0; i < from.Count(); ++i) {
    if (from[i].Weight > draw) return i;
    draw -= from[i].Weight;
  }
  return std::nullopt;
}

void FortuneTellerGame::Tapped() {
  if (!currentFortune) {
    currentFortune = GetFortune(fortunes, totalWeight);
    if (currentFortune) StartRoutine(RevealFortune(*currentFortune));
    return;
  }
  // The stopped routine does not reach its own fade-out, so the cut fortune's picture and sound
  // are ended here.
  StopAllRoutines();
  Fortune& cut = fortunes[*currentFortune];
  if (cut.Fader) cut.Fader->FadeOut();
  cut.FortuneSfx.Stop();
  startSound.Stop();
  // Another fortune than the one cut short; one alone is all there is to show.
  const std::optional<int> previous = currentFortune;
  int positive = 0;
  for (const Fortune& fortune : fortunes) positive += fortune.Weight > 0 ? 1 : 0;
  // With a single positive weight every redraw would give the same index and the loop would not
  // end, hence the count.
  do {
    currentFortune = GetFortune(fortunes, totalWeight);
  } while (positive > 1 && currentFortune == previous);
  if (currentFortune) StartRoutine(RevealFortune(*currentFortune));
}

Routine FortuneTellerGame::RevealFortune(int fortune) {
  if (defaultMesh) defaultMesh->FadeOut();
  startSound.Play();
  if (revealParticle) revealParticle->Play();
  co_await Seconds{revealDelay};
  Fortune& shown = fortunes[fortune];
  if (shown.Fader) shown.Fader->FadeIn();
  shown.FortuneSfx.Play();
  co_await Seconds{revealDuration};
  if (shown.Fader) shown.Fader->FadeOut();
  co_await Seconds{revealDelay};
  if (defaultMesh) defaultMesh->FadeIn();
  if (touchParser) touchParser->TouchBusy = false;
  currentFortune.reset();
}
