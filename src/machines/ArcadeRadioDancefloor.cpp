/*
 * Picks the setting that belongs to the radio's song, and on each beat fades all tiles out and one
 * or two random ones in. Taps on the radio change the setting; Tick does the rest.
 */
#include "machines/ArcadeRadioDancefloor.h"

#include "behaviours/MeshFader.h"
#include "objects/Item.h"

DESCRIBE(ArcadeRadioDancefloor::DanceFloorSetting, void, Tempo, TwoTilesChance);
DESCRIBE(ArcadeRadioDancefloor, Behaviour, radio, settings, tiles);

void ArcadeRadioDancefloor::OnActivate() {
  if (radio) radio->StepTappable.OnTapped.Add(this, &ArcadeRadioDancefloor::SwitchedSong);
  if (!settings.Empty()) setting = settings.First();
}

void ArcadeRadioDancefloor::OnDeactivate() {
  if (radio) radio->StepTappable.OnTapped.Remove(this, &ArcadeRadioDancefloor::SwitchedSong);
}

// A radio that a save put back on a song plays that song, and the floor dances to it.
void ArcadeRadioDancefloor::OnFirstFrame() {
  if (radio) SwitchedSong();
}

void ArcadeRadioDancefloor::SwitchedSong() {
  const int song = radio->StepTappable.CurrentFrame;
  // A song without a setting keeps the previous one.
  if (song >= 0 && song < settings.Count()) setting = settings[song];
}

void ArcadeRadioDancefloor::Tick() {
  if (setting.Tempo <= 0) {
    for (const Ref<MeshFader>& tile : tiles) tile->FadeOut();
    return;
  }
  timePassed += Time::Delta();
  if (timePassed < setting.Tempo) return;
  // Time beyond the beat is dropped, so a long frame gives one change, not several.
  timePassed = 0;
  for (const Ref<MeshFader>& tile : tiles) tile->FadeOut();
  LightNextTiles();
}

void ArcadeRadioDancefloor::LightNextTiles() {
  if (tiles.Empty()) return;
  const bool two = Random::Float(0, 1) <= setting.TwoTilesChance;
  const int first = Random::Int(0, tiles.Count());
  tiles[first]->FadeIn();
  if (!two) return;
  int second = Random::Int(0, tiles.Count());
  // Moves a repeated pick on to the next tile, wrapping at the end: of 5 tiles, 4 becomes 0.
  if (second == first) second = (second + 1) % tiles.Count();
  tiles[second]->FadeIn();
}
