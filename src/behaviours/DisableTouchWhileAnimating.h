#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;
class TouchInputParser;

/// Keeps a prop deaf to touches from the moment its switch changes until its animation has played through.
class DisableTouchWhileAnimating : public Behaviour {
 public:
  Ref<TouchInputParser> touchInputParser;
  Ref<EffectObject> effectObject;
  Ref<MeshAnimator> animator;

  void DisableTouch(bool silently, bool remotely);
  void EnableTouch();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
};
