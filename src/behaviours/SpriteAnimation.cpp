#include "behaviours/SpriteAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

DESCRIBE(SpriteAnimation, Behaviour, frames, frameDuration, spriteRenderer);

void SpriteAnimation::OnFirstFrame() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
  deadline_ = Time::Now() - frameDuration;
  started_ = true;
}

// After a long frame it steps once a frame until it has caught up.
void SpriteAnimation::Tick() {
  if (!started_ || Time::Now() <= deadline_) return;
  deadline_ += frameDuration;
  index_ = (index_ + 1) % frames.Count();
  spriteRenderer->Sprite = frames[index_];
}
