/*
 * Moves one shared alpha towards 1 or 0 and writes it to a list of meshes. The switch events only
 * choose the direction and mark the touch parsers busy; the late tick does the stepping, and on
 * arrival returns to idle and frees the parsers. Reversing mid-fade carries on from the alpha
 * reached.
 */
#include "behaviours/MeshFader.h"

#include "behaviours/RainbowEffect.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(MeshFader::Fade, None, FadeIn, FadeOut);
DESCRIBE(MeshFader, Behaviour, svgs, rainbowEffects, fadeSpeed, touchParsersToLock);

void MeshFader::OnCreate() {
  sceneLamp_ = GetComponent<SceneLamp>();
  // A lamp takes precedence; the prop is looked up only when there is none.
  if (!sceneLamp_) effectObject_ = GetComponent<EffectObject>();
}

void MeshFader::OnActivate() {
  if (Ref<TappableObject> tappable = Switch()) {
    tappable->OnTurnedOn.Add(this, &MeshFader::FadeIn);
    tappable->OnTurnedOff.Add(this, &MeshFader::FadeOut);
  }
}

void MeshFader::OnDeactivate() {
  if (Ref<TappableObject> tappable = Switch()) {
    tappable->OnTurnedOn.Remove(this, &MeshFader::FadeIn);
    tappable->OnTurnedOff.Remove(this, &MeshFader::FadeOut);
  }
}

Ref<TappableObject> MeshFader::Switch() const {
  if (sceneLamp_) return &sceneLamp_->Tappable;
  if (effectObject_) return &effectObject_->Tappable;
  return {};
}

void MeshFader::FadeIn(bool /*silently*/, bool /*remotely*/) {
  // The rainbows must run again before the meshes begin to show.
  PauseRainbows(false);
  fadeState_ = Fade::FadeIn;
  SetTouchParsersBusy(true);
}

// The colours run on until the meshes are gone.
void MeshFader::FadeOut(bool /*silently*/, bool /*remotely*/) {
  fadeState_ = Fade::FadeOut;
  SetTouchParsersBusy(true);
}

void MeshFader::ApplyAlpha(float alpha) const {
  for (Ref<SvgMeshInterface> svg : svgs) svg->SetAlpha(alpha);
}

void MeshFader::SetTouchParsersBusy(bool busy) const {
  for (Ref<TouchInputParser> parser : touchParsersToLock) {
    if (parser) parser->TouchBusy = busy;
  }
}

void MeshFader::PauseRainbows(bool pause) const {
  for (Ref<RainbowEffect> rainbow : rainbowEffects) rainbow->Pause(pause);
}

void MeshFader::LateTick() {
  if (fadeState_ == Fade::None) return;
  float step = Time::Delta() * fadeSpeed;
  // The limits make alpha land on exactly 0 or 1, which the equality tests below rely on. At
  // fadeSpeed 2 and 0.016 seconds a frame, a step is 0.032 and a full fade takes 32 ticks.
  currentAlpha_ =
      fadeState_ == Fade::FadeIn ? std::min(currentAlpha_ + step, 1.f) : std::max(currentAlpha_ - step, 0.f);
  ApplyAlpha(currentAlpha_);
  // The direction is tested too, since a fade in may also stand at 0, for instance on a frame with
  // no elapsed time.
  if (currentAlpha_ == 0 && fadeState_ == Fade::FadeOut) {
    fadeState_ = Fade::None;
    SetTouchParsersBusy(false);
    PauseRainbows(true);
  } else if (currentAlpha_ == 1 && fadeState_ == Fade::FadeIn) {
    fadeState_ = Fade::None;
    SetTouchParsersBusy(false);
  }
}
