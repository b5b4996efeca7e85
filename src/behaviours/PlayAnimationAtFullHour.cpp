/*
 * Runs one sequence of two animation parts, started by the clock or by a tap. The stored routine
 * doubles as the playing flag, so a start during a run is ignored. Each part is waited for until
 * its last frame.
 */
#include "behaviours/PlayAnimationAtFullHour.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(PlayAnimationAtFullHour, Behaviour, animator, startAnimation, endAnimation, animationSfx, playOnTap);

constexpr float kWindowMinutes = 0.1f;  ///< The first six seconds of an hour.

void PlayAnimationAtFullHour::OnActivate() {
  if (!playOnTap) return;
  touchParser_ = GetComponent<TouchInputParser>();
  touchParser_->OnPick.Add(this, &PlayAnimationAtFullHour::PlayOnTap);
}

// The sequence stops with the node; forgetting it lets the prop play again when it comes back.
void PlayAnimationAtFullHour::OnDeactivate() {
  animationSequence_ = {};
  if (playOnTap && touchParser_) touchParser_->OnPick.Remove(this, &PlayAnimationAtFullHour::PlayOnTap);
}

void PlayAnimationAtFullHour::PlayOnTap(const VTouch& /*touch*/, bool /*inside*/) { StartSequence(); }

void PlayAnimationAtFullHour::Tick() {
  const DateTime now = Time::Local();
  // Minutes into the hour, with fractions: at 14:00:03.5 this is 3.5 / 60, about 0.058, which is
  // inside the window.
  const float minutes = now.minute + now.second / 60.f + now.millisecond / 60000.f;
  // The flag prevents a second start when the sequence ends within the window. If a tapped run is
  // still going, the hourly one waits, and is dropped if the window passes first.
  if (!IsPlaying() && !hasPlayed_ && minutes < kWindowMinutes) {
    StartSequence();
    hasPlayed_ = true;
  }
  if (minutes > kWindowMinutes) hasPlayed_ = false;
}

void PlayAnimationAtFullHour::StartSequence() {
  if (!IsPlaying()) animationSequence_ = StartRoutine(Sequence());
}

void PlayAnimationAtFullHour::PlayPart(Ref<MeshAnimationAsset> part) {
  animator->SetAnimation(part);
  // Rewound because Sequence waits for the last frame, and a part must not begin there.
  animator->Jump(0);
  animator->Play();
}

Routine PlayAnimationAtFullHour::Sequence() {
  PlayPart(startAnimation);
  AudioManager::Play(AudioParams::CreateForEmitter(transform(), animationSfx), /*allowDuplicates=*/true);
  co_await Until{[this] { return animator->CurrentFrame == animator->LastFrame(); }};
  PlayPart(endAnimation);
  co_await Until{[this] { return animator->CurrentFrame == animator->LastFrame(); }};
}
