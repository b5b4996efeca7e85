/*
 * Keeps a source's position by the clock and has a mixer voice follow it. PlayDelayed only marks
 * the source as playing; AdvanceAll, run as a frame task, then starts or steers the voice and
 * moves the position on. As the position does not depend on the voice, a source also ends on time
 * when there is no mixer. A voice_ of 0 means that there is none.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundOutput.h"
#include "engine/core/Frame.h"

namespace engine {

DESCRIBE(SoundSource, Component, Clip, AutoPlay, Loop, Volume, Pitch, Pan, SpatialBlend, MinDistance, MaxDistance,
         Spread, Priority);

namespace {

constexpr float kFastestPitch = 10;

List<Ref<SoundSource>> soundingSources;

const FrameTask kAdvanceSounds(Phase::Late, 100, SoundSource::AdvanceAll);

/// What a field holds, made fit for the mixer.
float Sane(float value, float min, float max) { return std::isnan(value) ? 0 : Clamp(value, min, max); }

}  // namespace

void SoundSource::PlayDelayed(float seconds) {
  if (playing_) Stop();
  if (!Clip || !IsActiveAndEnabled()) return;
  const int last = std::max(Clip->SampleCount() - 1, 0);
  // Playing backwards from the start begins at the last sample instead, and a position past the
  // end is pulled back to it.
  position_ = Pitch < 0 && position_ == 0 ? last : std::min<double>(position_, last);
  playingClip_ = Clip;
  playing_ = true;
  // With a delay this lies in the future. Advance leaves the position alone until the clock passes
  // it, and UpdateVoice gives the mixer what is left to wait.
  advancedTo_ = SoundOutput::Clock() + std::max(0.0f, seconds);
  // A source paused and played again within a frame is still in the list.
  if (!soundingSources.Contains(this)) soundingSources.Add(this);
  SoundOutput::Played.Raise(this);
}

void SoundSource::Pause() {
  playing_ = false;
  Silence();
}

void SoundSource::Stop() {
  Pause();
  position_ = 0;
}

float SoundSource::Time() const { return Clip ? static_cast<float>(position_ / Clip->SampleRate()) : 0; }

void SoundSource::SetTime(float seconds) {
  if (Clip) SetTimeSamples(RoundToInt(seconds * Clip->SampleRate()));
}

void SoundSource::SetTimeSamples(int samples) {
  if (playing_ && !IsPlaying()) Stop();
  position_ = Clip ? Clamp(samples, 0, Clip->SampleCount()) : 0;
  // Steer cannot move a voice, so this one is dropped and the next Advance starts another at the
  // new position.
  Silence();
}

void SoundSource::AdvanceAll() {
  soundingSources.RemoveIf([](Ref<SoundSource> source) { return !source || !source->Advance(); });
}

void SoundSource::OnActivate() {
  if (AutoPlay) Play();
}

bool SoundSource::Advance() {
  if (!playing_) return false;
  if (Clip != playingClip_ || !Clip || Clip->SampleCount() == 0) {
    Stop();
    return false;
  }
  UpdateVoice();

  const double now = SoundOutput::Clock();
  if (now <= advancedTo_) return true;
  const double length = Clip->SampleCount();
  // Half a second at pitch 2 moves a 44100 Hz clip on by 44100 samples.
  position_ += (now - advancedTo_) * Sane(Pitch, -kFastestPitch, kFastestPitch) * Clip->SampleRate();
  advancedTo_ = now;
  if (Loop) {
    position_ -= std::floor(position_ / length) * length;
  } else if (position_ < 0 || position_ >= length) {
    // Has to come before Stop, which would otherwise silence the voice.
    voice_ = 0;  // The device lags a little, so the voice is left to ring out.
    Stop();
  }
  return playing_;
}

/// Voices start here and not in `Play`, so that they start with all the changes that follow it in the frame.
void SoundSource::UpdateVoice() {
  Mixer* mixer = SoundOutput::ActiveMixer();
  if (!mixer) return;
  if (voice_ != 0) return mixer->Steer(voice_, CurrentControls());
  const double now = SoundOutput::Clock();
  voice_ = mixer->Start(Clip->Sound(), position_, std::max(0.0, advancedTo_ - now), CurrentControls());
  // When the voice starts later than asked, the position counts from the actual start and does not
  // run ahead of the sound.
  advancedTo_ = std::max(advancedTo_, now);
}

void SoundSource::Silence() {
  if (voice_ == 0) return;
  if (Mixer* mixer = SoundOutput::ActiveMixer()) mixer->Stop(voice_);
  voice_ = 0;
}

Mixer::Controls SoundSource::CurrentControls() const {
  float gain = Clamp01(Volume) * (IgnoreListenerVolume ? 1 : SoundListener::Volume());
  float pan = Pan;
  if (const auto listener = SoundListener::Current(); listener && SpatialBlend > 0) {
    const Vec2 offset = XY(node()->Position() - listener->node()->Position());
    // From -1 at the far left to 1 at the far right. Within MinDistance it shrinks towards 0, so a
    // sound does not leap between the sides as it passes the listener; kEpsilon avoids dividing by
    // zero.
    const float side = offset.x / std::max({Length(offset), MinDistance, kEpsilon});
    gain *= Lerp(1, 1 - InverseLerp(MinDistance, MaxDistance, Length(offset)), SpatialBlend);
    // A Spread of 0 keeps the full side, 180 centres the sound and 360 swaps left and right.
    pan = Lerp(pan, side * (1 - Spread / 180), SpatialBlend);
  }
  // Panning only turns down the far side: a pan of 0.5 gives 0.5 on the left and 1 on the right,
  // before the gain.
  return {{Sane(gain * Clamp01(1 - pan), 0, 1), Sane(gain * Clamp01(1 + pan), 0, 1)},
          Sane(Pitch, -kFastestPitch, kFastestPitch),
          Loop};
}

}  // namespace engine
