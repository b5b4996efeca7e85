#pragma once

#include "objects/ComponentContainer.h"
#include "objects/MotionClock.h"
#include "objects/OnFirstTouchBehaviour.h"
#include "objects/Scale.h"
#include "placement/CollisionDetector.h"
#include "placement/DirectionX.h"
#include "placement/Draggable.h"
#include "placement/SurfaceCollider.h"
#include "placement/TouchInputParser.h"

class AudioParams;
class CollisionArea;
class DrawSurfaceEraser;
class Hand;
class IceSurface;
class MovementCurve;
class VudizSurface;
namespace engine {
class Collider;
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// Everything that a child can pick up: it follows the finger, and when let go it falls, lands, floats or sinks.
class PlaysetObject : public ComponentContainer {
 public:
  using CollisionHits = List<CollisionDetector::CollisionHit>;

  enum class MirrorInHand { None, Left, Right };
  /// What it sounds like when picked up and put down.
  enum class AudioTypeEnum { Hard, Light, Wet, Soft, None, GlassLike };

  class SerializablePlaysetObject;

  static constexpr float TOUCH_SCALE = 1.2f;
  static constexpr float SCALE_TIME = 0.15f;
  static constexpr float HOLD_DELAY = 0.3f;  ///< Seconds that a finger rests before it lifts the object.
  static constexpr float TAP_TIME = 0.1f;
  static constexpr float kTapSquashTime = 0.2f;

  Draggable Drag;
  CollisionDetector VudizCollisionDetector;
  Scale ScaleComponent;
  OnFirstTouchBehaviour OnFirstTouch;

  float OnGroundRotation = 0;    ///< Degrees.
  float RotateLerpTime = 0.2f;   ///< Seconds.
  float MaxDropDistance = 1.3f;  ///< From higher than this it falls past containers.
  bool FallOnStart = false;
  bool FallOnEnableOnce = false;
  MirrorInHand MirrorWhenHeldInHand = MirrorInHand::None;
  AudioTypeEnum AudioType = AudioTypeEnum::Hard;

  bool UseFloatBool = false;  ///< Without it, hard and wet things sink and all else floats.
  bool FloatsOnWater = true;
  float WaterFloatHeight = 0.5f;  ///< The share of its height that is under water when it floats.

  bool canBePushedOnIce = false;
  bool canPushOnIce = false;
  Ref<Node> icePushTransform;
  float icePushRange = 0;

  Ref<TouchInputParser> TouchParser;  ///< The one on the same node, if any.
  Ref<Hand> HeldBy;
  bool IsInHand = false;
  bool Touched = false;    ///< It has been picked up at least once.
  bool HoldStart = false;  ///< It is being dragged.
  float HoldTime = 0;      ///< From this time on, a resting finger drags it.
  float TapWindow = 0;     ///< Until this time, a release is a tap.
  float TimeEnabled = 0;
  Vec3 OriginalScale;  ///< Of the scale transform.
  Vec3 originalRootObjectScale{1};
  Ref<Node> scaleTransform;
  Ref<DrawSurfaceEraser> MyDrawSurfaceEraser;

  float SurfaceRotation = 0;  ///< How it lies on its present surface.
  float RotationLockedValue = 0;
  float MoveToX = 0, MoveToY = 0;  ///< Where in the world it is heading.
  float curFallSpeed = 0;          ///< Negative while it falls, and positive once it has landed.
  float MoveAcceleratedStartSpeed = 0;
  Routine moveAcceleratedRoutine;
  Ref<SurfaceCollider> MovingToSurface;

  Ref<SurfaceCollider> AttachedToWaterSurface;
  Ref<Node> waterLineInstance;
  float waterLineHeight = 0;
  bool isCurrentlyFloatingOnWater = false;
  float FloatRotationMultiplier = kFloatRotationMultiplier;

  Ref<::IceSurface> IceSurface;
  float MoveVelocity = 0;
  Vec2 MoveDirection;
  Vec2 lastFramePos;

  /// Raised once, at the end of their motion, and then cleared.
  Event<> PostLerpAngle;
  Event<Ref<PlaysetObject>> PostBounce, PostMoveAccelerated, PostMoveToPivotAndRotate;
  Event<Ref<PlaysetObject>> PostArc;
  Event<Ref<PlaysetObject>> OnDestroyDelegate;
  Event<Ref<ComponentContainer>> OnAttachedTo, OnDetachedTo;
  Event<Ref<VudizSurface>> OnObjectLandedOnSurface;
  Event<Ref<PlaysetObject>, Ref<StainMaker>, float /*delay*/> OnStain;
  Event<> OnAttachedToWater, OnDetachedFromWater;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void PrefetchFor(ManagedHook hook) const override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// It or a node above it moved: it ticks again.
  void OnNodeMoved() override { Wake(); }

