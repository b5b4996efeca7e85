#pragma once

#include "frame/CountedBehaviour.h"
#include "graphics/GraphicsForward.h"

class EffectObject;
class SceneObject;
class TappableObject;
class TouchInputParser;
struct VTouch;

/// Gives the switch of an effect object or a scene object further places to touch, and further animations.
class TappableExtender : public CountedBehaviour {
 public:
  Ref<EffectObject> EffectObjectExtendee;
  Ref<SceneObject> SceneObjectExtendee;
  List<Ref<TouchInputParser>> ExtraTouchParsers;
  /// For the extendee's animator. A loop is used only without the plain one.
  Ref<MeshAnimationAsset> OnAnimation, OnAnimationLoop, OffAnimation, OffAnimationLoop;
  List<Ref<MeshAnimator>> ExtraAnimators;
  List<Ref<MeshAnimationAsset>> ExtraOnAnimationLoops, JumpFrameWhenOff;  ///< One for each extra animator.

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  List<Ref<TappableObject>> Extendees() const;
  void OnTouch(const VTouch&, bool /*inside*/) { Switch(!isOn_, false); }
  void OnTurnedOn(bool silently, bool /*remotely*/) { Switch(true, silently); }
  void OnTurnedOff(bool silently, bool /*remotely*/) { Switch(false, silently); }
  void Switch(bool on, bool silently);
  void PlayAnimation(bool on, bool silently);

  bool isOn_ = false;
};
