/*
 * Drives the ride from one progress value between 0 and 1: each Tick advances it, then gives each
 * car that value plus its own even share of the round. From there MoveCar derives the car's place
 * on the ellipse, its seat's height, its front or back parent and the velocity passed to its ride
 * car. The slider sets the target speed and the bobbing together, while the button flips the
 * paused state and restarts the clock that both the run-up and the stopping wobble are timed by.
 * Progress is the only value this class adds to the saved record; speed and pause are read again
 * from the controls.
 */
#include "rides/AmusementParkCarousel.h"

#include "frame/CSTransform.h"
#include "frame/EasingFuncs.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "rides/AmusementRideCar.h"
#include "rides/RailedCars.h"
#include "rides/RideEasing.h"
#include "tappables/EffectObject.h"
#include "tappables/InputSlider.h"

using CarouselRecord = AmusementParkCarousel::SerializableAmusementParkCarousel;

DESCRIBE(AmusementParkCarousel, ComponentContainer, speedController, playButton, tracksSize, tracksShearY, frontParent,
         backParent, cars, carSeats, introSfx, loopSfx, outtroSfx, accelerationTime, wobbleTime, wobbleAmplitude,
         seatMinY);
PERSIST(CarouselRecord, ComponentContainer::SerializableInternalCC, SerializableAmusementParkCarousel, progress);

namespace {

constexpr float kTopSeatY = 3;
constexpr float kSlowestRevolutions = 0.15f;  ///< A second, at the slider's left end.
constexpr float kRevolutionsPerSpeed = 0.35f;
constexpr float kSeatRate = 2;  ///< Local units a second.
constexpr float kSinkingSeatRate = 1.2f;
constexpr float kFastPhaseDrift = 0.2f;  ///< Radians a second, at the fastest bobbing.
constexpr float kMiddlePhase = kPi / 4;

float Wrap01(float value) { return Repeat(value, 1); }

}  // namespace

float AmusementParkCarousel::Elastic(float at) { return RideEasing::Elastic(at); }
float AmusementParkCarousel::CoElastic(float at) { return RideEasing::CoElastic(at); }

void AmusementParkCarousel::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // The gap between neighbouring cars as a share of the round: four cars give 0.25. An empty list
  // gives 0 instead of a division by zero.
  invCarCount = cars.Empty() ? 0 : 1.f / static_cast<float>(cars.Count());
  hadFirstFrame = true;
  ListenToControls();
  rideCarBehaviours.Clear();
  // A missing car still adds an empty entry, so an index here means the same car as in cars.
  for (Ref<ComponentContainer> car : cars)
    rideCarBehaviours.Add(car ? car->GetComponentInChildren<AmusementRideCar>(Search::IncludeInactive)
                              : Ref<AmusementRideCar>());
  if (!paused) loopAudioParams = PlayOnRide(loopSfx);
}

// Switched on again: the controls that were let go at the switching off are heard again, and the carousel takes up
// what they say now.
void AmusementParkCarousel::OnActivate() {
  ComponentContainer::OnActivate();
  // Before the first frame, OnFirstFrame does the subscribing itself; going on here would add the
  // handlers a second time.
  if (!hadFirstFrame) return;
  const bool wasPaused = paused;
  ListenToControls();
  if (wasPaused && !paused) loopAudioParams = PlayOnRide(loopSfx);
  if (!wasPaused && paused) AudioManager::Stop(loopAudioParams);
}

// Takes the present state straight from the controls and then subscribes. The toggle handler isn't
// run, so no intro or outro plays and lastToggleTime stays; the callers deal with the loop sound.
void AmusementParkCarousel::ListenToControls() {
  paused = !playButton || !playButton->Tappable.IsOn();
  if (speedController) UpdateNormalizedSpeed(speedController->GetSliderValue());
  if (playButton) {
    playButton->Tappable.OnTurnedOn.Add(this, &AmusementParkCarousel::HandleTogglePlayButton);
    playButton->Tappable.OnTurnedOff.Add(this, &AmusementParkCarousel::HandleTogglePlayButton);
  }
  if (speedController) speedController->OnValueChanged.Add(this, &AmusementParkCarousel::UpdateNormalizedSpeed);
}

