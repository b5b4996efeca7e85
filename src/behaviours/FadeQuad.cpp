/*
 * Runs at most one timed alpha fade on a quad's material: Fade stores the request and Tick carries
 * it out, reporting the end through the callback.
 */
#include "behaviours/FadeQuad.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "frame/Extensions.h"

DESCRIBE(FadeQuad, Behaviour, meshRenderer);

constexpr float kShortestQuadFade = 0.001f;

float FadeQuad::GetAlpha() const { return GetMaterial()->MainColor().a; }

void FadeQuad::SetAlpha(float alpha) {
  Ref<Material> material = GetMaterial();
  material->SetMainColor(Extensions::WithAlpha(material->MainColor(), alpha));
}

Ref<Material> FadeQuad::GetMaterial() const { return meshRenderer->OwnMaterial(); }

void FadeQuad::Fade(float startAlpha, float targetAlpha, float duration, float delay, FadeCallback callback) {
  // The fade being replaced is told so, with the alpha it had reached.
  if (fade_) fade_->callback(false, GetAlpha());
  if (startAlpha == targetAlpha) return callback(true, targetAlpha);
  // The lower bound on the duration keeps Tick from dividing by zero. During the delay the quad
  // keeps its present alpha; startAlpha counts only once the fade begins.
  fade_ = {startAlpha, targetAlpha, Time::Now() + delay, std::max(duration, kShortestQuadFade), callback};
}

void FadeQuad::Tick() {
  if (!fade_ || Time::Now() <= fade_->startsAt) return;
  float t = (Time::Now() - fade_->startsAt) / fade_->duration;
  float alpha = Lerp(fade_->startAlpha, fade_->targetAlpha, t);
  SetAlpha(alpha);
  // Empties fade_ before the callback runs, so a callback may start the next fade without it being
  // lost.
  if (t >= 1) std::exchange(fade_, std::nullopt)->callback(true, alpha);
}
