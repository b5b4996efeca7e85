/*
 * Switches a prop on and off and drives what follows from it: animations, sounds, particles, touch
 * areas, dependent objects and other props. A tap goes through SwitchState, which may refuse it,
 * to SetState, where direct switches come in as well. TurnOn and TurnOff run either the full show
 * or a silent restore, then store State, raise the events and update the dependents. OnCreate has
 * to set the owner first, as no switch is accepted without one. After a toggle animation, Tick
 * counts timeToLoop_ down to the looping one. Once started, later activations restore the state
 * silently.
 */
#include "tappables/TappableObject.h"

#include "behaviours/ShakeBehaviour.h"
#include "characters/Character.h"
#include "characters/CharacterExpression.h"
#include "characters/FacialExpressionForcer.h"
#include "engine/particles/ParticleSystem.h"
#include "food/CookingArea.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/ReplaceCollisionAreasOnTap.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "tappables/EffectObject.h"
#include "tappables/TapEffects.h"
#include "tappables/TappableExtender.h"

DESCRIBE_ENUM(TappableObject::StateEnum, On, Off);
DESCRIBE_ENUM(TappableObject::AnimDirection, ForwardsBackwards, AlwaysForwards, AlwaysBackwards);
DESCRIBE_ENUM(TappableObject::TouchLockSettings::TouchLockType, None, CustomDuration, AnimationDuration, SoundDuration);
DESCRIBE(TappableObject::TouchLockSettings::StateSettings, void, TouchLockType, CustomDuration);
DESCRIBE(TappableObject::TouchLockSettings, void, Enabled, OnTurnOn, OnTurnOff, TouchParsersToLock);
DESCRIBE(TappableObject, KeloComponent, Enabled, State, TouchParser, TouchLock, Animator, ToggleAnimation,
         LoopingOnAnimation, ExtraAnimators, ExtraToggleAnimations, PauseAndResumeLoopingAnim, animationDirection,
         TurnOnSound, TurnOffSound, OnSoundLoop, OffSoundLoop, WhileOnParticles, WhileOffParticles,
         PlayParticlesOnStart, CanBeTurnedOffByMusicSetting, Blocker, OnObject, OffObject, ToggleContainer,
         RemoteActivate, CookingArea, CookingSurface, CookingContainer, facialExpressionForcers, shakeBehaviours,
         TurnOnReactions);
PERSIST(TappableObject::SerializableTappableObject, void, SerializableTappableObject, TappableState, MyEnabled);

namespace {

constexpr float kRestoredLoopDelay = 1;

Routine PlayRestoredLoop(Ref<PlaySoundLoop> loop) {
  co_await Seconds{kRestoredLoopDelay};
  loop->Play();
}

// Inactive objects do not count, so of OnObject and OffObject normally just the one now shown can
// hold up a switch.
bool ShowsLoadedSurface(Ref<Node> object) {
  return object && object->IsActiveSelf() &&
         std::ranges::any_of(object->GetComponentsInChildren<VudizSurface>(),
                             [](Ref<VudizSurface> surface) { return surface->AttachedThingsCount() > 0; });
}

}  // namespace

void TappableObject::SerializableTappableObject::Save(const TappableObject& tappable) {
  TappableState = tappable.State;
  MyEnabled = tappable.MyEnabled;
}

void TappableObject::SerializableTappableObject::Load(TappableObject& tappable) const {
  // Stored directly as well, because SetState returns early without an owner or for one tagged
  // Mechcrump. The state then still loads, only without its visible effects.
  tappable.State = TappableState;
  tappable.SetState(StateOf(TappableState != StateEnum::Off), true);
  // The order is free here, since SetState does not look at MyEnabled; that forbids taps, not
  // direct switches.
  tappable.MyEnabled = MyEnabled;
}

void TappableObject::OnCreate(Ref<ComponentContainer> container) {
  if (!IsEnabled()) return;
  owner = container;
  SubComponents.Clear();
  AddSubComponents(TurnOnSound, TurnOffSound, OnSoundLoop, OffSoundLoop);
  SubComponents.Add(&Blocker);
  KeloComponent::OnCreate(container);
}

