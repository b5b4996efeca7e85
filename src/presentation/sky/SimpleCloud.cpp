/*
 * Moves a node along x at a steady speed and puts it back at the start past the end.
 */
#include "presentation/sky/SimpleCloud.h"

#include "frame/CSTransform.h"

DESCRIBE(SimpleCloud, Behaviour, speedX, moveStartX, moveEndX);

void SimpleCloud::OnFirstFrame() {
  speedX = std::abs(speedX);
  moveDirectionX = Sign(moveEndX - moveStartX);
  CSTransform::SetX(transform(), Clamp(transform()->Position().x, moveStartX, moveEndX));
}

void SimpleCloud::Tick() {
  const float x = transform()->Position().x + Time::Delta() * speedX * moveDirectionX;
  // From 0 to 10, an x of 10.01 flips the sign and gives 0.
  CSTransform::SetX(transform(), Sign(moveEndX - x) == moveDirectionX ? x : moveStartX);
}
