/*
 * Turns the wheel and keeps its baskets hanging from the slots on the rim. The buttons lead to
 * StartRide and StopRide, which set isActive and the timers and switch the sound; the motion
 * itself happens in Tick. There a swing comes first, as a wobbleTimer below 1 holds back Turn, so
 * a ride started during a swing waits for its end. The slider's speed feeds the turning rate, the
 * swing's pace and width, and the pitch of the sound loop.
 */
#include "rides/FerrisWheel.h"

#include "frame/CSTransform.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioParams.h"
#include "rides/AmusementRideCar.h"
#include "tappables/EffectObject.h"
#include "tappables/InputSlider.h"

using WheelRecord = FerrisWheel::SerializableFerrisWheel;

DESCRIBE(FerrisWheel, ComponentContainer, speed, accelerationTime, fastAngleStep, defaultAngleStep, slowAngleStep,
         fastSpeedThreshold, defaultSpeedThreshold, baskets, basketSlots, wheelFrame, wobbleCurve, playButton,
         pauseButton, speedSlider, SoundLoopOn);
PERSIST(WheelRecord, ComponentContainer::SerializableBaseCC, SerializableFerrisWheel, wheelFrameRotationZ);

namespace {

constexpr float kCreep = 0.05f;  ///< Degrees a frame that a running wheel turns on top of its rate.
constexpr float kLowestPitch = 0.5f;
constexpr float kFastStopSpeed = 0.6f;  ///< Above it, a stop swings the baskets faster at first.
constexpr float kFastStopShare = 0.3f;
constexpr float kSlowSwingSpeed = 0.3f;  ///< Below it, the baskets swing half as wide.

}  // namespace

void FerrisWheel::OnCreate() {
  AddParts(SoundLoopOn);
  ComponentContainer::OnCreate();
}

void FerrisWheel::OnActivate() {
  ComponentContainer::OnActivate();
  if (playButton) playButton->Tappable.OnTurnedOn.Add(this, &FerrisWheel::Play);
  if (pauseButton) pauseButton->Tappable.OnTurnedOn.Add(this, &FerrisWheel::Pause);
  if (speedSlider) speedSlider->OnValueChanged.Add(this, &FerrisWheel::SetSpeed);
}

void FerrisWheel::OnDeactivate() {
  if (playButton) playButton->Tappable.OnTurnedOn.Remove(this, &FerrisWheel::Play);
  if (pauseButton) pauseButton->Tappable.OnTurnedOn.Remove(this, &FerrisWheel::Pause);
  if (speedSlider) speedSlider->OnValueChanged.Remove(this, &FerrisWheel::SetSpeed);
  ComponentContainer::OnDeactivate();
}

// In place of the container's own first frame.
void FerrisWheel::OnFirstFrame() {
  UpdatePitch();
  if (speedSlider) speed = speedSlider->GetSliderValue();
  UpdatePitch();
}

Shared<ComponentContainer::SerializableInternalCC> FerrisWheel::ConstructSerializableObject() {
  return MakeShared<WheelRecord>();
}

void FerrisWheel::Play(bool /*silently*/, bool /*remotely*/) {
  StartRide();
  LockButton(playButton, pauseButton);
}

void FerrisWheel::Pause(bool /*silently*/, bool /*remotely*/) {
  StopRide();
  LockButton(pauseButton, playButton);
}

/// The button switched on last stays on until the other is tapped.
void FerrisWheel::LockButton(Ref<EffectObject> locked, Ref<EffectObject> freed) {
  if (locked && locked->Tappable.TouchParser) locked->Tappable.TouchParser->TouchBusy = true;
  if (!freed) return;
  if (freed->Tappable.TouchParser) freed->Tappable.TouchParser->TouchBusy = false;
  // Only OnTurnedOn is listened to, so switching the partner off does not call Play or Pause
  // again.
  freed->Tappable.TurnOff();
}

void FerrisWheel::StartRide() {
  isActive = true;
  accelerationTimer = 0;
  UpdatePitch();
  SoundLoopOn.Play();
}

void FerrisWheel::StopRide() {
  isActive = false;
  Wobble();
  SoundLoopOn.Stop();
}

void FerrisWheel::Wobble() {
  wobbleTimer = 0;
  for (Ref<AmusementRideCar> basket : baskets)
    if (basket) basket->isActive = false;
}

