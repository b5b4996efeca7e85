/*
 * Runs a train of cars round a loop of two rails and saves how far along it each car stands. The
 * first frame measures the rails and builds one CarPosition per car. From then on Tick brings the
 * speed towards the slider's, or to zero when paused, moves the positions and writes them to the
 * car nodes. carPositions and cars match by index, so both must keep the same order.
 */
#include "rides/AmusementParkRollercoaster.h"

#include "behaviours/SplineExtension.h"
#include "engine/animation/Spline.h"
#include "frame/CSTransform.h"
#include "frame/EasingFuncs.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "rides/AmusementParkRollercoasterCar.h"
#include "rides/RailedCars.h"
#include "tappables/EffectObject.h"
#include "tappables/InputSlider.h"

using Kelo::Misc::PositionOnSegmentedLine;
using Kelo::Misc::SegmentedLine;
using CoasterRecord = AmusementParkRollercoaster::SerializableAmusementParkRollercoaster;

DESCRIBE(AmusementParkRollercoaster::RailStruct, void, ParentTransform, Spline, SpeedCurve);
DESCRIBE(AmusementParkRollercoaster, ComponentContainer, speedController, playButton, minSpeed, maxSpeed, frontRail,
         backRail, cars, introSfx, outtroSfx, loopSfx);
PERSIST(CoasterRecord, ComponentContainer::SerializableInternalCC, SerializableAmusementParkRollercoaster,
        carsDistFromStart);

namespace {

constexpr float kAcceleration = 25;  ///< Units a second, each second.
constexpr float kSeamThreshold = 1;  ///< Units from a seam within which a car is drawn towards the other rail.
constexpr float kLowestPitch = 0.8f;
constexpr float kHighestPitch = 1.2f;

}  // namespace

// Where a car is.

CarPosition::CarPosition(const SegmentedLine& first, const SegmentedLine& second, float initialDistance)
    : path1(first), path2(second) {
  // Both wheels stay on one rail, so the rear wheel can use only a rail's length less CAR_WIDTH.
  // With rails of 50 and 40 the loop is 84.8: a distance of 100 wraps to 15.2 on the first rail,
  // and 60 lies past 47.4, so it becomes 12.6 on the second.
  const float loop = path1.TotalLength + path2.TotalLength - 2 * CAR_WIDTH;
  float distance = loop > 0 ? Repeat(initialDistance, loop) : 0;
  const float onFirst = path1.TotalLength - CAR_WIDTH;
  if (distance >= onFirst) {
    isOn2ndPath = true;
    distance -= onFirst;
  }
  rearWheelPosition = PositionOnSegmentedLine(CurrentPath(), distance);
  frontWheelPosition = PositionOnSegmentedLine(CurrentPath(), distance + CAR_WIDTH);
}

bool CarPosition::Move(float distance) {
  bool switched = false;
  // The distance that the front wheel has left over tells whether the rail is finished. With the
  // front wheel at 49.5 on a rail of 50, a move of 2 leaves 1.5; the car restarts on the other
  // rail at 0 and 2.6, and the next pass takes it to 1.5 and 4.1. Crossing two seams in one move
  // flips the flag twice and returns false.
  for (;;) {
    rearWheelPosition.Move(distance);
    distance = frontWheelPosition.Move(distance);
    if (distance == 0) return switched;
    SwitchRails();
    switched = !switched;
  }
}

void CarPosition::SwitchRails() {
  isOn2ndPath = !isOn2ndPath;
  rearWheelPosition = PositionOnSegmentedLine(CurrentPath(), 0);
  frontWheelPosition = PositionOnSegmentedLine(CurrentPath(), CAR_WIDTH);
}

// The mean of both wheels' shares, so a car at the very start of a rail of 52 is already at (0 +
// 0.05) / 2 = 0.025.
float CarPosition::GetProgressOnCurrentRail() const {
  return (rearWheelPosition.distanceFromStart / rearWheelPosition.totalLength +
          frontWheelPosition.distanceFromStart / frontWheelPosition.totalLength) *
         0.5f;
}

// Reverses the constructor's split: 12.6 on the second rail, after a first one of 50, gives 47.4 +
// 12.6 = 60, which can serve as initialDistance again.
float CarPosition::GetDistanceFromStart() const {
  return rearWheelPosition.distanceFromStart + (isOn2ndPath ? path1.TotalLength - CAR_WIDTH : 0);
}

Vec3 CarPosition::GetPosition() const {
  return (rearWheelPosition.ToVector3() + frontWheelPosition.ToVector3()) * 0.5f +
         ComputeRailTransitionOffset(kSeamThreshold);
}

Vec3 CarPosition::GetOrientation() const {
  const Vec3 way = frontWheelPosition.ToVector3() - rearWheelPosition.ToVector3();
  const float length = Length(way);
  // Wheels at the same point have no direction, and a division by zero would spoil the car's
  // angle.
  return length > 0 ? way / length : Vec3{1, 0, 0};
}

