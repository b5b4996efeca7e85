#pragma once

#include <map>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class AudioParams;
class GlobeMapDistrictManager;
class TouchInputParser;
struct VTouch;

/// Moves the strip of districts under the child's finger: it follows a drag, flings on when let go and springs onto
/// a district, or after a quick short swipe springs onto the next one.
class GlobeMapScroller : public Behaviour {
 public:
  enum class State { Idle = 0, Scrolling = 1, Released = 2, SwipeToNext = 3, Snapping = 4, MovingToTargetPoint = 5 };

  /// A swoosh loop whose volume and pitch follow the speed.
  struct ScrollerSwooshAudioContainer {
    Ref<AudioParams> Audio;
    AnimationCurve IntensityToVolumeEvaluator;
    AnimationCurve IntensityToPitchEvaluator;
  };

  static constexpr float DECELERATION_FACTOR = 1.5f;
  static constexpr float SNAP_SPEED_THRESHOLD = 20;
  static constexpr float SNAP_SPRING_STRENGTH = 21;
  static constexpr float SNAP_SPRING_SPEED = 25;
  static constexpr float MAX_SPEED_TO_SWOOSH = 150;
  static constexpr float DRAG_SMOOTHING = 25;
  static constexpr float DRAG_SPEED_SMOOTHING = 27;
  static constexpr float TARGET_SPEED_SMOOTHING = 10;
  static constexpr float FLING_THRESHOLD = 10;
  static constexpr float STOP_DISTANCE = 0.0001f;
  static constexpr float MIN_DELTA = 0.0001f, MAX_DELTA = 0.05f;
  static constexpr float FIRST_HINT_DELAY = 2;
  static constexpr float SNAP_TICK_FULL_OFFSET = 16.48f;  ///< Four tenths of a district.
  static constexpr float STATIONARY_SWIPE_TIME = 0.5f;
  static constexpr const char* HAS_SCROLLED_KEY = "has_scrolled_map";

  static inline float SwipeMinLengthThreshold = 1.2f;
  static inline float SwipeMaxLengthThreshold = 12;
  static inline float SwipeTimeThreshold = 0.4f;
  static inline float MaxSpeed = 300;

  Ref<Node> scrollTransform;
  Ref<GlobeMapDistrictManager> districtManager;
  Ref<TouchInputParser> touchParser;
  AnimationCurve moveToTargetCurve;
  float moveToTargetDuration = 1.3f;

  Ref<AudioParams> snapTickSound;
  float hintAmount = 2;
  float hintAlternateInterval = 3;
  float hintInterval = 6;
  float hintScrollDuration = 0.6f;
  ScrollerSwooshAudioContainer loopA, loopB, loopC;

  Event<> OnScrollStart, OnScrollEnd;

  /// One step, called by the map's controller once a frame.
  void UpdateScroll();
  void ScrollToLocalPosition(float scrollPosition, float duration, bool shouldReleaseWhenTargetReached, bool animated);
  void TransitionToState(State newState);

  State GetState() const { return currentState; }
  bool IsScrolling() const { return currentState != State::Idle; }
  bool IsIdle() const { return currentState == State::Idle; }
  bool IsStationary() const;
  Ref<Node> GetScrollTransform() const { return scrollTransform; }
  float GetScrollSpeed() const { return scrollSpeed; }
  float GetDeltaMovement() const { return deltaMovementX; }
  float GetSwooshIntensity() const { return swooshIntensity; }
  bool ShouldShowScrollHint() const { return shouldShowScrollHint; }

  /// Stops it for good: idle, deaf to touch, and without hints.
  void Freeze();
  void Reset(float x);
  void ResetMovement();
  void ResetSpeed() { deltaMovementX = 0; }
  void EnableScrollHint();
  void SetPlayerHasScrolled();
  void SetSwooshSound();

  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void Release();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnAppFocus(bool focused) override;

 private:
  float TouchVudizX(const VTouch& touch) const;
  float StripX() const;
  void SetStripX(float x);
  void ShowHintWhenDue();
  void FollowFinger(float dt);
  void Coast(float dt);
  /// Springs the strip towards a district that stands `distance` from the centre; the spring stiffens with time.
  void Spring(float distance, float dt);
  void MoveToTarget(float dt);
  void PlayTick(float volume, float delay);

  State currentState = State::Idle;
  float previousTouchVudizX = 0;
  float previousTransformVudizX = 0;
  float deltaMovementX = 0;
  float scrollSpeed = 0;
  float targetScrollerPosition = 0;
  float snappingTimer = 0;
  float swipeLength = 0;
  float swipeTime = 0;
  float moveToTargetFromPositionX = 0;
  float moveToTargetProgress = 0;
  bool shouldReleaseWhenTargetReached = false;
  std::map<int, int> touches;  ///< The newest finger first.
  int touchesAdded = 0;
  int drivingTouchId = -1;  ///< The finger that `previousTouchVudizX` belongs to.
  Ref<Node> targetSwipeSnapTransform;
  bool shouldShowScrollHint = false;
  float nextHintTime = 0;
  int hintCount = 0;
  float swooshIntensity = 0;
};
