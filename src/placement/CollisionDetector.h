#pragma once

#include <optional>

#include "placement/SurfaceCollider.h"

class PlaysetObject;
namespace engine {
class PolygonCollider;
}

/// The part that finds where its object can stand. Its queries may move the object to measure it, and put it back.
///
/// Where an area may be left out, it is the ground box.
class CollisionDetector : public KeloComponent {
 public:
  /// A place to land.
  struct CollisionHit {
    Ref<Collider> collisionCollider;
    Vec2 collisionPoint;
  };
  enum class LeftOrRight { Left, Right };
  struct LowerCorners {
    Vec2 Left, Right;
  };
  struct PolygonEdge {
    Vec2 Left, Right;
    int LeftIndex, RightIndex;
    float HighestY;  ///< Of the edge, at the point asked about.
  };

  Ref<CollisionArea> GroundCollisionBox;    ///< Its bottom edge is what stands on the ground.
  Ref<CollisionArea> AltWidthCollisionBox;  ///< Takes its place when containers ask whether the object fits.
  NamedLayers LayerMask = SurfaceCollider::LayerFlags::Normal;  ///< What it may land on.

  Event<const List<CollisionHit>&, bool /*goingUp*/> OnBoxCastHit;

  void OnCreate(Ref<ComponentContainer> container) override;
  /// Forgets the location's clamp area.
  static void CleanUp() { clampArea_ = nullptr; }

  /// Searches downwards, upwards, then both ways from within the location's bounds. Raises `OnBoxCastHit` with the
  /// first finds, or else only sorts the object.
  void SmartCollide();
  List<CollisionHit> SmartCollideInternal(bool tryClamp, bool tryUpwards);
  bool IsAllowedToAttach(Ref<ComponentContainer> target) const;

  /// Where the object stands at the height of `point`, nudged from its present x onto the collider.
  Vec3 GetClampedPosition(Ref<Collider> collider, Vec2 point, Ref<CollisionArea> area = {},
                          bool isMirrored = false) const;
  /// `tolerance` is the margin to the collider's edge, as a share of the object's width.
  Vec3 GetNonStrictClampedPosition(Ref<Collider> collider, Vec2 point, float tolerance, Ref<CollisionArea> area = {},
                                   bool isMirrored = false) const;
  /// Nudges from the x of `point`.
  Vec3 GetClampedPositionOverrideX(Ref<Collider> collider, Vec2 point, Ref<CollisionArea> area = {}) const;
  /// How far the object's origin is above the area's bottom.
  float GetOffsetYToTransformVudizPosY(Ref<CollisionArea> area = {}) const;
  /// Those of the ground box, once the object is clamped onto the collider.
  LowerCorners GetLowerCorners(Ref<Collider> collider, Vec2 testPoint) const;
  /// Whether that end of its foot is then inside the collider.
  bool CheckFuturePoint(Ref<Collider> collider, Vec2 testPoint, LeftOrRight side) const;
  /// The collider's highest point at or below `origin`.
  std::optional<Vec2> RaycastDownwards(Vec2 origin, Ref<Collider> collider) const;
  Ref<CollisionArea> GetWidthTestArea() const;

  /// The highest edge that spans the point's x. The closing edge, rotation and scale are left out.
  static std::optional<PolygonEdge> GetHighestEdgeVerticesCrossingPointX(Ref<PolygonCollider> polygon, Vec2 point);
  /// Stands the object on `point`, if that is within the polygon's width.
  Vec3 GetPositionWithTopEdgePositionY(Ref<PolygonCollider> polygon, Vec2 point) const;

  engine::LayerMask GetLayerMask() const { return LayerMask; }
  void ModifyLayermask(engine::LayerMask layers, bool setState, bool applyToOriginal);
  void ResetToOriginalLayermask() { LayerMask = layerMaskOriginal_; }
  /// Layer 31 is in no mask.
  static bool IsInLayerMask(Ref<Node> node, engine::LayerMask mask);
  static bool IsFlagInLayerMask(engine::LayerMask flag, engine::LayerMask mask) { return (flag & mask) != 0; }

 private:
  using Hits = List<CollisionHit>;

  LowerCorners PresentLowerCorners() const;
  bool MoveIntoScrollArea();
  bool FindUnderCorners(Hits& hits, bool upwards) const;
  void FindAroundCenter(Hits& hits) const;
  void FindByBoxCast(Hits& hits, bool upwards) const;
  bool IsOpenGround(const SurfaceCollider& surface, engine::LayerMask layers) const;
  bool CanLandOn(Ref<Collider> collider) const;
  std::optional<Vec2> LowerToFit(Ref<Collider> collider, Vec2 point) const;
  bool KeepInSight(CollisionHit& hit) const;
  float LowestYInAreaSet(const List<Ref<CollisionArea>>& areas) const;
  bool CheckBlockerBottomAndUpdateCollisionHit(float y, CollisionHit& hit) const;

  static inline Ref<CollisionArea> clampArea_;
  Ref<PlaysetObject> owner_;
  engine::LayerMask layerMaskOriginal_ = 0;
};
