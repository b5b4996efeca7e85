/*
 * Listens to the music while active and moves one picture on at each beat whose count is a
 * multiple of `everyNthBeat`.
 */
#include "behaviours/SpriteAnimationOnBeat.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/MathUtils.h"
#include "presentation/sound/MusicBeats.h"

DESCRIBE(SpriteAnimationOnBeat, Behaviour, frames, mapMusic, everyNthBeat, spriteRenderer);

void SpriteAnimationOnBeat::OnActivate() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  if (mapMusic) mapMusic->AddListener(this);
}

void SpriteAnimationOnBeat::OnDeactivate() {
  if (mapMusic) mapMusic->RemoveListener(this);
}

void SpriteAnimationOnBeat::Beat(int beatCount) {
  if (Kelo::Utils::MathUtils::Modulo(beatCount, everyNthBeat) != 0) return;
  // Raised before use, so with 4 frames the order is 1, 2, 3, 0.
  index_ = (index_ + 1) % frames.Count();
  spriteRenderer->Sprite = frames[index_];
}