Vec3 CarPosition::ComputeRailTransitionOffset(float threshold) const {
  const std::vector<Kelo::Misc::LineSegment>& current = *CurrentPath().Segments;
  const std::vector<Kelo::Misc::LineSegment>& other = *OtherPath().Segments;
  if (current.empty() || other.empty()) return {};
  Vec3 gap;
  float nearness = 0;
  if (rearWheelPosition.distanceFromStart < threshold) {
    gap = other.back().b - current.front().a;
    nearness = rearWheelPosition.distanceFromStart;
  } else if (frontWheelPosition.GetDistanceToEnd() < threshold) {
    gap = other.front().b - current.back().a;
    nearness = frontWheelPosition.GetDistanceToEnd();
  } else {
    return {};
  }
  // Falls off fast: with a threshold of 1 and a wheel 0.5 from the seam, the eased value is 0.875,
  // which leaves 0.5 * 0.125 = 0.0625 of the gap.
  return gap * 0.5f * (1 - Kelo::Utils::EasingFuncs::EaseOutCubic(Clamp01(nearness / threshold)));
}

// The ride.

// In place of the container's own first frame.
void AmusementParkRollercoaster::OnFirstFrame() {
  if (frontRail.Spline) frontRailPath = SegmentedLine(*frontRail.Spline, SPLINE_RESOLUTION);
  if (backRail.Spline) backRailPath = SegmentedLine(*backRail.Spline, SPLINE_RESOLUTION);
  carPositions.Clear();
  const float spacing = cars.Empty() ? 0 : (frontRailPath.TotalLength + backRailPath.TotalLength) / cars.Count();
  for (int i = 0; i < cars.Count(); ++i) {
    // A save with fewer distances than cars leaves the others at their own spacing.
    const bool loaded = loadedCarsDistFromStart && loadedCarsDistFromStart->HasIndex(i);
    carPositions.Add(CarPosition(frontRailPath, backRailPath, loaded ? (*loadedCarsDistFromStart)[i] : spacing * i));
    // Comes after the Add, because it reads carPositions[i], and before PlaceCar, whose local
    // coordinates count from the rail's parent.
    AttachToRail(i);
    PlaceCar(i, carPositions[i]);
  }
  hadFirstFrame = true;
  ListenToControls();
}

// Switched on again: the controls that were let go at the switching off are heard again, and the ride takes up
// what they say now, without a sound, as after a load.
void AmusementParkRollercoaster::OnActivate() {
  ComponentContainer::OnActivate();
  // Before the first frame the listening is left to OnFirstFrame; doing it here too would add the
  // handlers twice.
  if (hadFirstFrame) ListenToControls();
}

void AmusementParkRollercoaster::ListenToControls() {
  if (playButton) {
    playButton->Tappable.OnTurnedOn.Add(this, &AmusementParkRollercoaster::HandleTogglePlayButton);
    playButton->Tappable.OnTurnedOff.Add(this, &AmusementParkRollercoaster::HandleTogglePlayButton);
  }
  if (speedController) speedController->OnValueChanged.Add(this, &AmusementParkRollercoaster::HandleSpeedChange);
  // Set directly, since HandleTogglePlayButton would play a sound. Without a button the ride stays
  // paused, and without a slider it gets minSpeed.
  paused = !playButton || !playButton->Tappable.IsOn();
  HandleSpeedChange(speedController ? speedController->GetSliderValue() : 0);
}

void AmusementParkRollercoaster::OnDeactivate() {
  if (playButton) {
    playButton->Tappable.OnTurnedOn.Remove(this, &AmusementParkRollercoaster::HandleTogglePlayButton);
    playButton->Tappable.OnTurnedOff.Remove(this, &AmusementParkRollercoaster::HandleTogglePlayButton);
  }
  if (speedController) speedController->OnValueChanged.Remove(this, &AmusementParkRollercoaster::HandleSpeedChange);
  ComponentContainer::OnDeactivate();
}

void AmusementParkRollercoaster::ArrangePartsAsSaved(const List<IDcomponent>& saved) {
  PutCarsWhereSaved(cars, {frontRail.ParentTransform, backRail.ParentTransform}, saved);
}

Shared<ComponentContainer::SerializableInternalCC> AmusementParkRollercoaster::ConstructSerializableObject() {
  return MakeShared<CoasterRecord>();
}

void AmusementParkRollercoaster::HandleSpeedChange(float value) {
  // Only the target changes; Tick brings currentSpeed to it gradually. With speeds from 4 to 12, a
  // slider at 0.25 gives 6.
  playingSpeed = minSpeed + (maxSpeed - minSpeed) * Clamp01(value);
}

