/*
 * Answers a tap by starting sound, animations, particles, reactions and shakes together, then lets
 * one counted routine on the owner's container decide when the tap ends. That routine locks the
 * parsers, waits for the length of the sound or the animation, and rewinds the animators if asked
 * to. A new tap stops the running routine and starts another. OnCreate has to store the owner
 * first; the methods that use it without a test are reached only from OnTap, which tests it.
 */
#include "tappables/StatelessTappableObject.h"

#include "behaviours/ShakeBehaviour.h"
#include "characters/CharacterExpression.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/WaitForScene.h"
#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "tappables/TapEffects.h"

DESCRIBE_ENUM(StatelessTappableObject::TouchLockTypeEnum, SoundLenght, AnimationLength, None);
DESCRIBE(StatelessTappableObject, KeloComponent, Enabled, TouchLockResetType, TouchParsersToLock, Animator, Animation,
         ExtraAnimators, ExtraAnimations, ResetAnimation, TapSounds, TapParticles, PauseParticles, TurnOnReactions,
         shakeBehaviours);

// Creation and the first frame follow `Enabled` alone: a tap forbidden for now, as a button waiting hidden until it
// is wanted, must answer once it is allowed again.
void StatelessTappableObject::OnCreate(Ref<ComponentContainer> container) {
  if (!Enabled) return;
  owner_ = container;
  SubComponents = {&TapSounds};
  KeloComponent::OnCreate(container);
}

void StatelessTappableObject::OnActivate() {
  if (Enabled) WaitForScene::WaitForSceneStart.Add(this, &StatelessTappableObject::StopRoutines);
}

void StatelessTappableObject::OnDeactivate() {
  if (!owner_) return;
  WaitForScene::WaitForSceneStart.Remove(this, &StatelessTappableObject::StopRoutines);
  // Stopping the cooldown routine skips its ending, so the parsers, the animators and the flag are
  // put back here.
  if (isInTapMode_) ForceStopTapMode();
  StopRoutines();
}

void StatelessTappableObject::OnFirstFrame() {
  if (!Enabled || !Animator) return;
  BecomeActiveAnimation();
  for (int i = 0; i < ExtraAnimators.Count(); ++i) {
    ExtraAnimators[i]->SetAnimation(ExtraAnimations[i]);
    ExtraAnimators[i]->Jump(0);
  }
}

void StatelessTappableObject::BecomeActiveAnimation() {
  if (!Enabled || !Animator) return;
  Animator->SetAnimation(Animation);
  Animator->Jump(0);
}

void StatelessTappableObject::OnTap() {
  // A tap is dropped while the animator shows another animation, until BecomeActiveAnimation gives
  // this one back.
  if (!IsEnabled() || !owner_ || owner_->IsFalling || (Animator && Animator->Animation() != Animation)) return;
  PlayParticles();
  TapSounds.Stop();
  TapSounds.Play();
  if (Animator) Animator->PlayFromFrame(0);
  for (Ref<MeshAnimator> extra : ExtraAnimators) extra->PlayFromFrame(0);
  TapEffects::ShowReaction(TurnOnReactions);
  for (Ref<ShakeBehaviour> shaker : shakeBehaviours) {
    if (shaker->GetDuration() > 0) shaker->ShakeForDuration();
  }
  // The old routine must not end the new tap early: with a sound of 2 seconds, taps at 0 and 1.5
  // end at 3.5, not at 2.
  owner_->StopCountedRoutine(touchCooldownRoutine_);
  touchCooldownRoutine_ = owner_->StartCountedRoutine(TouchCooldownRoutine(CooldownDuration()));
  OnTapped.Raise();
}

void StatelessTappableObject::PlayParticles() {
  if (TapParticles) TapParticles->Play();
  if (!PauseParticles) return;
  PauseParticles->Stop();
  PauseParticles->Clear();
  // A further tap during the wait keeps the one already running. Without TapParticles there is
  // nothing to wait for, and the cooldown routine resumes PauseParticles.
  if (TapParticles && !waitForParticlesRoutine_.IsRunning()) {
    waitForParticlesRoutine_ = owner_->StartCountedRoutine(WaitForParticles());
  }
}

Routine StatelessTappableObject::WaitForParticles() {
  while (TapParticles->IsPlaying()) co_await NextFrame();
  PauseParticles->Play();
}

// `None` gives 0: no parser is locked, yet the routine still runs through its ending.
float StatelessTappableObject::CooldownDuration() const {
  switch (TouchLockResetType) {
    case TouchLockTypeEnum::SoundLenght: return TapEffects::ClipLength(TapSounds);
    case TouchLockTypeEnum::AnimationLength: return TapEffects::AnimationLength(Animator, owner_);
    default: return 0;
  }
}

Routine StatelessTappableObject::TouchCooldownRoutine(float duration) {
  isInTapMode_ = true;
  for (Ref<TouchInputParser> parser : TouchParsersToLock) {
    if (parser && duration > 0) parser->SetTouchBusyForDuration(duration);
  }
  co_await Seconds{duration};
  ResetAnimators();
  if (TapParticles) {
    TapParticles->Stop();
  } else if (PauseParticles) {
    PauseParticles->Play();
  }
  isInTapMode_ = false;
}

void StatelessTappableObject::ResetAnimators() {
  if (!ResetAnimation || !Animator) return;
  Animator->StopAtFrame(0);
  for (Ref<MeshAnimator> extra : ExtraAnimators) {
    if (extra) extra->StopAtFrame(0);
  }
}

// Leaves the cooldown routine running, so its ending still comes unless StopRoutines is called
// too.
void StatelessTappableObject::ForceStopTapMode() {
  for (Ref<TouchInputParser> parser : TouchParsersToLock) {
    if (parser) parser->TouchBusy = false;
  }
  ResetAnimators();
  isInTapMode_ = false;
}

void StatelessTappableObject::StopRoutines() {
  if (!owner_) return;
  owner_->StopCountedRoutine(touchCooldownRoutine_);
  owner_->StopCountedRoutine(waitForParticlesRoutine_);
}
