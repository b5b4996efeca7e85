#pragma once

#include <limits>

#include "frame/CountedBehaviour.h"
#include "placement/CollisionArea.h"
#include "placement/VTouch.h"

namespace engine {
struct PointerEvent;
}

/// Competes for the fingers that come down on its area, and turns those it wins into events.
///
/// A handler reads `void OnPick(const VTouch& touch, bool inside)`, where `inside` tells whether the finger is over
/// the active area.
class TouchInputParser : public CountedBehaviour, public IGetActiveCollisionArea {
 public:
  enum class DepthTestType {
    None,             ///< Takes only adopted fingers.
    TransformDepth,   ///< A candidate whenever it is hit.
    TransformHeight,  ///< A candidate unless a lower one of this kind was hit before it.
  };
  using TouchEvent = Event<const VTouch&, bool>;
  using TouchEventWithParser = Event<const VTouch&, bool, Ref<TouchInputParser>>;

  static constexpr int NO_TOUCH = std::numeric_limits<int>::min();
  static inline Event<Ref<Node>> OnObjectPickStatic;

  bool Enabled = true;     ///< Whether owners should subscribe. The parser itself does not read it.
  bool IsTapOnly = false;  ///< Lets the finger also reach the nearest ordinary parser behind it.
  DepthTestType DepthTest = DepthTestType::TransformDepth;
  bool PressDisableIfMove = false;   ///< No release events after moving more than `TouchMoveThreshold`.
  bool PressDisableIfTimer = false;  ///< No release events after holding for `TouchTimeDelay`.
  float TouchTimeDelay = 0.2f;       ///< Seconds.
  float TouchMoveThreshold = 0.2f;   ///< World units.
  bool TouchBusy = false;            ///< Silences every event.
  Ref<Camera> TargetCamera;          ///< By default the main camera.
  int allowedTouches = 1;            ///< How many fingers it holds at once. In play, use `SetAllowedTouches`.
  Ref<CollisionArea> CBArea;
  Ref<CollisionArea> AlternativeArea;

  TouchEvent OnPick, OnMove, OnHold, OnRelease;
  /// In place of `OnRelease` when the finger is taken away. Its touch carries nothing but the id.
  TouchEvent OnForceRelease;
  TouchEventWithParser OnPickWithParser, OnReleaseWithParser;

  int AllowedTouches() const { return allowedTouches; }
  void SetAllowedTouches(int count);
  void OverrideCamera(Ref<Camera> camera) { TargetCamera = camera; }
  Ref<CollisionArea> GetActiveArea() const override { return activeArea_; }
  void ActivateDefaultTouchArea() { activeArea_ = CBArea; }
  /// Changes nothing when there is none.
  void ActivateAlternativeArea();

  bool IsTouching() const { return isPicked_; }
  /// Whether the finger is over the active area. True when there is no shape or camera to tell by.
  bool PassTouchTest(const VTouch& touch) const;
  /// Where the finger is in the world. Needs a camera.
  Vec2 WorldPoint(const VTouch& touch) const;
  void SetTouchBusyForDuration(float seconds);
  void RefreshIgnoreInteractionFlag();

  /// Lets go of every finger, unless it is busy.
  void ForceRelease();
  /// Takes over a finger that came down on the interface, and raises the pick events at once.
  void AdoptPointerEvent(const PointerEvent& event);

  // For the dispatcher.

  /// Joins the candidates for a finger that comes down, if it is hit and has room.
  virtual void MyTouchTest(VTouch& touch);
  /// Handles any phase of a finger that it has won.
  virtual void MyTouchFunction(const VTouch& touch);
  /// No finger is down: forgets those that it still holds.
  void FixStaleTouches();
  /// Whether any of its slots holds a finger.
  bool HoldsAFinger() const;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnAppPause(bool paused) override;

  virtual bool BoxTest(const VTouch& touch) const;
  /// Of several circles, favours the one whose centre is nearest the finger.
  virtual bool ProxyTest(VTouch& touch) const;
  virtual bool TransformDepthTest(const VTouch& touch);
  virtual bool HeightTest(VTouch& touch);

 private:
  bool CanTakeTouches() const;
  bool PassesShapeTest(VTouch& touch) const;
  bool PassesDepthTest(VTouch& touch);
  void DropStaleFingers(const VTouch* beginning);
  void Handle(const VTouch& touch);
  void TouchBegin(const VTouch& touch);
  void TouchMove(const VTouch& touch);
  void TouchHold(const VTouch& touch);
  void TouchFinish(const VTouch& touch);
  Routine StayBusy(float seconds);

  friend class TouchParserManager;

  static inline uint64_t activations_ = 0;
  uint64_t activation_ = 0;  ///< Its place in the order of `AllParsers` while it is in it, and 0 while not.
  List<int> touchIndexes_;   ///< The finger in each slot.
  Ref<CollisionArea> activeArea_;
  Routine touchBusyRoutine_;
  Vec2 prevWorldPos_;
  float movedAmount_ = 0;
  float touchTime_ = 0;  ///< When the press stops counting as a tap.
  bool isPicked_ = false;
  bool shouldIgnoreInteraction_ = false;
};
