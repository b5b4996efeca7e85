#pragma once

#include "engine/Engine.h"

class EffectObject;
class TouchInputParser;
struct VTouch;

/// A group of props that acts as one switch and remembers which of them was lit.
class ToggleAndKeepState : public Behaviour {
 public:
  List<Ref<EffectObject>> effectObjects;
  Ref<EffectObject> stepTappableObject;  ///< Its step switch keeps the remembered index, and saves it.
  Ref<TouchInputParser> touchParser;

  void OnRelease(const VTouch& touch, bool inside);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