float AmusementParkRollercoaster::CalculateSoundPitch() const {
  // With speeds from 4 to 12, a currentSpeed of 8 lies halfway and gives a pitch of 1.
  return Lerp(kLowestPitch, kHighestPitch, InverseLerp(minSpeed, maxSpeed, currentSpeed));
}

void AmusementParkRollercoaster::HandleTogglePlayButton(bool /*silently*/, bool /*remotely*/) {
  // Both switch events come here, so the new state is read from the button itself.
  paused = !playButton->Tappable.IsOn();
  Play(paused ? outtroSfx : introSfx, false);
  if (paused) {
    AudioManager::Stop(loopAudioParams);
  } else {
    Play(loopSfx, true);
  }
}

void AmusementParkRollercoaster::Play(const AudioParameters& sound, bool keepAsLoop) {
  const Ref<AudioParams> request = AudioParams::CreateForEmitter(transform(), sound);
  if (!request) return;
  // A one-shot sound keeps the pitch it starts with. The loop is kept in loopAudioParams instead,
  // so that Tick can bend its pitch and a pause can stop it.
  if (!keepAsLoop) request->Pitch = CalculateSoundPitch();
  AudioManager::Play(request);
  if (keepAsLoop) loopAudioParams = request;
}

void AmusementParkRollercoaster::Tick() {
  const float dt = Time::Delta();
  // A start from rest to a speed of 10 takes 10 / 25 = 0.4 seconds.
  currentSpeed = MoveTowards(currentSpeed, paused ? 0 : playingSpeed, kAcceleration * dt);
  if (loopAudioParams && loopAudioParams->Source) loopAudioParams->Source->Pitch = CalculateSoundPitch();
  for (int i = 0; i < carPositions.Count() && i < cars.Count(); ++i) {
    CarPosition& position = carPositions[i];
    const RailStruct& rail = position.IsOn2ndPath() ? backRail : frontRail;
    const float factor = rail.SpeedCurve ? rail.SpeedCurve->Evaluate(position.GetProgressOnCurrentRail()) : 1;
    if (position.Move(factor * dt * currentSpeed)) AttachToRail(i);
    PlaceCar(i, position);
    // The position has moved even if its car is missing, so the saved distances still match the
    // cars by index.
    if (!cars[i]) continue;
    const Vec3 heading = position.GetOrientation();
    if (const auto swing = cars[i]->GetComponent<AmusementParkRollercoasterCar>())
      swing->UpdateSpeedVector(Vec2{heading.x, heading.y} * factor * currentSpeed);
  }
}

void AmusementParkRollercoaster::PlaceCar(int index, const CarPosition& position) const {
  const Ref<ComponentContainer> car = cars[index];
  if (!car) return;
  const Vec3 at = position.GetPosition();
  CSTransform::SetLocalXAndY(car->transform(), at.x, at.y);
  Vec3 heading = position.GetOrientation();
  heading *= heading.x < 0 ? -1.f : 1.f;  // Never upside down, whichever way it goes.
  // The flip keeps the angle within 90 degrees of level: a heading of (-0.6, 0.8) becomes (0.6,
  // -0.8), about -53 degrees and not 127.
  CSTransform::SetLocalEulerAngleZ(car->transform(), std::atan2(heading.y, heading.x) / kDegToRad);
}

void AmusementParkRollercoaster::AttachToRail(int index) const {
  const Ref<ComponentContainer> car = cars[index];
  const RailStruct& rail = carPositions[index].IsOn2ndPath() ? backRail : frontRail;
  if (car && rail.ParentTransform) car->DepthSorting.AttachToParentDepthSorter(rail.ParentTransform, false, -1);
}

// Its record.

CoasterRecord::Record CoasterRecord::Clone(Record target) const {
  auto copy = GetObjAsType<CoasterRecord>(target);
  if (carsDistFromStart) copy->carsDistFromStart = *carsDistFromStart;
  return SerializableInternalCC::Clone(copy);
}

void CoasterRecord::Save() {
  const AmusementParkRollercoaster& ride = Live<AmusementParkRollercoaster>();
  if (ride.carPositions.Empty() && !ride.cars.Empty()) {
    carsDistFromStart.reset();  // Saved before its first frame: the next load spaces the cars evenly.
  } else {
    // One distance per position, in the order in which OnFirstFrame reads them back. A ride
    // without cars stores an empty list.
    carsDistFromStart.emplace();
    for (const CarPosition& position : ride.carPositions) carsDistFromStart->Add(position.GetDistanceFromStart());
  }
  SerializableInternalCC::Save();
}

void CoasterRecord::Load() {
  // Only kept for OnFirstFrame, which measures the rails and can then turn distances into
  // positions; a load after that does not move the cars.
  Live<AmusementParkRollercoaster>().loadedCarsDistFromStart = carsDistFromStart;
  SerializableInternalCC::Load();
}
