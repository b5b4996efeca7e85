/*
 * Crossfades between a room's looping sounds and the music for furnishing it. PlayAndForget
 * records the loops as they start, a change of edit mode sets two target factors, and Tick moves
 * the volumes of the sources towards them. The static functions at the end play the pick and drop
 * sounds, with a minimum time between them.
 */
#include "homedesigner/interior/AudioManagerHomeDesigner.h"

#include "engine/audio/SoundSource.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AudioManagerHomeDesigner, AudioManager, editMusic);

bool AudioManagerHomeDesigner::LoopingAudioReference::IsValid() const {
  return Audio && Audio->Source && Audio->Source->Clip && Audio->Source->Clip->Name == OriginalClipName;
}

void AudioManagerHomeDesigner::OnFirstFrame() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanged.Add(this, &AudioManagerHomeDesigner::OnEditModeChanged);
  }
}

void AudioManagerHomeDesigner::OnEditModeChanged(bool active) {
  inEditMode = active;
  // Walks backwards so that removing an entry doesn't shift those still to be checked.
  for (int i = environmentLoopingAudio.Count() - 1; i >= 0; --i) {
    if (!environmentLoopingAudio[i].IsValid()) environmentLoopingAudio.RemoveAt(i);
  }
  targetEditVolume = active ? 1.0f : 0.0f;
  targetEnvironmentVolume = active ? 0.0f : 1.0f;
  // The edit music is created once and then kept, so later changes of mode just move its target.
  // If music wasn't allowed, the next start of furnishing tries again.
  if (!active || loopingEditAudio || !AllowedToPlayMusic()) return;
  loopingEditAudio = AudioParams::CreateFromParameters(editMusic);
  if (!loopingEditAudio) return;
  Play(loopingEditAudio);
  if (loopingEditAudio->Source) loopingEditAudio->Source->SetVolume(0);  // It fades in.
}

void AudioManagerHomeDesigner::PlayAndForget(Ref<AudioParams> request, bool allowDuplicates) {
  if (!request || !request->Clip()) {
    Log::Warning("ap.Clip == null");
    return;
  }
  // The edit music is kept off the list, or it would also be faded as one of the room's loops.
  if (request->Loop && request != loopingEditAudio) {
    // The volume is recorded before it may be set to 0 below; Tick needs it to bring the loop back
    // up.
    environmentLoopingAudio.Add({request, request->Clip()->Name, request->Volume});
    if (inEditMode) request->Volume = 0;  // A loop begun while furnishing rises when furnishing ends.
  }
  AudioManager::PlayAndForget(request, allowDuplicates);
}

void AudioManagerHomeDesigner::Tick() {
  const float step = Time::Delta() / FADE_TIME;
  const auto moveTowards = [step](SoundSource& source, float target) {
    // The clamp limits the change per frame and stops exactly at the target: a frame of 0.07 s
    // moves the volume by at most 0.1.
    source.SetVolume(source.Volume + Clamp(target - source.Volume, -step, step));
  };
  if (loopingEditAudio && loopingEditAudio->Source && loopingEditAudio->Source->IsPlaying()) {
    moveTowards(*loopingEditAudio->Source, loopingEditAudio->Volume * targetEditVolume);
  }
  for (const LoopingAudioReference& loop : environmentLoopingAudio) {
    // Stale entries stay listed until the next change of mode, so a source that now plays another
    // clip must be passed over here.
    if (loop.IsValid()) moveTowards(*loop.Audio->Source, loop.TargetVolume * targetEnvironmentVolume);
  }
  AudioManager::Tick();
}

namespace {

constexpr float kSoundSpacing = 0.15f;  ///< Seconds between two drops, or two picks, that are heard.

/// Whether it played.
bool PlaySpaced(Ref<SoundClip> clip, float variation, float& lastTime) {
  if (Time::Now() - kSoundSpacing < lastTime || !ResourcePackageHomeDesigner::DidFinishLoading()) return false;
  AudioManager::Play(AudioParams::Create(clip, {}, 1, true, false, 0, 1, {variation, variation}));
  // Set only when a sound plays, so refused calls don't lengthen the wait.
  lastTime = Time::Now();
  return true;
}

}  // namespace

void AudioManagerHomeDesigner::PlayItemDropSound(bool validPlace) {
  // Tested here as well as in PlaySpaced, because the clips are read from the package before that
  // call.
  if (!ResourcePackageHomeDesigner::DidFinishLoading()) return;
  const Ref<ResourcePackageHomeDesigner> sounds = ResourcePackageHomeDesigner::Instance();
  // Both outcomes share one timer, so a refusal also holds back a drop sound that follows too
  // soon; picks have their own.
  PlaySpaced(validPlace ? sounds->SFX_ItemDrop : sounds->SFX_ItemDropError, 0.06f, lastItemDropSoundTime);
}

void AudioManagerHomeDesigner::PlayItemPickSound() {
  if (!ResourcePackageHomeDesigner::DidFinishLoading()) return;
  PlaySpaced(ResourcePackageHomeDesigner::Instance()->SFX_ItemSelect, 0.05f, lastItemPickSoundTime);
}
