/*
 * Passes the state of several switches on to one target. Activation gathers the switches of both
 * lists into one, which the handlers then search and deactivation unhooks and empties. A source
 * added to the public lists meanwhile is not heard until the next activation.
 */
#include "machines/MultiTapReciever.h"

#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(MultiTapReciever, Behaviour, effectObjects, sceneObjects, tapTarget, isRequiringAllToBeOnToTurnOn,
         isRequiringAllToBeOffToTurnOff);

void MultiTapReciever::OnActivate() {
  sources_.Clear();
  for (const Ref<EffectObject>& source : effectObjects) {
    if (source) sources_.Add(&source->Tappable);
  }
  for (const Ref<SceneObject>& source : sceneObjects) {
    if (source) sources_.Add(&source->Tappable);
  }
  for (const Ref<TappableObject>& source : sources_) {
    source->OnTurnedOn.Add(this, &MultiTapReciever::OnSourceOn);
    source->OnTurnedOff.Add(this, &MultiTapReciever::OnSourceOff);
  }
}

void MultiTapReciever::OnDeactivate() {
  for (const Ref<TappableObject>& source : sources_) {
    if (!source) continue;
    source->OnTurnedOn.Remove(this, &MultiTapReciever::OnSourceOn);
    source->OnTurnedOff.Remove(this, &MultiTapReciever::OnSourceOff);
  }
  sources_.Clear();
}

// False for an empty list; a source that is gone counts as neither on nor off.
bool MultiTapReciever::AnyIs(bool on) const {
  return std::ranges::any_of(sources_,
                             [on](const Ref<TappableObject>& source) { return source && source->IsOn() == on; });
}

void MultiTapReciever::OnSourceOn(bool /*silently*/, bool /*remotely*/) {
  if (!tapTarget || tapTarget->Tappable.IsOn()) return;
  if (isRequiringAllToBeOnToTurnOn && AnyIs(false)) return;
  tapTarget->Tappable.TurnOn();
}

void MultiTapReciever::OnSourceOff(bool /*silently*/, bool /*remotely*/) {
  if (!tapTarget || !tapTarget->Tappable.IsOn()) return;
  // By default, with three sources on, the target stays on until the third goes off. This needs a
  // source to report its new state by the time its event arrives.
  if (isRequiringAllToBeOffToTurnOff && AnyIs(true)) return;
  tapTarget->Tappable.TurnOff();
}