void TappableObject::OnActivate(Ref<TouchInputParser> ownersParser) {
  // `MyEnabled` does not count here: it may be set again while the owner stays active.
  if (!Enabled || !owner) return;
  if (!TouchParser) TouchParser = ownersParser;
  if (TouchParser && !ownersParser) TouchParser->OnPick.Add(this, &TappableObject::SwitchStateFromTouch);
  Blocker.OnActivate(owner->transform());
  replaceCollisionAreasOnTap_ = owner->GetComponent<ReplaceCollisionAreasOnTap>();
  // Before the first frame `started` is normally false, so the first activation leaves the show
  // alone and later ones repeat it.
  if (started) SyncLoadStateWhenInstantiated();
}

void TappableObject::OnDeactivate() {
  if (TouchParser) TouchParser->OnPick.Remove(this, &TappableObject::SwitchStateFromTouch);
  Blocker.OnDeactivate();
}

void TappableObject::OnFirstFrame() { started |= IsEnabled(); }

void TappableObject::SyncLoadStateWhenInstantiated() {
  if (Enabled) SetState(StateOf(State != StateEnum::Off), true);
}

void TappableObject::Tick(float deltaTime) {
  // The subtraction comes last in the condition, so the countdown stands still while the part is
  // disabled. With 1.5 seconds left, a tick of 0.5 leaves 1 and returns.
  if (!timeToLoop_ || !IsEnabled() || (*timeToLoop_ -= deltaTime) > 0) return;
  timeToLoop_.reset();
  PlayLoopingOnAnimation();
}

void TappableObject::SwitchState(bool silently) {
  // The owner is tested before WouldOutgrowContainer, which uses it.
  if (!IsEnabled() || !owner || ShowsOtherAnimation() || WouldOutgrowContainer()) return;
  // A switch would show one of these objects and hide the other, so it is refused while things lie
  // on a surface of the active one.
  if (ShowsLoadedSurface(OffObject) || ShowsLoadedSurface(OnObject)) return;
  SetState(StateOf(!IsOn()), silently);
}

bool TappableObject::ShowsOtherAnimation() const {
  // An extender puts its own animations on this animator, so with one attached a foreign animation
  // is no reason to refuse a tap.
  const Ref<MeshAnimationAsset> shown = Animator && !TappableExtender ? Animator->Animation() : nullptr;
  return shown && shown != ToggleAnimation && shown != LoopingOnAnimation;
}

bool TappableObject::WouldOutgrowContainer() const {
  const Ref<Container> container = owner->ParentContainer().As<Container>();
  if (!container || !replaceCollisionAreasOnTap_) return false;
  // These are the bounds after the switch: an object that is on goes back to its default ones. If
  // they reach 3 in x and the container's area only 2, the tap is refused. Other axes are not
  // compared.
  const Bounds next = IsOn() ? replaceCollisionAreasOnTap_->GetDefaultVudizCollisionBounds()
                             : replaceCollisionAreasOnTap_->GetNewVudizCollisionBounds();
  return container->ContainerArea->GetBounds().extents.x < next.extents.x;
}

void TappableObject::SetState(StateEnum state, bool silently, bool remotely) {
  if (state == StateEnum::On) TurnOn(silently, remotely);
  if (state == StateEnum::Off) TurnOff(silently, remotely);
}

void TappableObject::SetStateWithDelay(StateEnum state, float delay, bool silently, bool remotely) {
  // Stored before the test for a pending routine, so the last state asked for wins. On with a
  // delay of 2 seconds, then Off one second later, gives Off at 2 seconds, with the delay and
  // flags of the first call.
  stateAfterDelay_ = state;
  if (setStateDelayed_.IsRunning() || !owner) return;
  setStateDelayed_ = SetStateAfter(delay, silently, remotely);
  owner->StartCountedRoutine(setStateDelayed_);
}

