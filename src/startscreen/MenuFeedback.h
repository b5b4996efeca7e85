#pragma once

#include "engine/Engine.h"

namespace engine {
class SoundClip;
}
class Squash;

/// What every button of the menus does under a finger: it squashes deep while held and springs back, with the shared
/// button sound.
namespace MenuFeedback {

/// The squash's maximum amount while a finger holds the button.
inline constexpr Vec2 kPushedMaxAmount{0.025f, 0.025f};

void Push(Squash& squash);
/// Back to the pulse it had, `originalMax`.
void Release(Squash& squash, Vec2 originalMax);
/// A 2D sound at full volume, once, unless the sound is muted.
void PlayClip(Ref<SoundClip> clip);
/// The shared button clip of the scene's resource package.
void PlayButtonClip();

}  // namespace MenuFeedback
