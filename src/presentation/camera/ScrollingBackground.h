#pragma once

#include "engine/animation/AnimationCurve.h"
#include "objects/ComponentContainer.h"
#include "placement/DirectionX.h"
#include "placement/VTouch.h"

class CollisionArea;
class TouchInputParser;

/// Moves a location's camera: sideways under the finger and coasting after it, never beyond the scene's ends, and
/// on request to a place or in a shake. Its node carries a touch parser without an area.
class ScrollingBackground : public ComponentContainer {
 public:
  static constexpr float SLIDE_FRICTION = 3;                 ///< Velocity lost in a second.
  static constexpr float TAP_TIME = 0.1f;                    ///< Seconds.
  static constexpr float TOUCH_FALLTHROUGH_SENSITIVITY = 8;  ///< Pixels.
  static constexpr float TAP_FALLTHROUGH_TIME = 0.2f;        ///< Seconds.

  /// A zone in which drags are slower. It reaches to the next one.
  struct DragThreshold {
    float Position = 0;  ///< The world x where it begins.
    float Value = 1;     ///< Drags are divided by this.
  };

  /// A set of areas, with their world x as measured at set-up.
  struct AreaVariables {
    Ref<CollisionArea> TouchArea, ClampArea;
    float CenterX = 0;
    float LeftMostTouchX = 0, RightMostTouchX = 0;
    float LeftMostClampX = 0, RightMostClampX = 0;
  };

  struct CamShakeValues {
    enum class ShakeType { CubicDecrease, Pulse };

    ShakeType shakeType = ShakeType::CubicDecrease;
    Vec2 originalCamPos;
    Vec2 magnitude;
    float startTime = 0, stopTime = 0;
    float jumpInterval = 0;  ///< Seconds.
  };
  using ShakeType = CamShakeValues::ShakeType;

  Ref<CollisionArea> touchArea;  ///< All that the camera may show, and where a drag may begin.
  Ref<CollisionArea> clampArea;  ///< Where objects may be put.
  Ref<CollisionArea> alternativeTouchArea;
  Ref<CollisionArea> alternativeClampArea;
  float RevealAreaDistance = 2;  ///< How far the camera moves right when the alternative areas open.
  bool useCameraPosYCurve = false;
  AnimationCurve CameraPosYCurve;  ///< The camera's height over the scene's width, from 0 to 1.
  List<DragThreshold> slowDragThresholds;

  Ref<TouchInputParser> TouchParser;
  bool IsForceMovingCamera = false;
  bool HasLockedScrolling = false;

  Event<> OnBackGroundTap;
  /// Raised once, when the forced move ends, and then cleared.
  Event<> OnCurrentForceMoveCameraComplete;

  /// Empty outside locations.
  static Ref<ScrollingBackground> GetInstance();

  // Areas.
  void SetupTouchAndClampAreaVariables();
  float GetLeftMostTouchXVudiz() const;
  float GetRightMostTouchXVudiz() const;
  float GetLeftMostClampX() const { return CurrentVariables().LeftMostClampX; }
  float GetRightMostClampX() const { return CurrentVariables().RightMostClampX; }
  Ref<CollisionArea> GetClampArea() const { return CurrentVariables().ClampArea; }
  bool ShouldUseAlternativeAreas() const { return useAlternativeAreas; }
  void SwitchToAlternativeArea(bool useAlternative, bool shouldTryMoveCamera);

  // The camera's place.
  void SetCameraPosClampedToScene(float x, float y);
  float GetCameraPosYFromCurve();
  void SetCameraOffsetPosY(float offset) { cameraOffsetY = offset; }
  float GetCameraOffsetPosY() const { return cameraOffsetY; }
  /// How far an edge of the screen is across the area: of its whole width for a specific edge, and otherwise of the
  /// way that the camera can travel.
  float GetScrolledPercentage(const AreaVariables& areaVariables, DirectionX screenEdge,
                              bool shouldGetForSpecificScreenEdge) const;
  float GetDefaultAreaScrolledPercentage() const;
  float GetAltAreaScrolledPercentage() const;

