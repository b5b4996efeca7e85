/*
 * Finds and plays the sound for something that happens to an object, and stops it again. An event
 * first tries the object's own requests; only a pickup or a drop falls back to a stock clip,
 * picked by water, then by character, then by material. The stopping functions search
 * AudioParams::AllActiveParams, so they reach just the requests that are listed there.
 */
#include "presentation/sound/AudioHelper.h"

#include "characters/Character.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ResourcePackageWater.h"
#include "presentation/sound/AudioManager.h"

namespace AudioHelper {
namespace {

using AudioType = PlaysetObject::AudioTypeEnum;

constexpr float kSilenceAfterSceneLoad = 1;  ///< Seconds in which restored objects settle unheard.
constexpr float kDefaultEventVolume = 0.4f;

Ref<SoundClip> ClipInWater(const PlaysetObject& object, AudioType type, bool pickUp) {
  const auto water = ResourcePackageWater::Instance();
  if (!water) return {};
  if (pickUp) return object.ShouldIFloat() ? water->PickUpFromWater : water->PickUpFromWaterBottom;
  return type == AudioType::Light || type == AudioType::Soft ? water->DropInWaterLight : water->DropInWaterHard;
}

// In water the material None is silent and a character sounds like any other object. On land a
// dropped character gets its own sound whatever its type, and just GlassLike tells putting down
// from picking up.
Ref<SoundClip> DefaultClip(Ref<Node> transform, AudioType type, bool pickUp) {
  const auto object = transform->GetComponent<PlaysetObject>();
  if (object && object->IsInWater()) return type == AudioType::None ? nullptr : ClipInWater(*object, type, pickUp);

  const auto general = ResourcePackageGeneral::Instance();
  if (!general) return {};
  if (!pickUp && object.Is<Character>()) return general->Sfx_CharacterDrop;
  switch (type) {
    case AudioType::Hard: return general->Sfx_PickUpHard;
    case AudioType::Light: return general->Sfx_PickUpLight;
    case AudioType::Wet: return general->Sfx_PickUpWet;
    case AudioType::Soft: return general->Sfx_PickUpSoft;
    case AudioType::GlassLike: return pickUp ? general->Sfx_PickUpGlassLike : general->Sfx_PutDownGlassLike;
    default: return {};
  }
}

/// Returns whether any was played.
bool PlayOwnRequests(Ref<Node> transform, AudioParams::SoundEvents soundEvent, bool onlyLoops, float delay) {
  bool played = false;
  for (const auto request : transform->GetComponents<AudioParams>()) {
    // A loop that is already sounding is skipped, so a repeated event does not restart it. A
    // one-shot is skipped when only loops are wanted.
    if (request->SoundEvent != soundEvent || (request->Loop ? request->IsPlaying() : onlyLoops)) continue;
    request->Delay = delay;
    AudioManager::Play(request);
    played = true;
  }
  return played;
}

}  // namespace

void PlayEventSound(Ref<Node> transform, AudioParams::SoundEvents soundEvent, AudioType objectType, bool startFlag,
                    float delay) {
  if (!App::IsPlaying() || Time::SinceSceneLoad() < kSilenceAfterSceneLoad) return;
  if (PlayOwnRequests(transform, soundEvent, startFlag, delay)) return;

  const bool pickUp = soundEvent == AudioParams::SoundEvents::Pickup;
  // Other events, such as Tap, have no stock sound.
  if (!pickUp && soundEvent != AudioParams::SoundEvents::DropDown) return;
  const Ref<SoundClip> clip = DefaultClip(transform, objectType, pickUp);
  if (!clip) return;
  const auto request = AudioParams::Create(clip, transform, kDefaultEventVolume);
  request->Unload = false;
  request->Delay = delay;
  request->SoundEvent = soundEvent;
  AudioManager::Play(request);
}

void StopEventSound(Ref<Node> transform, AudioParams::SoundEvents soundEvent) {
  // Stop takes the request out of AllActiveParams, so the loop walks a copy.
  for (const auto request : AudioParams::AllActiveParams.Copy()) {
    if (request && request->Emitter == transform && request->SoundEvent == soundEvent) AudioManager::Stop(request);
  }
}

// Stops at most one request, the oldest match; without a match, the manager ignores the null
// result.
void StopClip(Ref<SoundClip> clip, Ref<Node> transform) { AudioManager::Stop(GetParametersForClip(clip, transform)); }

Ref<AudioParams> GetParametersForClip(Ref<SoundClip> clip, Ref<Node> transform) {
  if (!transform) return {};
  for (const auto request : AudioParams::AllActiveParams) {
    if (request && request->clip == clip && request->Emitter == transform) return request;
  }
  return {};
}

}  // namespace AudioHelper
