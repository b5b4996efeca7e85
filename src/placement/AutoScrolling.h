#pragma once

#include "engine/Engine.h"

enum class HorizontalDirection { None, Right, Left };

/// Scrolls the location while something is dragged near the screen's edge. Each drag has one; one scrolls at a time.
class AutoScrolling : public Object {
 public:
  // The width of the band at each edge, in world units.
  static constexpr float AUTO_SCROLL_OFFSET_DEFAULT = 3;
  static constexpr float AUTO_SCROLL_OFFSET_FAST = 6.5f;

  static inline Ref<AutoScrolling> AutoScrollController;

  bool ShouldUseFastScrolling = false;

  /// Call it in every frame of the drag. Gives the target, moved along with the camera. It never scrolls against
  /// `constraint`.
  Vec3 AutoScroll(HorizontalDirection constraint, Vec3 target);
  /// Lets the camera coast to a halt.
  void StopAutoScrolling();
  void UnsetIfController();
  float GetAutoScrollOffset() const {
    return ShouldUseFastScrolling ? AUTO_SCROLL_OFFSET_FAST : AUTO_SCROLL_OFFSET_DEFAULT;
  }

 private:
  void SetMovingBackground();

  float movingSpeed_ = 0;  ///< World units a frame; negative at the left edge.
  bool movingBackground_ = false;
};
