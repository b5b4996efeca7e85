/*
 * Moves two independent parts in each tick: a gondola that alternates between waiting and
 * travelling, and a wheel with its carts. Either part is skipped when its nodes are missing.
 */
#include "machines/CloudVillageBuildingAnimation.h"

#include "frame/CSTransform.h"

DESCRIBE(CloudVillageBuildingAnimation, Behaviour, FerrisWheel, FerrisWheelCarts, FerrisWheelSpeed, Gondola,
         GondolaAnimation, GondolaSpeed, GondolaLeft, GondolaRight, GondolaEndPointWaitTime);

void CloudVillageBuildingAnimation::Tick() {
  MoveGondola();
  TurnWheel();
}

void CloudVillageBuildingAnimation::MoveGondola() {
  if (!Gondola || !GondolaLeft || !GondolaRight) return;
  if (waitTimer > 0) {
    waitTimer -= Time::Delta();
    return;
  }
  // Progress is the share of the trip done: at a GondolaSpeed of 0.25 a trip takes four seconds.
  progress = Clamp01(progress + GondolaSpeed * Time::Delta());
  const Vec3 from = (direction == 1 ? GondolaLeft : GondolaRight)->LocalPosition();
  const Vec3 to = (direction == 1 ? GondolaRight : GondolaLeft)->LocalPosition();
  Gondola->SetLocalPosition(Lerp(from, to, GondolaAnimation.Evaluate(progress)));
  if (progress < 1) return;
  direction = -direction;
  progress = 0;
  waitTimer = GondolaEndPointWaitTime;
  // Puts the gondola exactly on the end point, whatever the curve gives at 1.
  Gondola->SetLocalPosition(to);
}

void CloudVillageBuildingAnimation::TurnWheel() {
  if (!FerrisWheel) return;
  CSTransform::SetLocalEulerAngleZ(FerrisWheel, FerrisWheel->LocalEulerAngles().z + FerrisWheelSpeed * Time::Delta());
  // Comes after the wheel's turn, so the carts are levelled against its new angle.
  for (Ref<Node> cart : FerrisWheelCarts) {
    if (cart) CSTransform::SetVudizEulerAngleZ(cart, 0);
  }
}
