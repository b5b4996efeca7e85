#include "kit/view/KeloTouch.h"

#include "engine/window/Screen.h"

DESCRIBE_ENUM(TouchType, None, Tap, HorizontalPan, VerticalPan, Pan, All);

void KeloInternalTouch::Begin(Vec3 position, KeloTouchState newState, int id) {
  *this = {.startTime = Time::Now(), .touchID = id, .state = newState};
  screenPositionData.Begin(position);
}

void KeloInternalTouch::Advance(Vec3 position, KeloTouchState newState) {
  state = newState;
  screenPositionData.Advance(position);
  if (hasMovedOutsideTapThreshold) return;
  hasMovedOutsideTapThreshold =
      KeloTouchUtils::IsOutsideTapMovementThreshold(screenPositionData.startPosition, position);
  if (hasMovedOutsideTapThreshold) startPanDirection = XY(Normalized(screenPositionData.GetTotalTranslation()));
}

TouchType KeloInternalTouch::GetTouchType() const {
  if (!hasMovedOutsideTapThreshold) return TouchType::Tap;
  return std::abs(startPanDirection.x) > std::abs(startPanDirection.y) ? TouchType::HorizontalPan
                                                                       : TouchType::VerticalPan;
}

void KeloTransformedTouch::Begin(Vec3 screenPosition, Vec3 transformedPosition) {
  startTime = Time::Now();
  screenPositionData.Begin(screenPosition);
  transformedPositionData.Begin(transformedPosition);
}

void KeloTransformedTouch::Advance(Vec3 screenPosition, Vec3 transformedPosition) {
  screenPositionData.Advance(screenPosition);
  transformedPositionData.Advance(transformedPosition);
  if (KeloTouchUtils::IsOutsideTapMovementThreshold(screenPositionData.startPosition, screenPosition)) {
    hasMovedOutsideTapThreshold = true;
  }
}

Vec3 KeloTransformedTouch::GetTransformedVelocity() const {
  const float elapsed = Time::Now() - startTime;
  return Approximately(elapsed, 0) ? Vec3() : transformedPositionData.GetTranslation() / elapsed;
}

bool KeloTouchUtils::IsOutsideTapMovementThreshold(Vec3 a, Vec3 b) {
  constexpr float kTapPixels = 30;
  return Distance(XY(a), XY(b)) >= kTapPixels;
}

Vec2 KeloTouchUtils::DPIIndependentPosition(Vec3 screenPosition) {
  const float dpi = Screen::ReportedDpi();
  return dpi == 0 ? XY(screenPosition) : XY(screenPosition) / (dpi / 160);
}