Routine TappableObject::SetStateAfter(float delay, bool silently, bool remotely) {
  co_await Seconds{delay};
  SetState(stateAfterDelay_, silently, remotely);
}

void TappableObject::SwitchStateWithDelay(float delay, bool silently) {
  // Each call starts its own routine, so two calls switch over and back. Whatever forbids a tap is
  // tested when the delay ends, not now.
  if (owner) owner->StartCountedRoutine(SwitchStateAfter(delay, silently));
}

Routine TappableObject::SwitchStateAfter(float delay, bool silently) {
  co_await Seconds{delay};
  SwitchState(silently);
}

bool TappableObject::AcceptsSwitch(bool remotely) const {
  // An owner tagged Mechcrump ignores taps and other local switches, and obeys only those marked
  // as remote.
  return owner && (remotely || !owner->HasTag(Tag::Mechcrump));
}

void TappableObject::TurnOn(bool silently, bool remotely) {
  if (!AcceptsSwitch(remotely)) return;
  // State still has its old value for listeners of this event and the new one for those of
  // OnTurnedOn, which the extender and the timed untap rely on.
  PreTurnedOn.Raise(silently, remotely);
  silently ? RestoreOnShow() : PlayOnShow();
  // A silent restore within the last second may still be waiting to start the off loop. Stopping
  // only the sound would let it begin while the prop is on.
  playOffLoopDelayed_.Stop();
  if (OffSoundLoop) OffSoundLoop.Find()->Stop();
  if (TurnOffSound) TurnOffSound.Find()->Stop();

  State = StateEnum::On;
  Blocker.ActivateAlternativeArea();
  if (TouchParser) TouchParser->ActivateAlternativeArea();
  OnTurnedOn.Raise(silently, remotely);
  SwitchDependents(true, silently);
  OpenOwner();
}

void TappableObject::TurnOff(bool silently, bool remotely) {
  if (!AcceptsSwitch(remotely)) return;
  PreTurnedOff.Raise(silently, remotely);
  // Otherwise a prop switched off one second into a toggle animation of two would start its
  // looping animation a second later, while off.
  timeToLoop_.reset();
  silently ? RestoreOffShow() : PlayOffShow();
  if (WhileOnParticles) WhileOnParticles->Stop();
  if (OnSoundLoop) OnSoundLoop.Find()->Stop();
  playOnLoopDelayed_.Stop();
  if (TurnOnSound) TurnOnSound.Find()->Stop();

  State = StateEnum::Off;
  Blocker.ActivateDefaultArea();
  if (TouchParser) TouchParser->ActivateDefaultTouchArea();
  OnTurnedOff.Raise(silently, remotely);
  SwitchDependents(false, silently);
}

/// Gives each animator its toggle animation, if it has one, and visits it.
template <class Visit>
void TappableObject::ForEachToggleAnimator(Visit visit) {
  auto prepare = [&](Ref<MeshAnimator> animator, Ref<MeshAnimationAsset> animation) {
    if (!animator || !animation) return;
    animator->SetAnimation(animation);
    animator->SetLoop(0);
    visit(*animator);
  };
  prepare(Animator, ToggleAnimation);
  // The lists are paired by index, so there must be an entry for each extra animator; an empty one
  // skips that animator.
  for (int i = 0; i < ExtraAnimators.Count(); ++i) prepare(ExtraAnimators[i], ExtraToggleAnimations[i]);
}

void TappableObject::RestoreOnShow() {
  if (Animator) {
    ForEachToggleAnimator([](MeshAnimator& animator) { animator.StopAtFrame(animator.LastFrame()); });
    // Replaces the end pose on the main animator if there is a looping animation; the extra
    // animators stay on their last frame.
    PlayLoopingOnAnimation();
  }
  if (PlayParticlesOnStart) PlayOnParticles();
  if (!OnSoundLoop->Enabled) return;
  const Ref<Character> holder = owner->transform()->Parent() ? owner->GetComponentInParent<Character>() : nullptr;
  if (!holder || !holder->IsOnSideWalk) PlayLoopDelayed(playOnLoopDelayed_, OnSoundLoop.Find());
}

