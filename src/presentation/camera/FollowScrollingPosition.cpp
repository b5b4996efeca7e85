/*
 * Sets a node's local x from how far the camera has scrolled, and its y from a resting height plus
 * a lift, afresh in each late tick while no shake runs.
 */
#include "presentation/camera/FollowScrollingPosition.h"

#include "frame/CSTransform.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(FollowScrollingPosition, Behaviour, MinPosX, MaxPosX, AltScrollAreaMinPosX, AltScrollAreaMaxPosX,
         followBackgroundY, heightCurve);
EXECUTION_ORDER(FollowScrollingPosition, 10);  // After the scroller has moved the camera.

void FollowScrollingPosition::OnCreate() {
  defaultLocalPosY = transform()->LocalPosition().y;
  isSun = NodeName().find("Sun") != std::string::npos;
}

void FollowScrollingPosition::LateTick() {
  const auto scroller = ScrollingBackground::GetInstance();
  if (!scroller || scroller->IsShaking()) return;
  const bool alternative = scroller->ShouldUseAlternativeAreas();
  const float scrolled =
      alternative ? scroller->GetAltAreaScrolledPercentage() : scroller->GetDefaultAreaScrolledPercentage();
  const float x =
      alternative ? Lerp(AltScrollAreaMinPosX, AltScrollAreaMaxPosX, scrolled) : Lerp(MinPosX, MaxPosX, scrolled);
  // The lift is added to a stored height and not to the current y, or it would pile up frame by
  // frame. A sun following a camera height of 1 lands at -4.44 + 1 = -3.44.
  const float base = isSun && followBackgroundY ? SUN_Y_OFFSET : defaultLocalPosY;
  const float lift = followBackgroundY ? scroller->GetCameraPosYFromCurve() : heightCurve.Evaluate(scrolled);
  CSTransform::SetLocalXAndY(transform(), x, base + lift);
}
