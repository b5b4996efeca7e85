/*
 * Maps the camera's scrolled share of one area onto the layer's local x; the area is picked once,
 * on the first frame.
 */
#include "presentation/camera/ParallaxScrolling.h"

#include "frame/CSTransform.h"
#include "placement/CollisionArea.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(ParallaxScrolling, Behaviour, MinPosX, MaxPosX);
EXECUTION_ORDER(ParallaxScrolling, 10);  // After the scroller has moved the camera.

void ParallaxScrolling::OnFirstFrame() {
  const auto scroller = ScrollingBackground::GetInstance();
  if (!scroller || !scroller->alternativeTouchArea) return;
  // The wider area wins and a tie goes to the default: widths of 30 and 40 pick the alternative
  // one for good.
  useDefaultArea = scroller->touchArea->GetWidth() >= scroller->alternativeTouchArea->GetWidth();
}

void ParallaxScrolling::LateTick() {
  const auto scroller = ScrollingBackground::GetInstance();
  if (!scroller || scroller->IsShaking()) return;
  const float scrolled =
      useDefaultArea ? scroller->GetDefaultAreaScrolledPercentage() : scroller->GetAltAreaScrolledPercentage();
  CSTransform::SetLocalX(transform(), Lerp(MinPosX, MaxPosX, scrolled));
}
