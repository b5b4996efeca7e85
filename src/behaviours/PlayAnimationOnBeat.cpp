/*
 * Listens to the music's beats while active and plays the clip on those whose remainder matches
 * the offset.
 */
#include "behaviours/PlayAnimationOnBeat.h"

#include "engine/animation/AnimationPlayer.h"
#include "frame/MathUtils.h"
#include "presentation/sound/MusicBeats.h"

DESCRIBE(PlayAnimationOnBeat, Behaviour, music, everyNthBeat, beatOffset, animation);

void PlayAnimationOnBeat::OnActivate() {
  if (!animation) animation = GetComponent<AnimationPlayer>();
  if (!music) music = Scenes::Find<MusicBeats>();
  if (music) music->AddListener(this);
}

void PlayAnimationOnBeat::OnDeactivate() {
  if (music) music->RemoveListener(this);
}

void PlayAnimationOnBeat::Beat(int beatCount) {
  // With everyNthBeat 4 and beatOffset 1, beats 1, 5 and 9 match; an offset of 4 would never
  // match.
  if (beatOffset == Kelo::Utils::MathUtils::Modulo(beatCount, everyNthBeat)) animation->Play();
}
