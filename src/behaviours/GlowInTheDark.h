#pragma once

#include "engine/Engine.h"

class SvgMeshInterface;

/// Keeps meshes bright at night. It glows from the start, until it is switched.
class GlowInTheDark : public Behaviour {
 public:
  bool applyToAllChildSVGs = false;

  /// Finds the meshes again, after they have changed.
  void UpdateSvgs();
  void SetGlow(bool enable);
  void ToggleGlow() { SetGlow(!glowing_); }
  void SetGlowWithFlicker(bool enable, float duration) { StartRoutine(Flicker(enable, duration)); }
  /// Whether it glows. This hides the component's own flag.
  bool IsEnabled() const { return glowing_; }

 protected:
  void OnCreate() override;

 private:
  Routine Flicker(bool enable, float duration);

  List<Ref<SvgMeshInterface>> svgs_;
  bool glowing_ = true;
};
