#pragma once

#include "engine/Engine.h"

class Sun;
class SvgMeshInterface;

/// Fades a mesh in or out along the sky's turn to or from the harvest moon.
class FadeOnHarvestMoonSwitchState : public Behaviour {
 public:
  bool showDuringHarvestMoon = false;
  Ref<SvgMeshInterface> svg;
  float targetOpacity = 0;
  bool setUnlit = false;

  void OnChangeHarvestMoonState(bool isActivated);

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void LateTick() override;
  Routine Fade(bool in);

  Ref<Sun> sun_;
  bool shownOnce_ = false;
};
