/*
 * Builds sound requests and finds their clips. Create and CreateFromParameters both go through
 * CreateForEmitter, CreateCopy starts from an existing request, and all of them add a Temp
 * component to the emitter's node or, without an emitter, preferably to the manager's. Making a
 * request plays nothing: AudioManager does that, gives it a source and lists it in
 * AllActiveParams, which a destroyed request leaves by itself.
 */
#include "presentation/sound/AudioParams.h"

#include "engine/render/Camera.h"
#include "frame/Intro.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(AudioParams, Behaviour, clip, AudioClipPath, SoundEvent, Force2D, Loop, Importance, Volume, Pitch,
         PitchVariation, Delay, MaxDistance, MinDistance, Priority, Pan, DopplerLevel, Spread, SpatialBlend, Category,
         Temp, Unload);
DESCRIBE_ENUM(AudioParams::SoundEvents, Pickup, DropDown, Tap, ToggleOn, ToggleOff, ToggleOnOff, Custom);
DESCRIBE_ENUM(AudioParams::AudioImportance, None, Low, High);

namespace {

bool MayLoadClipByPath(AudioParams::AudioImportance importance) {
  return !Intro::IsLowEndDevice || importance == AudioParams::AudioImportance::High;
}

Ref<SoundClip> LoadClipOrThrow(const std::string& path, const char* complaint) {
  const auto clip = Assets::Load<SoundClip>(path);
  if (!clip) throw ContentError(complaint + path);
  return clip;
}

/// On the emitter or, without one, on the manager and sounding from the camera.
Ref<AudioParams> AttachTempRequest(Ref<Node> emitter) {
  const Ref<Node> camera = emitter || !Camera::Main() ? nullptr : Camera::Main()->node();
  const Ref<Node> host = emitter ? emitter : AudioManager::Instance() ? AudioManager::Instance()->node() : camera;
  if (!host) return {};
  const auto request = host->AddComponent<AudioParams>();
  // OnCreate makes the host the emitter, which would be the manager's node for a request without
  // one, so it is replaced here. Without a camera too, Emitter is null and AudioManager uses a
  // flat source.
  request->Emitter = emitter ? emitter : camera;
  request->Temp = true;
  return request;
}

/// Between any two of `AudioParams` and `AudioParameters`.
void CopyPlaybackSettings(const auto& from, auto& to) {
  // Priority, Importance, SpatialBlend, SoundEvent and the clip are not copied here; the callers
  // set those they need.
  to.Volume = from.Volume;
  to.Force2D = from.Force2D;
  to.Loop = from.Loop;
  to.Delay = from.Delay;
  to.Pitch = from.Pitch;
  to.PitchVariation = from.PitchVariation;
  to.Pan = from.Pan;
  to.MaxDistance = from.MaxDistance;
  to.MinDistance = from.MinDistance;
  to.DopplerLevel = from.DopplerLevel;
  to.Spread = from.Spread;
  to.Category = from.Category;
}

}  // namespace

Ref<AudioParams> AudioParams::Create(Ref<SoundClip> clip, Ref<Node> emitter, float volume, bool force2D, bool loop,
                                     float delay, float pitch, Vec2 pitchVariations, float maxDistance,
                                     float minDistance, float pan, float dopplerLevel, float spread,
                                     std::string category, std::string path, AudioImportance importance) {
  const auto request = CreateForEmitter(emitter, {.Clip = clip,
                                                  .AudioClipPath = std::move(path),
                                                  .Force2D = force2D,
                                                  .Loop = loop,
                                                  .Importance = importance,
                                                  .Volume = volume,
                                                  .Pitch = pitch,
                                                  .PitchVariation = pitchVariations,
                                                  .Delay = delay,
                                                  .MaxDistance = maxDistance,
                                                  .MinDistance = minDistance,
                                                  .Pan = pan,
                                                  .DopplerLevel = dopplerLevel,
                                                  .Spread = spread,
                                                  .Category = std::move(category)});
  // A null clip is reported, yet the request is still returned; playing it does nothing until it
  // gets a clip.
  if (request && !request->clip) {
    const Ref<Node> culprit = request->Emitter ? request->Emitter : request->node();
    Log::Warning("{} created an AudioParams with a null AudioClip!", culprit->Name);
  }
  return request;
}

Ref<AudioParams> AudioParams::CreateForEmitter(Ref<Node> emitter, const AudioParameters& parameters) {
  const std::string& path = parameters.AudioClipPath;
  if (!path.empty() && !MayLoadClipByPath(parameters.Importance)) return {};
  // A path wins over Clip here, the reverse of AudioParams::Clip. Loading comes before the
  // component is attached, so a failed load leaves none behind.
  const Ref<SoundClip> chosen = path.empty() ? parameters.Clip : LoadClipOrThrow(path, "failed to load ");
  const auto request = AttachTempRequest(emitter);
  if (!request) return {};
  request->clip = chosen;
  CopyPlaybackSettings(parameters, *request);
  request->Priority = parameters.Priority;
  request->Importance = parameters.Importance;
  return request;
}

Ref<AudioParams> AudioParams::CreateFromParameters(const AudioParameters& parameters) {
  return CreateForEmitter({}, parameters);
}

// The copy has the default priority of 127 and the event Custom, whatever the original has. A
// caller that needs others sets them, as AmbienceDayAndNight does with its priority.
Ref<AudioParams> AudioParams::CreateCopy(Ref<AudioParams> original) {
  const auto copy = AttachTempRequest(original->Emitter);
  if (!copy) return {};
  const std::string& path = original->AudioClipPath;
  copy->clip = path.empty() ? original->clip : LoadClipOrThrow(path, "failed to load ");
  // AttachTempRequest puts in the camera when the original has no emitter; the copy must have none
  // then either.
  copy->Emitter = original->Emitter;
  CopyPlaybackSettings(*original, *copy);
  copy->SpatialBlend = original->SpatialBlend;
  return copy;
}

Ref<SoundClip> AudioParams::Clip() {
  // A clip that was set or already loaded is used as it is, so later calls do not load again. The
  // result is null when a low-end device declines the path, and AudioManager then plays nothing.
  if (!clip && !AudioClipPath.empty() && MayLoadClipByPath(Importance)) {
    clip = LoadClipOrThrow(AudioClipPath, "Failed to load ");
  }
  return clip;
}

void AudioParams::OnCreate() {
  Emitter = transform();
  // Loads a clip given by path now rather than at the first play.
  Clip();
}

void AudioParams::OnDestroyed() { AllActiveParams.Remove(this); }
