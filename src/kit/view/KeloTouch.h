#pragma once

#include "engine/Engine.h"

/// Flags: a responder answers any combination.
enum class TouchType { None = 0, Tap = 1, HorizontalPan = 2, VerticalPan = 4, Pan = 6, All = 7 };

constexpr TouchType operator|(TouchType a, TouchType b) { return TouchType(static_cast<int>(a) | static_cast<int>(b)); }
constexpr bool SharesAny(TouchType a, TouchType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }
constexpr TouchType Without(TouchType a, TouchType b) { return TouchType(static_cast<int>(a) & ~static_cast<int>(b)); }

enum class KeloTouchState { Began, Updated, Ended, Cancelled };

struct KeloPositionData {
  Vec3 startPosition;
  Vec3 currentPosition;
  Vec3 previousPosition;

  void Begin(Vec3 position) { startPosition = currentPosition = previousPosition = position; }
  void Advance(Vec3 position) { previousPosition = std::exchange(currentPosition, position); }
  Vec3 GetTotalTranslation() const { return currentPosition - startPosition; }
  Vec3 GetTranslation() const { return currentPosition - previousPosition; }
};

/// A finger on the views, in screen pixels.
struct KeloInternalTouch {
  KeloPositionData screenPositionData;
  float startTime = 0;
  int touchID = 0;
  KeloTouchState state = KeloTouchState::Began;
  bool hasMovedOutsideTapThreshold = false;
  Vec2 startPanDirection;

  void Begin(Vec3 position, KeloTouchState newState, int id);
  void Advance(Vec3 position, KeloTouchState newState);
  /// A tap until it has moved far enough, and from then on a pan the way that it first went.
  TouchType GetTouchType() const;
};

/// A finger followed both on the screen and in some other space.
struct KeloTransformedTouch {
  KeloPositionData screenPositionData;
  KeloPositionData transformedPositionData;
  float startTime = 0;
  bool hasMovedOutsideTapThreshold = false;

  void Begin(Vec3 screenPosition, Vec3 transformedPosition);
  void Advance(Vec3 screenPosition, Vec3 transformedPosition);
  /// The last movement over the time since the start.
  Vec3 GetTransformedVelocity() const;
};

namespace KeloTouchUtils {

bool IsOutsideTapMovementThreshold(Vec3 a, Vec3 b);
/// As on a screen of 160 dots per inch; as it stands when the screen does not tell its dots per inch.
Vec2 DPIIndependentPosition(Vec3 screenPosition);

}  // namespace KeloTouchUtils

/// A view that answers fingers.
class IKeloResponder {
 public:
  virtual ~IKeloResponder() = default;

  virtual TouchType GetRespondsToTouchTypesMask() = 0;
  virtual bool WantsTouch(Vec3 /*touchPosition*/) { return true; }
  /// True holds taps on its subviews back for a moment, in case they turn into pans.
  virtual bool ShouldDelayTouchesInSubviews() { return false; }
  virtual void TouchBegan(const KeloInternalTouch&) {}
  virtual void TouchUpdated(const KeloInternalTouch&) {}
  virtual void TouchEnded(const KeloInternalTouch&) {}
  virtual void TouchCancelled(const KeloInternalTouch&) {}
};
