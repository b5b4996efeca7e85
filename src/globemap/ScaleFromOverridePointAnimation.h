#pragma once

#include "globemap/MapAnimation.h"

/// Grows its object about a pivot of its own, under which it hangs while it grows.
class ScaleFromOverridePointAnimation : public CurveAppearAnimation {
 public:
  Ref<Node> ScaleTransform;
  bool isBig = false;

  void PrepareAnimation() override;
  void UpdateAnimation() override;
  void Finish() override;
  void Randomize() override { RandomizeSpeed(0.5f, 1.2f); }

 private:
  Ref<Node> originalParent;
};
