#include "behaviours/FadeOnTappableState.h"

#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(FadeOnTappableState, Behaviour, svg, duration, targetOpacity, item, effectObject, sceneObject);

void FadeOnTappableState::OnFirstFrame() {
  if (item) {
    tappable_ = &item->Tappable;
  } else if (effectObject) {
    tappable_ = &effectObject->Tappable;
  } else if (sceneObject) {
    tappable_ = &sceneObject->Tappable;
  }
  svg->UpdateTransparencyShader(true);
  if (!tappable_) return;
  Subscribe();
  if (tappable_->IsOn()) {
    StartFadeIn(true, false);
  } else {
    svg->SetAlpha(0);
  }
}

// The first activation comes before the first frame, which subscribes; a prop put away and back subscribes again.
void FadeOnTappableState::OnActivate() { Subscribe(); }

void FadeOnTappableState::OnDeactivate() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Remove(this, &FadeOnTappableState::StartFadeIn);
  tappable_->OnTurnedOff.Remove(this, &FadeOnTappableState::StartFadeOut);
}

void FadeOnTappableState::Subscribe() {
  if (!tappable_) return;
  tappable_->OnTurnedOn.Add(this, &FadeOnTappableState::StartFadeIn);
  tappable_->OnTurnedOff.Add(this, &FadeOnTappableState::StartFadeOut);
}

void FadeOnTappableState::StartFadeIn(bool /*silently*/, bool /*remotely*/) {
  StopAllRoutines();
  StartRoutine(Fade(true));
}

void FadeOnTappableState::StartFadeOut(bool /*silently*/, bool /*remotely*/) {
  StopAllRoutines();
  StartRoutine(Fade(false));
}

// A fade that turns back a half-done one takes as long as the part already done.
Routine FadeOnTappableState::Fade(bool in) {
  time_ = time_ <= 0 ? duration : duration - time_;
  while (time_ > 0) {
    co_await EndOfFrame();
    time_ -= Time::Delta();
    const float shown = in ? 1 - time_ / duration : time_ / duration;
    svg->SetAlpha(targetOpacity * shown);
  }
}