void TappableObject::RestoreOffShow() {
  if (Animator) {
    Animator->Stop();
    if (!PauseAndResumeLoopingAnim) {
      ForEachToggleAnimator([](MeshAnimator& animator) { animator.StopAtFrame(0); });
    } else if (LoopingOnAnimation) {
      // Keeps the looping animation in place rather than rewinding a toggle, so that switching on
      // can resume it from the current frame.
      Animator->SetAnimation(LoopingOnAnimation);
    }
  }
  if (WhileOffParticles && PlayParticlesOnStart) WhileOffParticles->Play();
  if (OffSoundLoop->Enabled) PlayLoopDelayed(playOffLoopDelayed_, OffSoundLoop.Find());
}

void TappableObject::PlayLoopDelayed(Routine& routine, Ref<PlaySoundLoop> loop) {
  // Two restores within the delay thus start the loop once. The routine is kept in a member so
  // that the opposite switch can cancel it.
  routine.Stop();
  routine = owner->StartRoutine(PlayRestoredLoop(loop));
}

void TappableObject::PlayOnShow() {
  if (WhileOffParticles) WhileOffParticles->Stop();
  PlayOnParticles();
  if (TurnOnSound) TurnOnSound.Find()->Play();
  // ClipLength reads the clip last asked for, so the switch sound has to be played first. A clip
  // of 1.2 seconds passes 1.2 to the loop, and no clip passes 0.
  if (OnSoundLoop) OnSoundLoop.Find()->Play(TapEffects::ClipLength(*TurnOnSound));
  if (Animator) PlayToggleOrLoopingAnimation();
  TapEffects::ShowReaction(TurnOnReactions);
  // Comes last because the lock may last as long as the sound or animation that was just started.
  LockTouchParsersForState(StateEnum::On);
}

void TappableObject::PlayOffShow() {
  if (WhileOffParticles) WhileOffParticles->Play();
  if (TurnOffSound) TurnOffSound.Find()->Play();
  if (OffSoundLoop) OffSoundLoop.Find()->Play(TapEffects::ClipLength(*TurnOffSound));
  // Without a toggle animation nothing below would replace the looping one, and in pause mode it
  // must halt on its current frame.
  if (Animator && (PauseAndResumeLoopingAnim || !ToggleAnimation)) Animator->Stop();
  if (Animator && !PauseAndResumeLoopingAnim) {
    ForEachToggleAnimator([&](MeshAnimator& animator) {
      // Reversed play starts at the frame where the animator stands, not at the last one, so a
      // toggle caught halfway need not jump to its end first.
      animationDirection == AnimDirection::AlwaysForwards ? animator.PlayFromFrame(0)
                                                          : animator.PlayReversedFromFrame(animator.CurrentFrame);
    });
  }
  LockTouchParsersForState(StateEnum::Off);
}

void TappableObject::PlayOnParticles() {
  if (WhileOnParticles && (!CanBeTurnedOffByMusicSetting || AudioManager::AllowedToPlayMusic())) {
    WhileOnParticles->Play();
  }
}

void TappableObject::PlayToggleOrLoopingAnimation() {
  timeToLoop_.reset();
  if (!ToggleAnimation) return PlayLoopingOnAnimation();
  ForEachToggleAnimator([&](MeshAnimator& animator) {
    animationDirection == AnimDirection::AlwaysBackwards ? animator.PlayReversedFromFrame(animator.LastFrame())
                                                         : animator.PlayFromFrame(0);
  });
  // The looping animation waits for the main toggle only; the lengths of the extra ones do not
  // count.
  timeToLoop_ = ToggleAnimation->Duration();
  // The countdown moves only in Tick, so the owner must be awake for it.
  if (owner) owner->Wake();
}

