/*
 * Creates the sound on the first intensity it is given, then maps each intensity through two
 * curves to volume and pitch.
 */
#include "behaviours/LoopingAudioIntensityContainer.h"

#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(LoopingAudioIntensityContainer, void, transform, source, intensityToVolumeEvaluator,
         intensityToPitchEvaluator);

void LoopingAudioIntensityContainer::SetIntensity(float intensity) {
  if (!audio_) audio_ = AudioParams::CreateForEmitter(transform, source);
  if (!audio_) return;  // A low-end device goes without this sound.
  audio_->Volume = intensityToVolumeEvaluator.Evaluate(intensity);
  audio_->Pitch = intensityToPitchEvaluator.Evaluate(intensity);
  // Volume and pitch are already set here, so the loop starts at the right level rather than at a
  // default.
  if (!audio_->Source) {
    AudioManager::Play(audio_);
    return;
  }
  audio_->Source->SetVolume(audio_->Volume);
  audio_->Source->Pitch = audio_->Pitch;
}
