#include "behaviours/RandomizedAudioClip.h"

#include "engine/audio/SoundClip.h"
#include "frame/Extensions.h"

DESCRIBE(RandomizedAudioClip, Asset, AvailableClips);

Ref<SoundClip> RandomizedAudioClip::GetClip() const { return Extensions::GetRandom(AvailableClips); }
