#pragma once

#include "engine/Engine.h"

class EffectObject;
class SceneObject;
class TappableObject;

/// Switches one target when several switches agree: by default on with the first of them, and off with the last.
class MultiTapReciever : public Behaviour {
 public:
  List<Ref<EffectObject>> effectObjects;
  List<Ref<SceneObject>> sceneObjects;
  Ref<EffectObject> tapTarget;
  bool isRequiringAllToBeOnToTurnOn = false;
  bool isRequiringAllToBeOffToTurnOff = true;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnSourceOn(bool silently, bool remotely);
  void OnSourceOff(bool silently, bool remotely);
  bool AnyIs(bool on) const;

  List<Ref<TappableObject>> sources_;
};