void FerrisWheel::SetSpeed(float value) {
  speed = value;
  UpdatePitch();
}

void FerrisWheel::UpdatePitch() {
  const Ref<AudioParams> loop = SoundLoopOn.AudioParams;
  // Speed 0.5 gives pitch 1 and speed 1 gives pitch 2; below 0.25 the floor of 0.5 holds.
  if (loop && loop->Source) loop->Source->Pitch = std::max(kLowestPitch, 2 * speed);
}

void FerrisWheel::SetWheelFrameRotation(float zRotation) {
  if (wheelFrame) wheelFrame->transform()->SetRotation(FromEuler({0, 0, zRotation}));
}

void FerrisWheel::Tick() {
  const float dt = Time::Delta();
  if (wobbleTimer < 1) Swing(dt);
  if (isActive && wobbleTimer >= 1) Turn(dt);
}

void FerrisWheel::Swing(float dt) {
  // At speed 0.9 a stop runs the first 0.3 of the swing at 1.9 times the normal pace, in about
  // 0.16 seconds. The rest runs in plain seconds.
  const bool fastStart = wobbleTimer < kFastStopShare && speed > kFastStopSpeed;
  wobbleTimer += fastStart ? dt * (speed + 1) : dt;
  HangBaskets((speed < kSlowSwingSpeed ? -0.5f : -1.f) * wobbleCurve.Evaluate(wobbleTimer));
  if (wobbleTimer <= 1) return;
  wobbleTimer = 1;
  for (Ref<AmusementRideCar> basket : baskets)
    if (basket) basket->isActive = true;
}

void FerrisWheel::Turn(float dt) {
  // Speed counts twice, choosing the step and then scaling it. With the default values, 1 gives
  // 120 degrees a second, 0.6 gives 60 * 0.6 = 36 and 0.5 gives 20 * 0.5 = 10, before ramp and
  // creep. A speed equal to a threshold takes the slower step.
  rotationAngleStep = speed > fastSpeedThreshold      ? -fastAngleStep
                      : speed > defaultSpeedThreshold ? -defaultAngleStep
                                                      : -slowAngleStep;
  // A linear ramp: with accelerationTime 2 the factor is one half after a second. Zero or less
  // goes straight to full rate and avoids the division.
  if (accelerationTimer < 1)
    accelerationTimer = accelerationTime <= 0 ? 1 : std::min(1.f, accelerationTimer + dt / accelerationTime);
  if (wheelFrame) {
    const Ref<Node> frame = wheelFrame->transform();
    // The creep has the same sign as the step, so it adds to the turn and keeps a running wheel
    // moving even at speed 0.
    const float turn = rotationAngleStep * dt * speed * accelerationTimer - kCreep;
    frame->SetLocalRotation(frame->LocalRotation() * FromEuler({0, 0, turn}));
  }
  // Comes after the frame has turned, since the slots are read where the turn has carried them.
  HangBaskets(0);
}

/// Each basket hangs from its slot, moved along the slot's right by `sideways`.
void FerrisWheel::HangBaskets(float sideways) {
  for (int i = 0; i < baskets.Count() && i < basketSlots.Count(); ++i) {
    if (!baskets[i] || !basketSlots[i]) continue;
    const Ref<Node> slot = basketSlots[i];
    const Vec3 at = slot->Position() + slot->Rotation() * Vec3{1, 0, 0} * sideways;
    // Only the position in x and y is written, so a basket does not take on the slot's rotation
    // and stays upright.
    CSTransform::SetXAndY(baskets[i]->transform(), at.x, at.y);
  }
}

WheelRecord::Record WheelRecord::Clone(Record target) const {
  auto copy = GetObjAsType<WheelRecord>(target);
  copy->wheelFrameRotationZ = wheelFrameRotationZ;
  return SerializableBaseCC::Clone(copy);
}

void WheelRecord::Save() {
  const FerrisWheel& wheel = Live<FerrisWheel>();
  // Repeat wraps the angle at 360, so -30 is saved as 330. This record adds the angle alone, not
  // isActive or the timers.
  wheelFrameRotationZ = wheel.wheelFrame ? Repeat(wheel.wheelFrame->transform()->EulerAngles().z, 360) : 0;
  SerializableBaseCC::Save();
}

void WheelRecord::Load() {
  Live<FerrisWheel>().SetWheelFrameRotation(wheelFrameRotationZ);
  SerializableBaseCC::Load();
}