  Ref<CollisionArea> GroundBox() const { return VudizCollisionDetector.GroundCollisionBox; }
  /// A character or a pet.
  bool IsCreature() const;

  // Touch.

  virtual void OnPick(const VTouch& touch, bool inside);
  virtual void OnHold(const VTouch& touch, bool inside);
  virtual void OnMove(const VTouch& touch, bool inside);
  virtual void OnRelease(const VTouch& touch, bool inside);
  virtual void OnForceRelease(const VTouch& touch, bool inside);
  /// The drag has ended. True when something took the object, so that it does not fall.
  virtual bool MiddleOnRelease(const VTouch& /*touch*/) { return false; }
  void PreMove();
  void ResetScale();
  bool IsBeingTouched() const;
  void ForceNoTapTouch() { TapWindow = 0; }
  void SetMoveTo(float x, float y);
  void SetMovement(Vec2 direction, float speed);
  /// Enters the event areas that it touches, and leaves the others.
  void CheckForEventAreas(bool forceExit = false);

  // Landing.

  /// Looks for a surface, and starts falling to it.
  void BoxCastDown();
  virtual void FindRelevantSurface(const CollisionHits& hits, bool goingUp);
  virtual void MoveToCollider(Vec2 point, Ref<SurfaceCollider> surface);
  virtual Vec2 GetBedPos(Ref<Collider> collider, Vec2 point, DirectionX bedDirection);
  virtual Vec2 GetSitPos(Ref<Collider> collider, Vec2 point, SurfaceCollider::SurfaceType type);
  virtual void BedReact(DirectionX /*bedDirection*/, bool /*animateFace*/, bool /*rotate*/, bool /*animateArms*/,
                        bool /*playSoundAndParticles*/) {}
  virtual void GoToBed(DirectionX bedDirection);
  virtual float GetShelfRotation() const { return SurfaceRotation; }
  virtual float GetStackRotation() const { return SurfaceRotation; }
  void OnLandedOnSurface(Ref<VudizSurface> surface);
  void CleanMudFromChildren();
  static bool RecursiveCheckParentCanCleanMud(Ref<Node> start);

  virtual void OnAttachTo(Ref<ComponentContainer> newParent);
  virtual void OnDetachFrom(Ref<ComponentContainer> oldParent);
  /// The outermost pickable base object above `start`. From its own node, that may be this object.
  Ref<PlaysetObject> GetBasiestPlaysetObject(Ref<Node> start = {});

  // Motions. Start them as counted routines, so that a new touch stops them.

  /// `start` and `point` are local. From the share `instantSortAtLerptime` of the flight on, it is at its last depth.
  Routine ArcToGoal(Ref<ComponentContainer> thing, Vec3 start, Vec3 point, float flyTime, float heightOffset,
                    bool bounce, bool playSound, float instantSortAtLerptime);
  Routine Bounce(Ref<ComponentContainer> thing, float flyTime, float heightOffset);
  Routine LerpAngle(float angle, float seconds, bool useVudizSpace = false, bool rotateScaleTransform = false);
  /// Starts turning to a local angle, in `RotateLerpTime`.
  void TurnTo(float angle);
  /// Brings `pivot`, or its own origin, to its parent's origin.
  Routine MoveToPivotAndRotate(float targetRotation, Ref<Node> pivot, Ref<SoundClip> arrivalSound = {});
  void StopAllRoutinesAndCleanDelegates();
  /// It holds something that would be spilt by turning it.
  bool RotationLocked() const;

  // Water and ice.

  bool IsInWater() const { return static_cast<bool>(AttachedToWaterSurface); }
  bool HasWaterLineObject() const { return static_cast<bool>(waterLineInstance); }
  bool IsOnIce();
  /// A swimmer keeps afloat whatever carries it.
  bool ShouldIFloat() const;
  /// The height that it rests at, without its bobbing.
  float GetCurWaterPosY() const;
  void ResetFloatRotationMultiplier() { FloatRotationMultiplier = kFloatRotationMultiplier; }
  /// When its present bobbing began.
  float BobTime() const { return bob_.startTime; }
  /// Radians a second, over the usual frequency.
  void SetBobFrequency(float frequency) { bob_.extraFrequency = frequency; }

