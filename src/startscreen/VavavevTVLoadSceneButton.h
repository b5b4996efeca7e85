#pragma once

#include "engine/Engine.h"

class EffectObject;
class SceneObject;
class StatelessTappableObject;

/// A prop whose tap saves the location and opens the character creator.
class VavavevTVLoadSceneButton : public Behaviour {
 public:
  static constexpr float kSceneSettleTimeout = 3;  ///< Seconds.

  void OnTap();
  /// For content's bindings.
  void OnTap(bool silently, bool remotely);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  StatelessTappableObject* GetStatelessTappableObject() const;
  Routine LoadCreator();

  Ref<EffectObject> effectObject;
  Ref<SceneObject> sceneObject;
};
