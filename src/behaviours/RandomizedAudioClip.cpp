/*
 * Returns a random entry of AvailableClips, or null when there is none, using a chance stream
 * obtained for the asset's path on first use.
 */
#include "behaviours/RandomizedAudioClip.h"

#include "engine/audio/SoundClip.h"
#include "frame/Extensions.h"
#include "frame/ShowChance.h"

DESCRIBE(RandomizedAudioClip, Asset, AvailableClips);

Ref<SoundClip> RandomizedAudioClip::GetClip() const {
  if (AvailableClips.Empty()) return nullptr;
  if (!chance_) chance_ = ShowChance::StreamFor(ResourcePath());
  const auto aside = ShowChance::Aside(*chance_);
  return Extensions::GetRandom(AvailableClips);
}