void AmusementParkCarousel::ArrangePartsAsSaved(const List<IDcomponent>& saved) {
  // MoveCar hangs a car under either parent depending on its place in the round, so both are
  // passed.
  PutCarsWhereSaved(cars, {frontParent, backParent}, saved);
}

// Undoes each subscription made in ListenToControls, so the next activation can add them again
// without doubling.
void AmusementParkCarousel::OnDeactivate() {
  if (playButton) {
    playButton->Tappable.OnTurnedOn.Remove(this, &AmusementParkCarousel::HandleTogglePlayButton);
    playButton->Tappable.OnTurnedOff.Remove(this, &AmusementParkCarousel::HandleTogglePlayButton);
  }
  if (speedController) speedController->OnValueChanged.Remove(this, &AmusementParkCarousel::UpdateNormalizedSpeed);
  ComponentContainer::OnDeactivate();
}

Shared<ComponentContainer::SerializableInternalCC> AmusementParkCarousel::ConstructSerializableObject() {
  return MakeShared<CarouselRecord>();
}

// Sets the bobbing along with the speed. Slider values 0, 0.5 and 1 give 3.4, 2 and 0.6, rounded
// to 3, 2 and 1 bobs a round. The seats' top height grows from seatMinY, which means no bobbing at
// all, up to kTopSeatY: with seatMinY at 1, the middle gives 2.
void AmusementParkCarousel::UpdateNormalizedSpeed(float value) {
  targetNormalizedSpeed = value;
  verticalMovementFrequency = static_cast<int>(std::nearbyint(3.4f - 2.8f * value));  // Halves go to the even one.
  seatMaxY = seatMinY + (kTopSeatY - seatMinY) * value;
  // Only a single bob drifts around the track. Two bobs are pinned to a fixed phase, and three
  // keep the phase they find.
  verticalMovementOffsetMult = verticalMovementFrequency == 1 ? kFastPhaseDrift : 0;
  if (verticalMovementFrequency == 2) verticalMovementOffset = kMiddlePhase;
}

float AmusementParkCarousel::GetSoundsPitch() const { return Lerp(0.6f, 1.2f, normalizedSpeed); }

// At 0 the point is the right end, at 0.25 the top of the ellipse, at 0.5 the left end. The shear
// is added after the ellipse's own y.
Vec2 AmusementParkCarousel::GetEllipsePointLocal(float at) const {
  const float angle = at * 2 * kPi;
  const float x = std::cos(angle) * tracksSize.x;
  return {x, std::sin(angle) * tracksSize.y + x * tracksShearY};
}

void AmusementParkCarousel::Tick() {
  const float dt = Time::Delta();
  const float sinceToggle = Time::Now() - lastToggleTime;
  // Changes by at most 1 a second, so going from 0 to 0.5 takes half a second.
  normalizedSpeed = MoveTowards(normalizedSpeed, paused ? 0 : targetNormalizedSpeed, dt);
  const float frequency = static_cast<float>(std::max(verticalMovementFrequency, 1));
  // More bobs make a slower round: full speed gives 0.5 / 1 = 0.5 rounds a second, the middle
  // 0.325 / 2 = 0.1625, and the left end 0.15 / 3 = 0.05.
  const float revolutions = (kSlowestRevolutions + kRevolutionsPerSpeed * normalizedSpeed) / frequency;
  const float ease = paused ? revolutions * Elastic(Clamp01(sinceToggle / wobbleTime)) * wobbleAmplitude
                            : Kelo::Utils::EasingFuncs::EaseOutQuad(Clamp01(sinceToggle / accelerationTime));
  progress = Wrap01(progress + revolutions * ease * dt);
  for (int i = 0; i < cars.Count(); ++i) MoveCar(i, Wrap01(progress + invCarCount * i), revolutions, ease);
  // The cars are still moved while paused, for the wobble and the sinking seats; only the bobbing
  // phase and the loop's pitch stand still.
  if (paused) return;
  verticalMovementOffset = Repeat(verticalMovementOffset + verticalMovementOffsetMult * dt, 2 * kPi);
  // Muted, or its voice taken by another sound, the loop has no source.
  if (loopAudioParams && loopAudioParams->Source) loopAudioParams->Source->Pitch = GetSoundsPitch();
}

