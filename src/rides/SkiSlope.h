#pragma once

#include "placement/VudizSurface.h"

class PlaysetObject;
class TappableObject;
namespace engine {
class PolygonCollider;
}

/// A slope of snow: what can ski and lands on it slides down the top edges of its polygon by itself, flies off the
/// bumps, brakes on the last edge and, once it has come to rest, is handed to the surface beyond the run.
class SkiSlope : public VudizSurface {
 public:
  static constexpr float FASTMOVER_BASESPEED_MOD = 5;
  static constexpr float FASTMOVER_DRAG_MOD = 1;
  static constexpr float FASTMOVER_GRAVITY_MOD = 0.75f;

  /// A stretch of the run, between two points of the polygon, with rules of its own.
  struct VertexEvent {
    int StartIndex = 0, EndIndex = 0;  ///< In either order.
    bool ShouldForceObjectToEdgeY = false;
    bool ShouldForceSpeed = false;
    float NewSpeed = 1;
    bool ShouldOverrideDrag = false;
    float NewDrag = 1;
    bool ShouldOverrideGravity = false;
    float NewGravity = 1;

    /// Both ends of the edge lie within it.
    bool Covers(int leftIndex, int rightIndex) const;
  };

  /// One object on its way down.
  class SkiingObject {
   public:
    SkiingObject(const SkiSlope& slope, Ref<PlaysetObject> skier);

    Ref<PlaysetObject> Skier;
    Vec2 CurrentDirection{0, -1};
    Vec2 SurfaceDirection;
    int LeftVertexIndex = 0, RightVertexIndex = 0;
    float ProgressToRightVertex = 0, ProgressToLeftVertex = 0;
    float EdgePosY = 0;
    float SlopeMod = 0;  ///< Positive downhill.
    float Speed = 0;     ///< Units a second along `CurrentDirection`.
    float offsetToSlopeMaxY = 0;
    Ref<TappableObject> skierTappable;
    Vec3 skierOffset;  ///< From its position to its feet.
    Vec2 leftVertex, rightVertex;
    bool isFastMover = false, isFastMoverIfTappableOn = false;
    bool WasFastMover = false;
    int SlopeDirection = 0;  ///< 0 when it was refused.

    Vec2 GetPos() const;
    void SetPos(Vec2 newPos);
    void SetPosY(float newPosY);
    bool IsFastMover() const;
    float GetSpeedMod() const { return IsFastMover() ? FASTMOVER_BASESPEED_MOD : 1; }
    float GetGravityMod() const { return IsFastMover() ? FASTMOVER_GRAVITY_MOD : 1; }
    float GetDragMod() const { return FASTMOVER_DRAG_MOD; }
    void SetInitialSpeed(const SkiSlope& slope);
    /// Finds the edge under it.
    bool CalculateSurface(const SkiSlope& slope);
    /// False where there is no edge to follow.
    bool UpdateEdgePos();
    /// The distance moved in x.
    float SetPosBasedOnSpeed(float modX);
  };

  float baseSpeed = 1;
  float drag = 1;  ///< Lost on the ground each frame.
  float gravity = 1;
  Ref<Node> endSurface;  ///< Its surface takes what has come to rest.
  List<VertexEvent> vertexEvents;
  int slopeDirection = 1;  ///< +1 downhill to the right, -1 to the left.
  Ref<PolygonCollider> polygonCollider;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

  int GetSlopeDirection() const { return slopeDirection; }
  const List<SkiingObject>& SkiingObjects() const { return skiingObjects; }
  void OnObjectAttachedAndLanded(Ref<PlaysetObject> thing);
  void OnDetachThing(Ref<ComponentContainer> thing);

 private:
  void ClampPosToGround(SkiingObject& object) const;
  void SetNewGroundSpeed(SkiingObject& object, const VertexEvent* event) const;
  void SetNewAirSpeedAndDirection(SkiingObject& object, const VertexEvent* event) const;
  float GetBrakeMod(const SkiingObject& object, float speedSign) const;
  const VertexEvent* EventFor(const SkiingObject& object) const;
  void EndRun(const SkiingObject& object) const;

  List<SkiingObject> skiingObjects;
  int leftMostVertexIndex = 0, rightMostVertexIndex = 0;
};