  // Forced moves and locks.
  /// Takes a second, and is ignored while another runs.
  void StartForceMoveCamera(float targetPosX);
  void LockAllScrolling();
  void UnlockAllScrolling();
  void LockTouch();
  void UnLockTouch();

  // Dragging. The handlers ignore their flag.
  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnMove(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void CancelScroll(const VTouch& touch, bool insideTouchArea);
  /// Ends a coast, as a finger coming down does.
  void OnPickNoTouch();
  /// Drags the scene to the right, and returns how far it went.
  float MoveIt(float moveDelta);
  /// What drags are divided by where the camera is; 0 for nothing.
  float GetDragThresholdValue();
  /// Coasts to a stop, from `speedOverride` units a frame unless that is 0.
  void StopMoving(float speedOverride);
  bool HasTouch() const { return savedTouch.has_value(); }
  void OnTap() { OnBackGroundTap.Raise(); }

  // Fall-through: a finger that comes down on an object and moves on drags the scene.
  static void RegisterFallthrough(Ref<TouchInputParser> touchParser);
  static void ReleaseFallthrough(Ref<TouchInputParser> touchParser);
  void OnFallthroughPick(const VTouch& touch, bool insideTouchArea, Ref<TouchInputParser> touchParser);
  void OnFallthroughHold(const VTouch& touch, bool insideTouchArea);
  void OnFallthroughRelease(const VTouch& touch, bool insideTouchArea);

  // Shaking. The camera jumps in a new direction every `interval` seconds.
  void CamShake(ShakeType shakeType, Vec2 magnitude, float duration, float interval);
  void CamShakeCubicDecrease(Vec2 magnitude, float duration, float interval);
  void CamShakePulse(Vec2 magnitude, float duration, float interval);
  /// The shake's strength, from 0 to 1.
  float GetCurrentShakeMod() const;
  bool IsShaking() const { return camShake.stopTime > Time::Now(); }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnAppFocus(bool focused) override;
  void ManagedLateTick() override;

 private:
  static constexpr int kRememberedMoves = 5;

  const AreaVariables& CurrentVariables() const {
    return useAlternativeAreas ? alternativeVariables : defaultVariables;
  }
  static Vec2 CameraPosition();
  Routine DelayedCameraClamp();
  void StepForcedMove();
  void StepShake();

  void EndDrag();
  void EndFallthrough();
  Routine SlowDown();

  static inline Ref<ScrollingBackground> instance;
  static inline std::string lastInstanceCheckSceneName;

  AreaVariables defaultVariables, alternativeVariables;
  bool useAlternativeAreas = false;
  bool hasSetupAreaVariables = false;
  float cameraOffsetY = 0;
  CamShakeValues camShake;

  float forceMoveCameraStartX = 0, forceMoveCameraTargetX = 0;
  float timeAtStartForceMoveCamera = 0;

  std::optional<int> savedTouch;  ///< The id of the finger that drags.
  float saveTouchPosX = 0;        ///< Pixels, as last applied.
  float curtTouchPosX = 0;        ///< Pixels, as last reported.
  std::array<float, kRememberedMoves> moves{};
  int movesAmount = 0, movesIndex = 0;
  float myVelocity = 0;  ///< Units a frame.
  float tapTime = 0;     ///< A release before this is a tap.
  bool scrollCanceled = false;
  std::optional<DragThreshold> cachedThreshold;  ///< The zone whose full value was reached last.

  std::optional<int> savedFallthroughTouch;
  Ref<TouchInputParser> fallthroughTouchParser;
  Vec3 initialTouchPosition;
  float holdTime = 0;
  bool backgroundFallthrough = false;  ///< The finger has gone on to drag the scene.
};