void TappableObject::PlayLoopingOnAnimation() {
  if (!Animator || !LoopingOnAnimation) return;
  Animator->SetAnimation(LoopingOnAnimation);
  Animator->SetLoop(-1);
  Animator->PlayFromFrame(PauseAndResumeLoopingAnim ? Animator->CurrentFrame : 0);
}

void TappableObject::PlayOnAnimationRegardlessOfState() {
  // When off, this is an ordinary tap and can be refused. When on, only the loop sound and the
  // animator restart, with no event and no change to the dependents.
  if (!IsOn()) return SwitchState();
  if (OnSoundLoop) OnSoundLoop.Find()->Play();
  if (Animator) Animator->PlayFromFrame(0);
}

void TappableObject::BecomeActiveAnimation() {
  if (!IsEnabled() || !Animator) return;
  const bool loops = IsOn() && LoopingOnAnimation;
  // An off prop that has just a looping animation keeps whatever its animator holds.
  if (!loops && !ToggleAnimation) return;
  Animator->SetAnimation(loops ? LoopingOnAnimation : ToggleAnimation);
  Animator->SetLoop(loops ? -1 : 0);
}

void TappableObject::LockTouchParsersForState(StateEnum state) {
  if (!TouchLock.Enabled) return;
  const bool on = state == StateEnum::On;
  const TouchLockSettings::StateSettings& lock = on ? TouchLock.OnTurnOn : TouchLock.OnTurnOff;
  // With None, the parsers are still called, with a duration of 0.
  float duration = 0;
  switch (lock.TouchLockType) {
    using enum TouchLockSettings::TouchLockType;
    case None: break;
    case CustomDuration: duration = lock.CustomDuration; break;
    case AnimationDuration: duration = TapEffects::AnimationLength(Animator, owner); break;
    case SoundDuration: duration = TapEffects::ClipLength(on ? *TurnOnSound : *TurnOffSound); break;
  }
  for (Ref<TouchInputParser> parser : TouchLock.TouchParsersToLock) {
    if (parser) parser->SetTouchBusyForDuration(duration);
  }
}

void TappableObject::SwitchDependents(bool on, bool silently) {
  if (ToggleContainer) ToggleContainer->SetContentsActive(on);
  if (OffObject) OffObject->SetActive(!on);
  if (OnObject) OnObject->SetActive(on);
  // Runs after both objects have been switched, so that the thickness is worked out from the new
  // pair.
  if (OffObject || OnObject) owner->DepthSorting.CalculateBaseThickness();
  RemoteToggle(on, silently);
  if (CookingArea) CookingArea->TurnOn(on);
  if (CookingSurface) CookingSurface->TurnOnCooking(on);
  if (CookingContainer) CookingContainer->TurnOnCooking(on);
  for (Ref<FacialExpressionForcer> forcer : facialExpressionForcers) forcer->SetIsEnabled(on);
  for (Ref<ShakeBehaviour> shaker : shakeBehaviours) {
    if (!on) shaker->StopShaking();
    // A silent switch stops shaking but never starts it.
    if (on && !silently) shaker->Shake();
  }
}

void TappableObject::RemoteToggle(bool on, bool silently) {
  for (Ref<EffectObject> target : RemoteActivate) {
    // Props that list each other must not pass the switch back.
    if (!target || target->Tappable.lastFrameRemoted_ == Time::FrameCount()) continue;
    // Must be set before the call below. If A and B list each other and A switches in frame 100, A
    // is marked 100 first; B then finds that mark when it reaches A and skips it.
    lastFrameRemoted_ = Time::FrameCount();
    target->Tappable.SetState(StateOf(on), silently);
  }
}

void TappableObject::OpenOwner() {
  if (Ref<PlaysetObject> object = owner.As<PlaysetObject>()) {
    if (object->OnFirstTouch.Enabled && object->OnFirstTouch.ignoreDraggableRequirement) object->OnFirstTouch.OnTouch();
  }
  if (Ref<Item> item = owner.As<Item>()) {
    // Switching on opens the item's containers; switching off does not close them again.
    for (Ref<Container> container : item->MyContainers) container->SetEnabled(true);
  }
}
