/*
 * LateTick uses one clock for both motions: as the phase of the sine while bobbing, and as the
 * progress of the glide home. Each hook zeroes it.
 */
#include "behaviours/BobSelf.h"

#include "frame/CSTransform.h"

DESCRIBE_ENUM(DirectionY, None, Up, Down);
DESCRIBE(BobSelf, BobBehaviour, startBobDirection);

void BobSelf::OnStopBob() {
  bobTime_ = 0;
  localPosAtStop_ = XY(bobTransform->LocalPosition());
}

void BobSelf::LateTick() {
  if (ShouldBob()) {
    // `None` starts downwards, just as `Down` does.
    float wave = (startBobDirection == DirectionY::Up ? 1 : -1) * std::sin(bobTime_ * speed) * height;
    if (bobX) delta_.x = wave;
    if (bobY) delta_.y = wave;
    CSTransform::SetLocalXAndYVector(bobTransform, delta_);
  } else {
    CSTransform::SetLocalXAndYVector(bobTransform, Lerp(localPosAtStop_, Vec2{}, bobTime_ * speed));
  }
  bobTime_ += Time::Delta();
}
