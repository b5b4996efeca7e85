#pragma once

#include "engine/Engine.h"

class EffectObject;
class ExpressionSurface;

/// A frost shower: whoever stands under it screams while it runs.
class FrostShower : public Behaviour {
 public:
  Ref<EffectObject> showerButton;
  Ref<ExpressionSurface> expressionSurface;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);
};
