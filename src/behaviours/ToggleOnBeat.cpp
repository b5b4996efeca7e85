/*
 * Listens for beats while active and flips the node when the beat count modulo everyNthBeat equals
 * beatOffset: with 4 and 1, on counts 1, 5 and 9.
 */
#include "behaviours/ToggleOnBeat.h"

#include "frame/MathUtils.h"
#include "presentation/sound/MusicBeats.h"

DESCRIBE(ToggleOnBeat, Behaviour, music, everyNthBeat, beatOffset, toggleObject);

void ToggleOnBeat::OnActivate() {
  if (!music) music = Scenes::Find<MusicBeats>();
  if (music) music->AddListener(this);
}

void ToggleOnBeat::OnDeactivate() {
  if (music) music->RemoveListener(this);
}

void ToggleOnBeat::Beat(int beatCount) {
  if (beatOffset == Kelo::Utils::MathUtils::Modulo(beatCount, everyNthBeat)) {
    toggleObject->SetActive(!toggleObject->IsActiveSelf());
  }
}
