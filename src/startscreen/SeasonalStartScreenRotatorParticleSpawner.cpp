/*
 * Each frame gives every particle system its own random chance to burst, which grows with the
 * rotator's speed, and asks for a sound with each burst. The sounds share one timestamp, so bursts
 * that come close together may be seen without being heard.
 */
#include "startscreen/SeasonalStartScreenRotatorParticleSpawner.h"

#include "engine/particles/ParticleSystem.h"
#include "placement/DragRotator.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(SeasonalStartScreenRotatorParticleSpawner, Behaviour, particles, rotator, audioParams);

namespace {

constexpr double kLeastSecondsBetweenSounds = 0.12;
constexpr float kLeastVolumeFactor = 0.8f;
constexpr float kMostVolumeFactor = 1.05f;

}  // namespace

void SeasonalStartScreenRotatorParticleSpawner::Tick() {
  for (int i = 0; i < particles.Count(); ++i) {
    const float rate =
        std::min(rotator->GetCurrentAbsoluteSpeed() * SPEED_TO_BURST_CHANCE_MODIFIER, MAX_RATE_PER_SECOND);
    // Multiplying by the frame's time keeps the rate the same at any frame rate: at 200 degrees a
    // second the rate is 1.7, so a frame of 0.02 s has a chance of 0.034. The cap takes over from
    // about 529 degrees a second.
    if (Random::Value() >= rate * Time::Delta()) continue;
    particles[i]->Play();
    PlayBurstSound(particles[i]);
  }
}

void SeasonalStartScreenRotatorParticleSpawner::PlayBurstSound(Ref<ParticleSystem> particleSystem) {
  const float now = Time::Now();
  if (static_cast<double>(now) - kLeastSecondsBetweenSounds <= static_cast<double>(lastSoundTime)) return;
  lastSoundTime = now;
  Ref<AudioParams> request = AudioParams::CreateForEmitter(particleSystem->node(), audioParams);
  if (!request) return;
  request->Volume *= Random::Float(kLeastVolumeFactor, kMostVolumeFactor);
  AudioManager::Play(request, true);
}