  Routine TryStartInWater();
  void TryStartInInternallySortedWater();
  void AttachToWater(Ref<SurfaceCollider> water, bool immediate);
  void DetachFromWater(bool silently = false, bool immediately = false);
  void TryDetachingFromWater();
  /// `immediate` as for `AttachToWater`: the object was in the water already, and only now finds it.
  virtual void OnAttachToWater(Ref<VudizSurface> water, bool immediate);
  void UpdateWaterShader(bool forceDepthOffset);
  void SetWaterShader(bool on);
  float UpdateWaterLineHeight(bool forceDepthOffset);
  float WaterSortHeight(float height, Ref<SurfaceCollider> water);
  /// The height to land at, in place of `height`, so that it floats within the water.
  float ModWaterHeight(float height, Ref<SurfaceCollider> water);
  float GetHierarchyWidth() const;
  float GetTopVudizPointInHierarchy() const;
  void UpdateWaterlineWhenThingAttach(Ref<ComponentContainer> added);
  void UpdateWaterStuffWhenDetachThing(Ref<ComponentContainer> removed);

 protected:
  /// Whether its own managed hooks would do nothing in the frames to come, until it is touched, moved or changed.
  bool PartsAtRest() const;

 private:
  static constexpr float kBounceTime = 0.16f;
  static constexpr float kBounceHeight = 0.5f;
  static constexpr float kFloatRotationMultiplier = 1.5f;
  static constexpr float kWaterAnimSpeed = 16;  ///< Frames a second, at rest.

  /// A value that follows its target like a spring.
  struct Damped {
    float value = 0, target = 0, velocity = 0;

    void Step(float smoothTime);
  };

  struct Bob {
    float restHeight = 0;
    float startTime = 0;
    float extraFrequency = 0;  ///< Radians a second.
    float amplitude = 0;
    float phase = 0;
    bool below = false;       ///< Which half of the wave it is in.
    float sinceHighFall = 1;  ///< Seconds, up to 1.
  };

  void RegisterFallthrough();
  void FollowFinger(const VTouch& touch);
  void StartDrag(const VTouch& touch);

  std::optional<Vec2> FitOnSurface(Ref<VudizSurface> surface, Ref<Collider> collider, Vec2 point);
  Vec2 LandingPoint(Vec2 point, Ref<SurfaceCollider> surface);
  Vec2 ClampedAsItLies(Ref<Collider> collider, Vec2 point);
  float AimAt(Vec2 goal, Ref<SurfaceCollider> surface);
  Routine MoveAccelerated();
  bool StepTowards(Vec2 goal, Ref<MovementCurve> slide);
  void FinishLanding(Ref<SurfaceCollider> surface, bool fell);
  void LandOnSolid(Ref<SurfaceCollider> surface, bool fell);
  Vec2 PositionWithPivotAtOrigin(Ref<Node> pivot) const;

  bool HasWaterLine() const;
  float Draught(Ref<SurfaceCollider> water, Ref<CollisionArea> area) const;
  void AddWaterline();
  void SplashDown();
  void FallInWaterFromHighUp();
  void SplashOut();
  void LandInWater(Ref<SurfaceCollider> water);
  float SinkingEndHeight(Ref<SurfaceCollider> water);
  Routine Sink(float duration, float endHeight);
  void BackButtonPressed();
  void RestartBobbing(float extraFrequency, float amplitude);
  void TickWater();
  void TickBobbing();
  void AnimateWaterline();
  void PlaceWaterline();
  void StirWater(float speed);
  void SteerInWater(float speed);
  void PlayWaterDragSound();
  void StopWaterDragSound();
  void CalmWater();

  bool hasRunStart_ = false;

  Ref<MeshAnimator> waterLineAnimator_;
  Ref<Node> splashInstance_;
  Ref<ParticleSystem> waterTrail_;
  Ref<AudioParams> waterDragSound_;
  Vec3 prevWaterEffectPos_;
  float lastRippleTime_ = 0;
  Bob bob_;
  float targetWaterRotation_ = 0, waterTiltVelocity_ = 0;
  Damped waterLineStretch_;
  Damped waterLineSpeed_{kWaterAnimSpeed, kWaterAnimSpeed};
  float waterLineFrame_ = 0;
  MotionClock sinkClock_{0};
};

class PlaysetObject::SerializablePlaysetObject : public ComponentContainer::SerializableBaseCC {
 public:
  bool Touched = false;
  std::optional<IDcomponent> HoldingCharacter;
  Draggable::SerializableDraggable serializableDraggable;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
  void Reset() override;
};
