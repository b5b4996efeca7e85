#include "behaviours/SoundLooper.h"

#include "tappables/EffectObject.h"

DESCRIBE(SoundLooper, Behaviour, Sound, SoundLoops);

constexpr int kQuietFrames = 3;  ///< After activation, while restored switches settle.

// Nothing else makes the part, so it would never learn its emitter or its clip.
void SoundLooper::OnCreate() {
  if (const Ref<EffectObject> prop = GetComponent<EffectObject>()) Sound.OnCreate(prop);
}

void SoundLooper::OnActivate() {
  eo_ = GetComponent<EffectObject>();
  eo_->Tappable.OnTurnedOn.Add(this, &SoundLooper::StartLooping);
  eo_->Tappable.OnTurnedOff.Add(this, &SoundLooper::StopLooping);
  StartRoutine(AllowSound());
}

void SoundLooper::OnDeactivate() {
  eo_->Tappable.OnTurnedOn.Remove(this, &SoundLooper::StartLooping);
  eo_->Tappable.OnTurnedOff.Remove(this, &SoundLooper::StopLooping);
  soundAllowed_ = false;
}

Routine SoundLooper::AllowSound() {
  for (int i = 0; i < kQuietFrames; ++i) co_await NextFrame();
  soundAllowed_ = true;
}

// Each switch-on plays one run at most; a further run needs a switch-off first.
void SoundLooper::StartLooping(bool /*silently*/, bool /*remotely*/) {
  if (soundLoop_ || !soundAllowed_) return;
  soundLoop_ = StartRoutine(Loop());
}

void SoundLooper::StopLooping(bool /*silently*/, bool /*remotely*/) {
  if (!soundLoop_) return;
  soundLoop_.Stop();
  soundLoop_ = {};
  Sound.Stop();
}

Routine SoundLooper::Loop() {
  if (Sound.IsPlaying) co_return;
  for (int i = 0; i < SoundLoops; ++i) {
    Sound.Play();
    co_await Seconds{Sound.Parameters.Clip ? Sound.Parameters.Clip->Length() : 0};
    Sound.Stop();
  }
}
