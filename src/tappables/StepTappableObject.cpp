/*
 * Moves an animation from frame to frame, with CurrentFrame as the index into the lists of sounds,
 * particles and loops. With FramesPerClick at 1, a tap stops the old frame's effects, changes
 * CurrentFrame and starts the new ones; above 1, a routine plays the animator up to a target frame
 * instead. A release of TapRemover steps back by one. The frame reached can also unlock the
 * children and set the owner's switch.
 */
#include "tappables/StepTappableObject.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/Intro.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "persistence/Persist.h"
#include "tappables/EffectObject.h"

DESCRIBE(StepTappableObject::AnimationLoopReference, void, Animator, LoopingAnimation);
DESCRIBE(StepTappableObject, KeloComponent, Enabled, CurrentFrame, UseFrameCountOverride, FrameCountOverride, Animator,
         Animation, AnimationLowend, ExtraAnimators, ExtraAnimations, FramesPerClick, FramesPerClickLowend,
         TouchParserToLock, OnTapSound, AddParticles, StepSoundLoop, StepParticles, StepAnimationLoops,
         skipParticlesOnStart, UnlockChildrenOnFrameX, UnlockChildrenOnFrame, ToggleContainer, TouchParserLockOnFrameX,
         SetTappableOnFrameX, SetTappableState, TapRemover, RemoveAnimator, RemoveParticles, OnTapRemoveSound);
PERSIST(StepTappableObject::SerializableStepTappableObject, void, SerializableStepTappableObject, CurrentFrame);

namespace {

// With a count of 4, frame 5 becomes 1, while -1 and -2 both become 3. The test for 0 avoids a
// division by zero when no frames are known.
int WrapStep(int frame, int count) {
  const int wrapped = count == 0 ? frame : frame % count;
  return wrapped < 0 ? count - 1 : wrapped;
}

// 0 stands for no animator or one not loaded yet, and OnTap then plays no frames.
int ShownFrameCount(Ref<MeshAnimator> animator) {
  return animator && animator->IsLoaded() ? animator->LastIndex() + 1 : 0;
}

/// Frees the parser however the routine that holds it ends.
class BusyWhileInScope {
 public:
  explicit BusyWhileInScope(Ref<TouchInputParser> parser) : parser_(parser) { Set(true); }
  // A copy would free the parser when it is destroyed, while the first guard still holds it.
  BusyWhileInScope(const BusyWhileInScope&) = delete;
  ~BusyWhileInScope() { Set(false); }

 private:
  void Set(bool busy) {
    if (parser_) parser_->TouchBusy = busy;
  }

  Ref<TouchInputParser> parser_;
};

}  // namespace

void StepTappableObject::OnCreate(Ref<ComponentContainer> container) {
  if (!IsEnabled()) return;
  owner_ = container;
  SubComponents.Clear();
  AddSubComponents(OnTapSound);
  // SubComponents points into StepSoundLoop, so its entries have to stay where they are from now
  // on.
  for (PlaySoundLoop& loop : StepSoundLoop) SubComponents.Add(&loop);
  KeloComponent::OnCreate(container);
}

void StepTappableObject::OnActivate() {
  if (Enabled && TapRemover) TapRemover->OnRelease.Add(this, &StepTappableObject::OnTapRemove);
}

void StepTappableObject::OnDeactivate() {
  // Does not ask for `Enabled`, so a listener added earlier goes even if that was cleared
  // meanwhile.
  if (TapRemover) TapRemover->OnRelease.Remove(this, &StepTappableObject::OnTapRemove);
}

