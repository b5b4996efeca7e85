#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// Owns the alpha of one quad, and fades it.
class FadeQuad : public Behaviour {
 public:
  /// Is told whether the fade ran to its end or was replaced, and the alpha reached.
  using FadeCallback = Action<bool, float>;

  Ref<Renderer> meshRenderer;

  float GetAlpha() const;
  void SetAlpha(float alpha);
  Ref<Material> GetMaterial() const;

  /// Times are in seconds.
  void Fade(float startAlpha, float targetAlpha, float duration = 0.2f, float delay = 0, FadeCallback callback = {});
  void FadeIn(float duration = 0.1f, float delay = 0, FadeCallback callback = {}) {
    Fade(GetAlpha(), 1, duration, delay, callback);
  }
  void FadeOut(float duration = 0.3f, float delay = 0, FadeCallback callback = {}) {
    Fade(GetAlpha(), 0, duration, delay, callback);
  }

 private:
  struct RunningFade {
    float startAlpha, targetAlpha;
    float startsAt, duration;
    FadeCallback callback;
  };

  void Tick() override;

  std::optional<RunningFade> fade_;
};
