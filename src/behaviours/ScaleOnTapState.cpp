#include "behaviours/ScaleOnTapState.h"

#include "tappables/EffectObject.h"

DESCRIBE(ScaleOnTapState, Behaviour, effectObject, scaleObject, scaleOn, scaleOff, lerpSpeed);

void ScaleOnTapState::OnFirstFrame() {
  started_ = true;
  isOn_ = effectObject->Tappable.IsOn();
  fromScale_ = isOn_ ? scaleOn : scaleOff;
  scaleObject->SetLocalScale(fromScale_);
  Subscribe();
}

// The first activation comes before the first frame, which subscribes; a prop put away and back subscribes again.
void ScaleOnTapState::OnActivate() {
  if (started_) Subscribe();
}

void ScaleOnTapState::OnDeactivate() {
  effectObject->Tappable.OnTurnedOn.Remove(this, &ScaleOnTapState::OnSwitched);
  effectObject->Tappable.OnTurnedOff.Remove(this, &ScaleOnTapState::OnSwitched);
}

void ScaleOnTapState::Subscribe() {
  effectObject->Tappable.OnTurnedOn.Add(this, &ScaleOnTapState::OnSwitched);
  effectObject->Tappable.OnTurnedOff.Add(this, &ScaleOnTapState::OnSwitched);
}

// A change that turns back a running one starts part of the way along, from the size reached.
void ScaleOnTapState::OnSwitched(bool /*silently*/, bool /*remotely*/) {
  isOn_ = effectObject->Tappable.IsOn();
  progress_ = progress_ < 1 ? 1 - progress_ : 0;
  fromScale_ = scaleObject->LocalScale();
}

void ScaleOnTapState::Tick() {
  if (!started_ || progress_ >= 1) return;
  progress_ += Time::Delta() * lerpSpeed;
  scaleObject->SetLocalScale(Lerp(fromScale_, isOn_ ? scaleOn : scaleOff, progress_));
}
