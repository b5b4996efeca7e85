/*
 * Lends a limited set of sound sources to requests. The static functions pass on to the current
 * instance; PlayAndForget finds a source, frees it from its last request, moves it under the
 * emitter, configures it and lists the request in AudioParams::AllActiveParams. A timed routine
 * ends one-shots, while a loop goes on until it is stopped, faded out or taken over. Release
 * undoes both halves of the link, the request's Source and its place in the list.
 */
#include "presentation/sound/AudioManager.h"

#include "engine/storage/Preferences.h"
#include "frame/CSTransform.h"
#include "frame/LoadingManager.h"
#include "presentation/sound/AudioHelper.h"

DESCRIBE(AudioManager, Behaviour, Mute);
EXECUTION_ORDER(AudioManager, -100);  // Others play sounds as they are created.

namespace {

constexpr int kFlatVoices = 4;
constexpr int kReplayedLoopPriority = 20;
constexpr int kPriorityBound = 1000;
constexpr float kUnloadMargin = 0.05f;  ///< Seconds.

Ref<AudioParams> RequestPlayingOn(Ref<SoundSource> source) {
  for (const auto request : AudioParams::AllActiveParams) {
    if (request && request->Source == source) return request;
  }
  return {};
}

/// Of those that matter no more than `priority`, the one closest to it.
Ref<SoundSource> ChooseVoiceToTakeOver(const List<Ref<SoundSource>>& pool, int priority, bool loopsToo) {
  // For a request of priority 100 and sources at 60, 127, 255 and 127, the 60 matters more and is
  // passed over, and the last 127 wins, since a tie goes to the later source. Null means that
  // nothing may be interrupted.
  Ref<SoundSource> chosen;
  for (const auto source : pool) {
    if ((source->Loop && !loopsToo) || source->Priority < priority) continue;
    if (source->Priority <= (chosen ? chosen->Priority : kPriorityBound)) chosen = source;
  }
  return chosen;
}

}  // namespace

void AudioManager::Play(Ref<AudioParams> request, bool allowDuplicates, bool ignoreMute) {
  if (instance_ && request && (!MUTE || ignoreMute)) instance_->PlayAndForget(request, allowDuplicates);
}

void AudioManager::PlayClip(Ref<SoundClip> clip) {
  if (instance_ && !MUTE) Play(AudioParams::Create(clip));
}

void AudioManager::Stop(Ref<AudioParams> request) {
  if (instance_) instance_->StopSound(request);
}

void AudioManager::StopSource(Ref<SoundSource> source) {
  if (source) Stop(RequestPlayingOn(source));
}

void AudioManager::FadeClipToVolume(Ref<AudioParams> request, float volume, float duration, bool stop) {
  if (instance_) instance_->FadeClip(request, volume, duration, stop);
}

void AudioManager::FadeOutAndStopAllClips(float duration) {
  if (instance_) instance_->FadeOutAllClips(duration);
}

bool AudioManager::AllowedToPlayMusic() { return Preferences::GetInt("music_enabled", 1) != 0; }

void AudioManager::OnCreate() {
  instance_ = this;
  MUTE = Mute;
  sources = GetComponents<SoundSource>();
  if (sources.Empty()) {
    for (int i = 0; i < kFlatVoices; ++i) sources.Add(node()->AddComponent<SoundSource>());
  }
  Add3DSources();
}

void AudioManager::OnDestroyed() {
  // A newer manager may have taken over already; its instance and the shared list must then stay
  // as they are.
  if (instance_ != this) return;
  instance_ = nullptr;
  // What plays under an emitter that outlives the scene would have nobody left to stop it.
  for (const auto source : sources3D) {
    if (source && source->node()->IsKeptAcrossScenes()) Destroy(source->node());
  }
  AudioParams::AllActiveParams.Clear();
}

void AudioManager::Tick() {
  for (const auto source : sources3D) {
    if (source && source->node()->Position().z != 0) CSTransform::SetZ(source->node(), 0);
  }
}

void AudioManager::Add3DSources() {
  for (int i = 0; i < kPositionalVoices; ++i) sources3D.Add(Create3DSource(i));
}

Ref<SoundSource> AudioManager::Create3DSource(int index) {
  return Node::Create(fmt::format("3D audio{}", index + 1), node())->AddComponent<SoundSource>();
}

void AudioManager::PlayAndForget(Ref<AudioParams> request, bool allowDuplicates) {
  const Ref<SoundClip> clip = request->Clip();
  if (!clip) return;
  const Ref<Node> emitter = request->Emitter;

  // A request that is played again lets go of its source here: stopping it would destroy it.
  if (allowDuplicates && !request->Loop) request->Source = nullptr;
  // Release must come before StopClip: it takes this request off the active list, where StopClip
  // could otherwise find it and destroy it if it is Temp.
  Release(*request);
  if (emitter && !allowDuplicates) AudioHelper::StopClip(clip, emitter);

  const Ref<SoundSource> source = emitter ? GetIdleAudioSource3D(*request) : GetIdleAudioSource();
  // The positional sources may all be busy with sounds that matter more; the request then stays
  // silent and unlisted.
  if (!source) return;
  // Comes before the parent and clip are set, because releasing the previous request moves the
  // source back to the manager and clears its clip.
  Reclaim(source);
  if (emitter) {
    source->node()->SetParent(emitter, Keep::LocalPose);
    source->node()->SetLocalPosition({});
  }

  source->Clip = clip;
  ConfigureAudioSource(*source, *request);
  AudioParams::AllActiveParams.Add(request);
  source->SetEnabled(true);
  source->PlayDelayed(request->Delay);
  request->LastTimePlayed = Time::Real();
  if (!request->Loop) StartRoutine(UnloadClipWithDelay(request));
}

