/*
 * Declares the map's package, which holds references only and adds no methods. Two of its sounds
 * are RandomizedAudioClip, a type outside the engine namespace, so they are not interchangeable
 * with the plain clips.
 */
#pragma once

#include "frame/ResourcePackage.h"

namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine
class RandomizedAudioClip;

/// The sounds and effects of the globe map.
class ResourcePackageMap : public ResourcePackage<ResourcePackageMap> {
 public:
  Ref<RandomizedAudioClip> TapLocation;
  Ref<RandomizedAudioClip> ReleaseLocation;
  Ref<SoundClip> SelectLocation;
  Ref<SoundClip> GUIButtonBack;
  Ref<SoundClip> GUIButtonReset;
  Ref<SoundClip> EnterLocation;
  Ref<SoundClip> HomeDesignerSlotButtonPress;
  Ref<ParticleSystem> BuildingDestroyParticles;
};
