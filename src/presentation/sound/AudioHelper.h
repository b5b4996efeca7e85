#pragma once

#include "objects/PlaysetObject.h"
#include "presentation/sound/AudioParams.h"

/// The sounds of what happens to objects.
namespace AudioHelper {

/// Plays the object's own requests for the event or, when it has none, the default sound of its material. With
/// `startFlag`, only its loops count. A scene's first second is silent.
void PlayEventSound(Ref<Node> transform, AudioParams::SoundEvents soundEvent,
                    PlaysetObject::AudioTypeEnum objectType = PlaysetObject::AudioTypeEnum::Hard,
                    bool startFlag = false, float delay = 0);
void StopEventSound(Ref<Node> transform, AudioParams::SoundEvents soundEvent);
void StopClip(Ref<SoundClip> clip, Ref<Node> transform);
/// The oldest request that plays this clip from this emitter.
Ref<AudioParams> GetParametersForClip(Ref<SoundClip> clip, Ref<Node> transform);

}  // namespace AudioHelper
