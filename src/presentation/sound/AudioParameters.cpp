/*
 * Turns the settings into a temporary request without an emitter and hands it straight to
 * AudioManager.
 */
#include "presentation/sound/AudioParameters.h"

#include "presentation/sound/AudioManager.h"

DESCRIBE(AudioParameters, void, Clip, AudioClipPath, Force2D, Loop, Importance, Volume, Pitch, PitchVariation, Delay,
         MaxDistance, MinDistance, Priority, Pan, DopplerLevel, Spread, Category);

void AudioParameters::Play() const { AudioManager::Play(AudioParams::CreateFromParameters(*this)); }
