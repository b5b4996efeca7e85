#include "behaviours/GlowInTheDark.h"

#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(GlowInTheDark, Behaviour, applyToAllChildSVGs);

constexpr float kFlickerStep = 0.02f;  // Seconds.

void GlowInTheDark::OnCreate() {
  UpdateSvgs();
  SetGlow(glowing_);
}

void GlowInTheDark::UpdateSvgs() {
  svgs_ = applyToAllChildSVGs ? GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive)
                              : GetComponents<SvgMeshInterface>();
}

void GlowInTheDark::SetGlow(bool enable) {
  if (svgs_.Empty()) UpdateSvgs();
  glowing_ = enable;
  for (Ref<SvgMeshInterface> svg : svgs_) {
    if (svg) svg->UpdateLightShader(/*useLighting=*/!enable);  // A mesh that was taken off is skipped.
  }
}

// The chance of showing the new state in a step grows from none to one half.
Routine GlowInTheDark::Flicker(bool enable, float duration) {
  float start = Time::Now();
  float elapsed = 0;
  if (glowing_ == enable) SetGlow(!enable);
  while (elapsed < duration) {
    bool showNew = 2 * Random::Value() < elapsed / duration;
    SetGlow(showNew ? enable : !enable);
    elapsed = Time::Now() - start;
    co_await Seconds{kFlickerStep};
  }
  SetGlow(enable);
}
