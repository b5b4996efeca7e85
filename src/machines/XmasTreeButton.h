#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class EffectObject;

/// The button of a Christmas tree: switched on, the tree plays its lighting up, and then its decorations, light
/// chains and glow shine until the button is switched off.
class XmasTreeButton : public Behaviour {
 public:
  Ref<EffectObject> buttonObject;
  Ref<MeshAnimator> treeAnimator;  ///< The tree lighting up or going dark.
  Ref<MeshAnimator> decorationsAnimator, glowAnimator;
  List<Ref<Node>> lightsObjects;
  Ref<EffectObject> treeObject;  ///< A switch kept in step with the button.

  void AnimationComplete();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void TurnedOffButton(bool silently, bool remotely);
  void SetTree(bool on);
};