void AmusementParkCarousel::MoveCar(int index, float at, float revolutionsPerSecond, float ease) {
  const Ref<ComponentContainer> car = cars[index];
  if (!car) return;
  const Vec2 point = GetEllipsePointLocal(at);
  CSTransform::SetLocalXAndY(car->transform(), point.x, point.y);

  if (index < carSeats.Count() && carSeats[index]) {
    const Ref<Node> seat = carSeats[index]->transform();
    // A cosine swing between seatMinY and seatMaxY. The whole number of bobs makes the height at 1
    // equal the one at 0, so a seat doesn't jump when its car passes the wrap.
    float target = (seatMaxY + seatMinY) / 2 +
                   (seatMaxY - seatMinY) / 2 *
                       std::cos(verticalMovementOffset + at * 2 * kPi * static_cast<float>(verticalMovementFrequency));
    float rate = kSeatRate;
    // Once the wobble is over, the seats sink to their lowest height at a slower rate.
    if (paused && Time::Now() - lastToggleTime > wobbleTime) {
      target = seatMinY;
      rate = kSinkingSeatRate;
    }
    // The capped rate turns a sudden change of target, as when the slider alters the bob count,
    // into a glide.
    CSTransform::SetLocalY(seat, MoveTowards(seat->LocalPosition().y, target, rate * Time::Delta()));
    CSTransform::SetLocalEulerAngleZ(seat, 0);
  }

  // The first half of the round has a positive sine, the upper half of the track. Reattaching
  // happens only when the side changes.
  const Ref<Node> parent = at < 0.5f ? backParent : frontParent;
  if (parent && car->transform()->Parent() != parent) car->DepthSorting.AttachToParentDepthSorter(parent, false, -1);

  // The speed on a circle as wide as the track: 0.5 rounds a second at full ease with a half-width
  // of 2 gives about 6.28. The ellipse's height is left out.
  if (index < rideCarBehaviours.Count() && rideCarBehaviours[index])
    rideCarBehaviours[index]->smoothedVelocity = revolutionsPerSecond * ease * tracksSize.x * 2 * kPi;
}

void AmusementParkCarousel::HandleTogglePlayButton(bool /*silently*/, bool /*remotely*/) {
  AudioManager::Stop(introOuttroAudioParams);
  // Read before paused is updated below, so it holds the state that is being left.
  const bool starting = paused;
  introOuttroAudioParams = AudioParams::CreateForEmitter(transform(), starting ? introSfx : outtroSfx);
  if (introOuttroAudioParams) {
    introOuttroAudioParams->Pitch = GetSoundsPitch();
    AudioManager::Play(introOuttroAudioParams);
  }
  if (starting) {
    loopAudioParams = PlayOnRide(loopSfx);
  } else {
    AudioManager::Stop(loopAudioParams);
  }
  paused = !playButton->Tappable.IsOn();
  // Restarts the time that Tick and MoveCar measure the run-up, the wobble and the sinking from.
  lastToggleTime = Time::Now();
}

// Hands the request back so that the caller can stop the sound later; it is empty when none could
// be created.
Ref<AudioParams> AmusementParkCarousel::PlayOnRide(const AudioParameters& sound) {
  const Ref<AudioParams> request = AudioParams::CreateForEmitter(transform(), sound);
  if (request) AudioManager::Play(request);
  return request;
}

CarouselRecord::Record CarouselRecord::Clone(Record target) const {
  auto copy = GetObjAsType<CarouselRecord>(target);
  copy->progress = progress;
  return SerializableInternalCC::Clone(copy);
}

void CarouselRecord::Save() {
  progress = Live<AmusementParkCarousel>().progress;
  SerializableInternalCC::Save();
}

void CarouselRecord::Load() {
  Live<AmusementParkCarousel>().progress = progress;
  SerializableInternalCC::Load();
}
