/*
 * Puts drags from the touch parser and moves in a hand through one speed test, and plays a random
 * clip when a move exceeds the threshold.
 */
#include "presentation/sound/PlaySoundOnMove.h"

#include "placement/TouchInputParser.h"

DESCRIBE(PlaySoundOnMove, Behaviour, touchParser, speedThreshold, sound);

void PlaySoundOnMove::OnActivate() {
  if (touchParser) touchParser->OnMove.Add(this, &PlaySoundOnMove::OnParserMove);
}

void PlaySoundOnMove::OnDeactivate() {
  if (touchParser) touchParser->OnMove.Remove(this, &PlaySoundOnMove::OnParserMove);
}

void PlaySoundOnMove::OnMove(const VTouch& touch) {
  if (Length(touch.DeltaPosition) > speedThreshold) sound.Play();
}
