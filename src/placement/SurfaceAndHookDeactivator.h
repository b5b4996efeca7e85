#pragma once

#include "engine/Engine.h"

class EffectObject;
class Hook;
class VudizSurface;

/// Opens surfaces and hooks when a prop is switched on, and closes them when it is switched off.
class SurfaceAndHookDeactivator : public Behaviour {
 public:
  Ref<EffectObject> activator;
  List<Ref<VudizSurface>> surfaces;
  List<Ref<Hook>> hooks;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void AllowItems(bool /*silently*/, bool /*remotely*/) { SetAllowed(true); }
  void DisallowItems(bool /*silently*/, bool /*remotely*/) { SetAllowed(false); }
  void SetAllowed(bool allowed);
};
