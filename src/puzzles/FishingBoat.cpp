/*
 * Sails the boat after the touch and animates it on the water. OnHold and OnMove both steer
 * through MoveBoat, and OnMove also sets the tilt that ManagedTick then eases towards. ManagedTick
 * runs the range limit and the bobbing whether or not the boat is held.
 */
#include "puzzles/FishingBoat.h"

#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(FishingBoat, PlaysetObject, minX, maxX, waterLine, onHoldSound, startSound, stopSound, bobTransforms,
         rotTransforms);

namespace {

constexpr float kSecondsToFullSpeed = 10;
constexpr float kLongestStep = 0.5f;
constexpr float kLongestTilt = 1.5f;
constexpr float kAutoScrollLead = 3;
constexpr float kBobHeight = 0.0025f, kLowestY = -3.8f, kHighestY = -3.4f;
constexpr float kTiltTime = 0.25f;

}  // namespace

void FishingBoat::OnCreate() {
  AddParts(onHoldSound, stopSound, startSound);
  PlaysetObject::OnCreate();
  cachedCamera = Camera::Main();
}

void FishingBoat::OnFirstFrame() {
  PlaysetObject::OnFirstFrame();
  // Dragging the boat never scrolls the view through it.
  ScrollingBackground::ReleaseFallthrough(TouchParser);
  CSTransform::SetY(transform(), kWaterY);
}

void FishingBoat::OnPick(const VTouch& touch, bool inside) {
  PlaysetObject::OnPick(touch, inside);
  startSound.Play();
  const Ref<AudioParams> started = startSound.GetAudioParams();
  onHoldSound.Play(started && started->Clip() ? started->Clip()->Length() : 0);
}

void FishingBoat::OnHold(const VTouch& touch, bool /*inside*/) { MoveBoat(touch); }

void FishingBoat::OnMove(const VTouch& touch, bool /*inside*/) {
  MoveBoat(touch);
  // The tilt follows the touch's movement up to a cap: a delta of 4 adds 1.5, one of -0.5 adds
  // -0.5.
  targetWaterRotation = SurfaceRotation + Clamp(touch.DeltaPosition.x, -kLongestTilt, kLongestTilt);
}

void FishingBoat::MoveBoat(const VTouch& touch) {
  const Vec3 at = transform()->Position();
  // Exactly on the edge still counts as inside, so a boat put back there can sail away again.
  if (at.x < minX || at.x > maxX) {
    CSTransform::SetX(transform(), Clamp(at.x, minX, maxX));
    PlaysetObject::OnRelease(touch, false);
    return;
  }
  if (!cachedCamera) cachedCamera = Camera::Main();
  const float dx = cachedCamera->ScreenToWorld(touch.Position).x - at.x;
  speed = std::min(1.f, speed + Time::Delta() / kSecondsToFullSpeed);
  // With the touch 2 units to the right, speed 0.1 gives a step of 0.2; speed 0.5 would give 1 and
  // is cut to 0.5.
  const float step = Clamp(dx * speed, -kLongestStep, kLongestStep);
  if (Sign(step) != directionSign) {
    directionSign = Sign(step);
    // The step above already used the old speed, so the slowdown starts with the next call.
    speed = 0;
  }
  const Vec3 next = at + Vec3(step, 0, 0);
  // Scrolls for a point 3 units ahead of the boat, on the side of the touch.
  Drag.AutoScroll(next + Vec3(kAutoScrollLead * Sign(dx), 0, 0));
  transform()->SetPosition(next);
}

void FishingBoat::OnRelease(const VTouch& touch, bool inside) {
  speed = 0;
  PlaysetObject::OnRelease(touch, inside);
  Drag.Release();
  targetWaterRotation = 0;
  onHoldSound.Stop();
  // After a very short drag the start sound is still playing, and the stop sound is left out.
  if (!startSound.IsPlaying()) stopSound.Play();
}

void FishingBoat::ManagedTick() {
  PlaysetObject::ManagedTick();
  const Vec3 at = transform()->Position();
  CSTransform::SetX(transform(), Clamp(at.x, minX, maxX));
  if (waterLine) CSTransform::SetX(waterLine, transform()->Position().x);
  const float y = Clamp(at.y + std::sin(Time::Now()) * kBobHeight, kLowestY, kHighestY);
  // Measured after the clamp, so the bob nodes stop when the boat does: at -3.4 and with a
  // positive sine the rise is 0.
  const float rise = y - at.y;
  for (Ref<Node> bob : bobTransforms) CSTransform::SetY(bob, bob->Position().y + rise);
  CSTransform::SetY(transform(), y);
  for (Ref<Node> tilt : rotTransforms) {
    const float angle = tilt->LocalEulerAngles().z;
    const float togo = std::abs(DeltaAngle(angle, targetWaterRotation));
    // The farther to go, the shorter the time: 0.5 degrees give 0.25 / 0.5 = 0.5 seconds, 2
    // degrees give 0.125. The other case avoids dividing by zero.
    const float smoothing = togo > 0 ? std::abs(kTiltTime / togo) : kTiltTime;
    CSTransform::SetLocalEulerAngleZ(
        tilt, SmoothDampAngle(angle, targetWaterRotation, waterTiltVel, smoothing, kInfinity, Time::Delta()));
  }
}