void StepTappableObject::OnFirstFrame() {
  if (!IsEnabled()) return;
  if (Animator) {
    if (Intro::IsLowEndDevice && AnimationLowend && !AnimationLowend->frameReferences.Empty()) {
      // Replaces Animation itself, because OnTap and StepBy compare the animator's animation with
      // it.
      Animation = AnimationLowend;
      FramesPerClick = FramesPerClickLowend;
    }
    Animator->SetAnimation(Animation);
  }
  ShowExtraAnimations();
  JumpAnimators(CurrentFrame);
  if (RemoveAnimator) RemoveAnimator->Jump(CurrentFrame);
  for (const AnimationLoopReference& loop : StepAnimationLoops) {
    if (loop.Animator) loop.Animator->SetLoop(-1);
  }
  StartStepEffects(!skipParticlesOnStart);
  // Starts locked unless the frame, perhaps a loaded one, is already the one that unlocks.
  if (UnlockChildrenOnFrameX && CurrentFrame != UnlockChildrenOnFrame) LockChildren(true);
  UnlockOnFrame();
  SetOwnersTappable();
}

void StepTappableObject::BecomeActiveAnimation() {
  if (!IsEnabled() || !Animator) return;
  Animator->SetAnimation(Animation);
  ShowExtraAnimations();
  JumpAnimators(CurrentFrame);
}

void StepTappableObject::ShowExtraAnimations() {
  for (int i = 0; i < ExtraAnimators.Count(); ++i) ExtraAnimators[i]->SetAnimation(ExtraAnimations[i]);
}

void StepTappableObject::JumpAnimators(int frame) {
  if (Animator) Animator->Jump(frame);
  for (Ref<MeshAnimator> extra : ExtraAnimators) extra->Jump(frame);
}

void StepTappableObject::OnTap(int framesToMove) {
  if (!IsEnabled()) return;
  if (FramesPerClick == 1) {
    StepBy(framesToMove);
  } else if (FramesPerClick > 1 && ShownFrameCount(Animator) > 0 && Animator->Animation() == Animation) {
    // Here framesToMove plays no part. A tap during the play stops that routine and goes on from
    // its target.
    owner_->StopCountedRoutine(click_);
    click_ = owner_->StartCountedRoutine(PlayAnimationForXFrames());
  }
  // Reached even if no frame was moved, as when the animator shows another animation.
  OnTapped.Raise();
  if (PlayRandomClip* sound = OnTapSound.Find()) sound->Play();
}

void StepTappableObject::StepBy(int frames) {
  // The effects are looked up by CurrentFrame, so the old ones must stop before it changes.
  StopStepEffects();
  if (StepAnimationLoops.HasIndex(CurrentFrame) && StepAnimationLoops[CurrentFrame].Animator) {
    StepAnimationLoops[CurrentFrame].Animator->Stop();
  }
  const bool movesAnimators = !UseFrameCountOverride && Animator && Animator->Animation() == Animation;
  const int count = UseFrameCountOverride ? FrameCountOverride : ShownFrameCount(Animator);
  // Counts from the frame the animator really shows, if it is the one to be moved. With an
  // override of 3, a step from 2 gives 3 % 3 = 0.
  CurrentFrame = WrapStep((movesAnimators ? Animator->CurrentFrame : CurrentFrame) + frames, count);
  if (movesAnimators) JumpAnimators(CurrentFrame);
  if (RemoveAnimator) RemoveAnimator->Jump(CurrentFrame);
  if (AddParticles) AddParticles->Play();
  StartStepEffects(true);
  UnlockOnFrame();
  SetOwnersTappable();
}

Routine StepTappableObject::PlayAnimationForXFrames() {
  const BusyWhileInScope lock(TouchParserToLock);
  const int count = ShownFrameCount(Animator);
  // Builds on the last target, not on the frame shown, so quick taps add up: with 10 frames and 4
  // per click, the targets are 4, 8 and then 2.
  targetFrame_ = (targetFrame_ + FramesPerClick) % count;
  Animator->Play();
  for (Ref<MeshAnimator> extra : ExtraAnimators) extra->Play();

  // A slow frame can take the animator past the target, so count the frames that it has gone.
  int index = Animator->CurrentIndex();
  int framesLeft = (targetFrame_ - index + count) % count;
  do {
    co_await NextFrame();
    const int previous = std::exchange(index, Animator->CurrentIndex());
    // Adding count keeps the difference right across the wrap. From 8 to target 2 of 10 frames, 4
    // are left; going to 9 leaves 3, and a jump from 9 to 3 counts 4, leaving -1, which ends the
    // loop.
    framesLeft -= (index - previous + count) % count;
  } while (framesLeft > 0 && Animator->IsPlaying());
  // StopAtFrame takes back any overshoot, but an animator given another animation meanwhile is
  // left alone.
  if (Animator->Animation() == Animation) Animator->StopAtFrame(targetFrame_);
  for (Ref<MeshAnimator> extra : ExtraAnimators) extra->StopAtFrame(targetFrame_);
}

