/*
 * Moves a seat between two ends, one ride at a time. StartZipLine picks the direction from
 * currentSide and sets the speed; Tick then advances moveDelta, places the seat by it and tilts
 * the seat along its path until an end is reached. Switches thrown during a ride are ignored.
 */
#include "rides/TreeHouseZipLine.h"

#include "frame/CSTransform.h"
#include "presentation/sound/AudioManager.h"
#include "rides/AmusementParkRollercoasterCar.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(TreeHouseZipLine::SideEnum, Left, Right);
DESCRIBE(TreeHouseZipLine, ComponentContainer, buttons, zipLineCurve, leftPos, rightPos, seat, currentSide, speedMult,
         zipLineSfx);

namespace {

constexpr float kMostTilt = 5;  ///< Degrees.

}  // namespace

void TreeHouseZipLine::OnActivate() {
  ComponentContainer::OnActivate();
  heightOffset = 0;
  rollercoasterCar = seat ? seat->GetComponentInChildren<AmusementParkRollercoasterCar>() : nullptr;
  for (Ref<EffectObject> button : buttons) {
    if (!button) continue;
    button->Tappable.OnTurnedOn.Add(this, &TreeHouseZipLine::StartZipLine);
    // Switching off starts a ride as well, since the button's state says nothing about the side
    // the seat is on.
    button->Tappable.OnTurnedOff.Add(this, &TreeHouseZipLine::StartZipLine);
  }
  // moveDelta has to agree with the side, or the first ride from the right would end at once.
  if (currentSide == SideEnum::Right) moveDelta = 1;
}

void TreeHouseZipLine::OnDeactivate() {
  for (Ref<EffectObject> button : buttons) {
    if (!button) continue;
    button->Tappable.OnTurnedOn.Remove(this, &TreeHouseZipLine::StartZipLine);
    button->Tappable.OnTurnedOff.Remove(this, &TreeHouseZipLine::StartZipLine);
  }
  ComponentContainer::OnDeactivate();
}

void TreeHouseZipLine::StartZipLine(bool silently, bool /*remotely*/) {
  if (silently || isPlaying) return;  // A restored switch sends nobody.
  const bool toLeft = currentSide == SideEnum::Right;
  direction = toLeft ? -1 : 1;
  currentSide = toLeft ? SideEnum::Left : SideEnum::Right;
  if (const Ref<AudioParams> sound = AudioParams::CreateForEmitter(transform(), zipLineSfx)) AudioManager::Play(sound);
  isPlaying = true;
  currentSpeed = direction * speedMult;
}

void TreeHouseZipLine::Tick() {
  if (!seat) return;
  cashedPos = seat->Position();
  if (!isPlaying) return;
  moveDelta += Time::Delta() * currentSpeed;
  if (moveDelta >= 1 || moveDelta <= 0) {
    // Overshoot is cut off, 1.02 to 1 and -0.01 to 0, so the next ride starts from an exact end.
    moveDelta = std::round(moveDelta) >= 1 ? 1.f : 0.f;
    currentSpeed = 0;
    isPlaying = false;
    return;
  }
  if (!leftPos || !rightPos) return;
  const Vec3 left = leftPos->Position();
  const Vec3 right = rightPos->Position();
  CSTransform::SetXAndY(seat, Lerp(left.x, right.x, moveDelta),
                        left.y - heightOffset + zipLineCurve.Evaluate(moveDelta));

  const Vec3 moved = seat->Position() - cashedPos;
  const float length = Length(Vec2{moved.x, moved.y});
  const Vec2 step = length > 0 ? Vec2{moved.x, moved.y} / length : Vec2{0, 0};
  // Leftward steps are turned round first: a step along (-1, 0.05) would give about 177 degrees
  // and clamp to 5, while (1, -0.05) gives about -3.
  const Vec2 facing = direction < 0 ? -step : step;
  const float tilt = std::atan2(facing.y, facing.x) / kDegToRad;
  CSTransform::SetLocalEulerAngleZ(seat, Clamp(tilt, -kMostTilt, kMostTilt));
  if (rollercoasterCar) rollercoasterCar->UpdateSpeedVector(step * currentSpeed);
}
