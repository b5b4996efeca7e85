#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class EffectObject;
namespace engine {
class Renderer;
}

/// Makes a projected picture shake into place each time it is slid onto the screen, like a slide just pushed in.
class ProjectorScreenFlicker : public Behaviour {
 public:
  Ref<EffectObject> MovingEffectObject;  ///< Its mover slides the picture.
  Ref<Node> ObjectToHide;                ///< The first renderer below it is hidden and shown.
  float Duration = 0;                    ///< Seconds.
  AnimationCurve ShakeCurveX;            ///< Local x over the shake's relative time.
  AnimationCurve ScaleCurve;

  void OnMoveStart();
  void OnMoveFinished();
  void OnMoveBackStart();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void Pose(float relative);

  Ref<Renderer> renderer_;
  bool doTheFlickerDance = false;
  float t = 0, tRelative = 0;
  bool flipIt = false;
  std::optional<uint64_t> chance_;  ///< Its own: which way it shakes is for show, and moves no other draw.
};
