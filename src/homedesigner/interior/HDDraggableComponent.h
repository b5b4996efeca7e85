#pragma once

#include "engine/Engine.h"
#include "placement/AutoScrolling.h"

class CollisionArea;
class IGetActiveCollisionArea;

/// One drag of something that edit mode moves about, furniture or the paint brush: where the finger is, where the
/// dragged thing should go, whether it is over the open bin, and scrolling the room when it is carried to an edge.
class HDDraggableComponent : public Object {
 public:
  /// A share of an inch that the finger must travel one way before an edge scrolls the room.
  static constexpr float kStreakForScrolling = 0.2f;

  bool IsDragging = false;
  Vec2 OffsetFromFinger{0};  ///< From the finger to the owner.
  Vec2 CurrentFingerPos{0};
  float HorizontalStreak = 0;  ///< Pixels that the finger has gone one way, positive to the right.

  void Init(Ref<Node> owner, const IGetActiveCollisionArea* areaGetter);

  Ref<CollisionArea> GetBoundsArea() const;
  void Pick(Vec2 finger, bool keepOffsetFromFinger);
  /// Where the owner should go now.
  Vec2 Move(Vec2 finger, float touchDeltaPosX);
  void Release();

  Vec2 DragTouchPos() const { return CurrentFingerPos; }
  Vec2 DragCenterPos() const { return CurrentFingerPos + OffsetFromFinger; }
  bool IsInsideTrashArea() const { return isInsideTrashArea_; }

 private:
  bool CheckTrashArea() const;

  Ref<Node> owner_;
  const IGetActiveCollisionArea* areaGetter_ = nullptr;
  AutoScrolling autoScroll_;
  bool isInsideTrashArea_ = false;
};
