#pragma once

#include "engine/Engine.h"

class EffectObject;

/// Grows or shrinks a part towards one size while its prop's switch is on and another while it is off.
class ScaleOnTapState : public Behaviour {
 public:
  Ref<EffectObject> effectObject;
  Ref<Node> scaleObject;
  Vec3 scaleOn{1, 1, 1}, scaleOff{1, 1, 1};
  float lerpSpeed = 1;  ///< Whole changes per second.

  void OnSwitched(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void Subscribe();

  bool started_ = false;
  bool isOn_ = false;
  float progress_ = 1;  ///< 1 when no change runs.
  Vec3 fromScale_;
};
