#pragma once

#include "engine/Engine.h"

class Sun;
class SvgMeshInterface;

/// Fades a mesh with the sky, towards night or towards day.
class FadeOnSunSwitchState : public Behaviour {
 public:
  bool showAtNight = false;
  Ref<SvgMeshInterface> svg;
  float targetOpacity = 0;  ///< Alpha when fully shown.
  bool setUnlit = false;

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;

  Ref<Sun> sun_;
};
