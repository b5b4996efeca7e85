/*
 * Mirrors the switch of an effect object, a scene object or both, adding touch parsers and
 * animations of its own. A pick on an extra parser flips isOn_ and sets the extendees, while a
 * switch of an extendee arrives through its events; both ways end in Switch, which plays the
 * animations. The handlers are attached on activation and taken off on deactivation.
 */
#include "tappables/TappableExtender.h"

#include "graphics/animation/MeshAnimator.h"
#include "placement/TouchInputParser.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(TappableExtender, CountedBehaviour, EffectObjectExtendee, SceneObjectExtendee, ExtraTouchParsers, OnAnimation,
         OnAnimationLoop, OffAnimation, OffAnimationLoop, ExtraAnimators, ExtraOnAnimationLoops, JumpFrameWhenOff);

namespace {

void ShowExtenderAnimation(MeshAnimator& animator, Ref<MeshAnimationAsset> animation, bool loops, bool silently) {
  animator.SetAnimation(animation);
  animator.Jump(0);
  animator.SetLoop(loops ? -1 : 0);
  // A silent switch goes straight to the end pose.
  silently ? animator.Jump(animator.LastFrame()) : animator.PlayFromFrame(0);
}

}  // namespace

List<Ref<TappableObject>> TappableExtender::Extendees() const {
  List<Ref<TappableObject>> extendees;
  if (EffectObjectExtendee) extendees.Add(&EffectObjectExtendee->Tappable);
  if (SceneObjectExtendee) extendees.Add(&SceneObjectExtendee->Tappable);
  return extendees;
}

void TappableExtender::OnCreate() {
  for (Ref<TappableObject> tappable : Extendees()) tappable->TappableExtender = this;
}

void TappableExtender::OnActivate() {
  for (Ref<TappableObject> tappable : Extendees()) {
    // An enabled extendee that is marked as started shows its state again in its next OnActivate,
    // without having to reach its first frame.
    tappable->started |= tappable->IsEnabled();
    tappable->OnTurnedOn.Add(this, &TappableExtender::OnTurnedOn);
    tappable->OnTurnedOff.Add(this, &TappableExtender::OnTurnedOff);
  }
  for (Ref<TouchInputParser> parser : ExtraTouchParsers) parser->OnPick.Add(this, &TappableExtender::OnTouch);
}

void TappableExtender::OnDeactivate() {
  for (Ref<TappableObject> tappable : Extendees()) {
    tappable->OnTurnedOn.Remove(this, &TappableExtender::OnTurnedOn);
    tappable->OnTurnedOff.Remove(this, &TappableExtender::OnTurnedOff);
  }
  for (Ref<TouchInputParser> parser : ExtraTouchParsers) {
    if (parser) parser->OnPick.Remove(this, &TappableExtender::OnTouch);
  }
}

void TappableExtender::Switch(bool on, bool silently) {
  isOn_ = on;
  for (Ref<TappableObject> tappable : Extendees()) {
    // SetState raises an event that leads back into Switch. By then the extendee's state equals
    // `on`, so this test ends the round trip.
    if (!ExtraTouchParsers.Empty() && tappable->IsOn() != on) {
      // Passed as remote, so that an owner tagged Mechcrump accepts it too.
      tappable->SetState(TappableObject::StateOf(on), false, true);
    }
  }
  PlayAnimation(on, silently);
}

void TappableExtender::PlayAnimation(bool on, bool silently) {
  const Ref<MeshAnimationAsset> once = on ? OnAnimation : OffAnimation;
  // With only OnAnimationLoop set, switching on plays that with loop -1; with OnAnimation set as
  // well, that one plays once and the loop is ignored. With neither, the extendee's animator is
  // left alone.
  if (const Ref<MeshAnimationAsset> animation = once ? once : on ? OnAnimationLoop : OffAnimationLoop) {
    Ref<MeshAnimator> animator;
    // The first animator found wins, with the effect object ahead of the scene object. One of them
    // must have an animator if an animation is set.
    for (Ref<TappableObject> tappable : Extendees()) animator = animator ? animator : tappable->Animator;
    ShowExtenderAnimation(*animator, animation, !once, silently);
  }
  if (on) {
    for (int i = 0; i < ExtraOnAnimationLoops.Count(); ++i) {
      ShowExtenderAnimation(*ExtraAnimators[i], ExtraOnAnimationLoops[i], true, silently);
    }
  } else {
    for (int i = 0; i < JumpFrameWhenOff.Count(); ++i) {
      ExtraAnimators[i]->SetAnimation(JumpFrameWhenOff[i]);
      ExtraAnimators[i]->StopAtFrame(0);
    }
  }
}
