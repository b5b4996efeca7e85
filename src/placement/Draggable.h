#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"
#include "placement/AutoScrolling.h"
#include "placement/VTouch.h"

class OnTouchAnimationExtender;
class PlaysetObject;
class VudizSurface;
namespace engine {
class ParticleSystem;
}

/// The part that makes an object follow the finger, or glide to a place. Its owner drives it from its touch handlers.
class Draggable : public KeloComponent {
 public:
  using HorizontalDirection = ::HorizontalDirection;
  enum class MirrorDirection { Nope, OnMoveLeft, OnMoveRight };
  enum class Axis { X, Y };

  struct SerializableDraggable {
    Vec2 originalPosition;

    /// Takes the position only while content is baked.
    void Save(const Draggable& draggable, Ref<Node> transform);
    void Load(Draggable& draggable) const { draggable.originalPosition = originalPosition; }
  };

  struct ClosestInfo {
    float SqrDistance;
    Vec2 Direction;
  };

  static constexpr float DEFAULT_DRAG_OFFSET_LERP_SPEED = 5;
  static constexpr float MIRROR_DRAG_TOLERANCE = 475;  ///< Pixels a second, at 150 dots per inch.

  static inline List<Ref<Draggable>> CurrentlyDraggedObjects;

  bool Enabled = false;
  bool LerpToTarget = false;  ///< It is gliding.
  Vec2 LerpTarget;
  float LerpSpeed = 3;
  float LerpThreshold = 0.05f;
  List<Ref<Node>> Followers;
  float FollowerXOffset = 0;  ///< Subtracted.
  bool LockedX = false, LockedY = false;
  bool LockOnlyBase = false;  ///< Only the followers move.
  bool NeverEaseIn = false;
  bool LocalSpace = false;
  Ref<Node> BaseLocalPositionOnThis;  ///< The space of the finger's position, with `LocalSpace`.
  /// How far it may go each way from `originalPosition`. An axis with two zeros is unbounded.
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  bool CenterTouch = true;  ///< It goes to `dragOffset` from the finger, wherever it was gripped.
  Vec2 dragOffset{0, 1};
  float DragOffsetLerpSpeed = DEFAULT_DRAG_OFFSET_LERP_SPEED;  ///< Back to the default after each drag.
  Ref<ParticleSystem> WhileHoldingParticles;
  bool ClearParticlesOnDrop = false;
  Ref<MeshAnimator> OnTouchAnimator;  ///< Shows frame 1 during a drag.
  bool AutoScrollingEnabled = true;
  MirrorDirection MirrorInDragDirection = MirrorDirection::Nope;
  Ref<VudizSurface> PassDragEventsToSurface;

  HorizontalDirection horizontalDirection = HorizontalDirection::None;
  Vec3 moveToPos;
  Vec2 StartPosition;     ///< At the first frame.
  Vec2 originalPosition;  ///< As authored.
  bool manualDragDisabled = false;

  Event<Vec3> OnMovedToPos;
  Event<Vec3> OnMovedDelta;  ///< The old position less the new.
  Event<HorizontalDirection> OnChangedHorizontalDirection;

  void OnFirstFrame(Ref<ComponentContainer> container);
  void Tick(float deltaTime);
  void OnDestroyed();

  // On the pick.
  void SetTouchPoint(Vec3 screenPosition);
  void SetOnTouchTransformPos();
  // A drag is `TouchStart`, `SetDragging(true)`, `TryMove` for every move, `Release` and `SetDragging(false)`.
  void TouchStart();
  void SetDragging(bool dragging);
  void TryMove(const VTouch& touch);
  void Release();

  bool IsDragging() const { return isDragging_; }
  /// `dragOffset`, eased in from the start of the drag.
  Vec2 DragOffset() const;
  /// Here a target of (0, 0) means `LerpTarget`, and below, the present target.
  void LerpTo(bool on, Vec2 target = {});
  bool HasLerpedToTarget(Axis axis, Vec2 target = {}) const;
  void ForceMovePos(Vec2 position);
  Vec3 AutoScroll(Vec3 target);
  static std::optional<ClosestInfo> TryGetClosestDraggableInfo(Vec2 referencePoint);

 private:
  bool KeepsGrip() const;
  void UpdateHorizontalDirection(const VTouch& touch);
  void TurnRound();
  void ShowTouchFrame(int frame);
  void MoveTo(Vec2 target);

  AutoScrolling autoScroll_;
  Ref<PlaysetObject> owner_;
  Ref<OnTouchAnimationExtender> animationExtender_;
  Vec2 touchPoint_;
  Vec2 onTouchTransformPosition_;
  Vec2 curLerpTarget_;
  float dragOffsetLerp_ = 0;
  bool isDragging_ = false;
};