Ref<ParticleSystem> StepTappableObject::CurrentParticles() const {
  return StepParticles.HasIndex(CurrentFrame) ? StepParticles[CurrentFrame] : nullptr;
}

void StepTappableObject::StopStepEffects() {
  if (StepSoundLoop.HasIndex(CurrentFrame)) StepSoundLoop[CurrentFrame].Stop();
  if (CurrentParticles()) CurrentParticles()->Stop();
}

void StepTappableObject::StartStepEffects(bool withParticles) {
  if (StepSoundLoop.HasIndex(CurrentFrame)) StepSoundLoop[CurrentFrame].Play();
  if (withParticles && CurrentParticles()) CurrentParticles()->Play();
  if (!StepAnimationLoops.HasIndex(CurrentFrame)) return;
  const auto& [animator, animation] = StepAnimationLoops[CurrentFrame];
  if (!animator) return;
  animator->AnimationAsset = animation;
  if (!animation) return;
  animator->SetAnimation(animation);
  animator->Play();
}

// This only unlocks; the lock comes back in OnTapRemove, when a step back falls below the frame.
void StepTappableObject::UnlockOnFrame() {
  if (CurrentFrame != UnlockChildrenOnFrame) return;
  if (UnlockChildrenOnFrameX) LockChildren(false);
  if (TouchParserLockOnFrameX) TouchParserLockOnFrameX->SetEnabled(false);
}

void StepTappableObject::LockChildren(bool lock) {
  for (Ref<TouchInputParser> parser : owner_->GetComponentsInChildren<TouchInputParser>(Search::IncludeInactive)) {
    // The parser on the owner's own node is spared, so that locking the children does not block it
    // too.
    if (parser->node() != owner_->node()) parser->TouchBusy = lock;
  }
  if (ToggleContainer) ToggleContainer->SetEnabled(!lock);
}

void StepTappableObject::SetOwnersTappable() {
  if (SetTappableOnFrameX < 0) return;
  // With frame 3 and a state of true, the switch is on at 3 and off elsewhere; with false, it is
  // off at 3 and on elsewhere. The owner must be an EffectObject.
  const bool on = (CurrentFrame == SetTappableOnFrameX) == SetTappableState;
  owner_.As<EffectObject>()->Tappable.SetState(TappableObject::StateOf(on));
}

void StepTappableObject::OnTapRemove(const VTouch&, bool inside) {
  if (!IsEnabled() || !inside || !TouchParserLockOnFrameX) return;
  if (CurrentParticles()) CurrentParticles()->Stop();
  if (CurrentFrame > 0) {
    JumpAnimators(--CurrentFrame);
    if (RemoveAnimator) RemoveAnimator->Jump(CurrentFrame);
    if (RemoveParticles) RemoveParticles->Play();
    if (PlayRandomClip* sound = OnTapRemoveSound.Find()) sound->Play();
    // With 5 as the unlocking frame, going from 5 to 4 locks the children and enables the parser
    // again, while going from 6 to 5 changes neither.
    if (CurrentFrame < UnlockChildrenOnFrame) {
      if (UnlockChildrenOnFrameX) LockChildren(true);
      TouchParserLockOnFrameX->SetEnabled(true);
    }
  }
  if (CurrentParticles()) CurrentParticles()->Play();
}