Ref<SoundSource> AudioManager::GetIdleAudioSource3D(const AudioParams& request) {
  for (int i = 0; i < sources3D.Count(); ++i) {
    if (!sources3D[i]) sources3D[i] = Create3DSource(i);  // It was destroyed with the emitter that it played under.
    if (!sources3D[i]->IsPlaying()) return sources3D[i];
  }
  const auto oneShot = ChooseVoiceToTakeOver(sources3D, request.Priority, false);
  return oneShot ? oneShot : ChooseVoiceToTakeOver(sources3D, request.Priority, true);
}

Ref<SoundSource> AudioManager::GetIdleAudioSource() {
  Ref<SoundSource> chosen;
  for (const auto source : sources) {
    if (!source->IsPlaying()) return source;
    if (!source->Loop && source->Priority < (chosen ? chosen->Priority : kPriorityBound)) chosen = source;
  }
  return chosen ? chosen : sources.Last();
}

/// Even a silent source may still be held by a request, whose stop would later cut the new sound off.
void AudioManager::Reclaim(Ref<SoundSource> source) {
  if (const auto previous = RequestPlayingOn(source)) {
    Release(*previous);
    if (previous->Temp) Destroy(previous);
  }
  // A source can also be playing with no request, after a duplicate play let go of it.
  source->Stop();
}

void AudioManager::Release(AudioParams& request) {
  AudioParams::AllActiveParams.Remove(&request);
  const Ref<SoundSource> source = std::exchange(request.Source, nullptr);
  if (!source) return;
  source->Stop();
  source->Clip = nullptr;
  // Left under the emitter, the source would be destroyed along with it.
  if (source->node() != node()) source->node()->SetParent(node(), Keep::LocalPose);
}

void AudioManager::ConfigureAudioSource(SoundSource& source, AudioParams& request) {
  source.Loop = request.Loop;
  source.SetVolume(request.Volume);
  source.Pan = request.Pan;
  source.Pitch = request.Pitch + Random::Float(request.PitchVariation.x, request.PitchVariation.y);
  source.Priority = request.Priority;
  source.MinDistance = request.MinDistance;
  source.MaxDistance = request.MaxDistance;
  source.Spread = request.Spread;
  source.SpatialBlend = request.Force2D ? 0 : request.SpatialBlend;
  // Changed after the source got its priority: a default loop first plays at 127, and at 20 when
  // played again. A loop at 30 keeps its 30.
  if (request.Loop && request.Priority == AudioParams::kDefaultPriority) request.Priority = kReplayedLoopPriority;
  request.Source = &source;
}

Routine AudioManager::UnloadClipWithDelay(Ref<AudioParams> request) {
  const double playedAt = request->LastTimePlayed;
  // A 3-second clip at pitch 1.5 with a delay of 0.5 waits 2 + 0.5 + 0.05 = 2.55 real seconds.
  co_await RealSeconds{request->clip->Length() / std::abs(request->Source->Pitch) + request->Delay + kUnloadMargin};
  // If the request was played again meanwhile, its time differs and this routine leaves it to the
  // later play.
  if (request && request->LastTimePlayed == playedAt) StopSound(request);
}

void AudioManager::StopSound(Ref<AudioParams> request) {
  if (!request || !request->Source || LoadingManager::IsLoadingScene || ApplicationQuitting) return;
  Release(*request);
  if (request->Temp) Destroy(request);
}

void AudioManager::FadeClip(Ref<AudioParams> request, float volume, float duration, bool stop) {
  if (!request) return;
  fadeRoutines.GetOr(request).Stop();
  fadeRoutines.Remove(request);
  const Routine fade = StartRoutine(Fade(request, volume, duration, stop));
  // A fade with nothing to wait for, such as one of duration 0, can already have ended and must
  // not be listed.
  if (fade.IsRunning()) fadeRoutines.Add(request, fade);
}

void AudioManager::FadeOutAllClips(float duration) {
  // A fade of duration 0 can stop its request at once and so change the list; hence the copy.
  for (const auto request : AudioParams::AllActiveParams.Copy()) FadeClip(request, 0, duration, true);
}

Routine AudioManager::Fade(Ref<AudioParams> request, float volume, float duration, bool stop) {
  const auto hasSource = [&] { return request && request->Source; };
  // Without a source the start equals the target, which skips the loop. A source already at the
  // target skips it too, so with stop it ends at once, whatever the duration.
  const float start = hasSource() ? request->Source->Volume : volume;
  for (float elapsed = 0; start != volume && elapsed < duration && hasSource();) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    // From 0.8 to 0 over 2 seconds, the volume after 0.5 seconds is 0.6. The request may have gone
    // or been stopped during the wait, hence the new check.
    if (hasSource()) request->Source->SetVolume(std::abs(Lerp(start, volume, elapsed / duration)));
  }
  if (hasSource()) request->Source->SetVolume(std::abs(volume));
  if (stop) StopSound(request);
  fadeRoutines.Remove(request);
}
