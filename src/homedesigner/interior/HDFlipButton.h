#pragma once

#include "engine/animation/AnimationCurve.h"
#include "frame/CountedBehaviour.h"

class HDFurniture;
class TouchInputParser;
struct VTouch;

/// The button over a flippable piece of furniture, shown for a while after the piece is touched in edit mode. Only
/// one shows at a time.
class HDFlipButton : public CountedBehaviour {
 public:
  AnimationCurve animateInCurve, animateOutCurve, buttonTapCurve;  ///< The scale over a share of each time.
  float animateInDuration = 0.3f, animateOutDuration = 0.2f, buttonTapDuration = 0.25f;  ///< Seconds.
  float secondsVisible = 8;

  void SetOwnerFurniture(Ref<HDFurniture> furniture);
  Ref<HDFurniture> OwnerFurniture() const { return ownerFurniture; }
  void OnTouchFurniture(const VTouch& touch, bool inside);
  void ShowButton();
  void HideButton();
  void AnimateOnTap();

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  Routine AnimateButtonScale(AnimationCurve shape, float duration);
  Ref<Node> Mesh();

  Ref<HDFurniture> ownerFurniture;
  Ref<TouchInputParser> touch;
  Ref<Node> meshTransform;
  float visibleTimer = 0;
};
