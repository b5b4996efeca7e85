#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;
class SceneObject;
class SvgMeshInterface;
class TappableObject;

/// Fades a mesh in while its prop's switch is on, and out while it is off.
class FadeOnTappableState : public Behaviour {
 public:
  Ref<SvgMeshInterface> svg;
  float duration = 0.5f;    ///< Seconds of a whole fade.
  float targetOpacity = 1;  ///< Alpha when fully shown.
  Ref<Item> item;           ///< The first choice of switch.
  Ref<EffectObject> effectObject;
  Ref<SceneObject> sceneObject;

  void StartFadeIn(bool silently, bool remotely);
  void StartFadeOut(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Subscribe();
  Routine Fade(bool in);

  Ref<TappableObject> tappable_;
  float time_ = 0;  ///< Seconds left of the running fade.
};
