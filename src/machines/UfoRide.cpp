/*
 * Turns an arm by a small angle each tick and carries a seat round with it. The buttons and the
 * slider come in through the events bound in OnActivate and change isActive,
 * lastPlayPauseToggleTime and speed; Tick works out the next step from these and the arm's present
 * angle. RotateRide moves the parts, both for Tick and for a loaded record. The angle is not
 * stored on the ride: GetCurrentAngle reads it back from wheelFrame.
 */
#include "machines/UfoRide.h"

#include "engine/particles/ParticleSystem.h"
#include "machines/CameraTrigger.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "rides/RideEasing.h"
#include "tappables/EffectObject.h"
#include "tappables/InputSlider.h"

using UfoRecord = UfoRide::SerializableUfoRide;

DESCRIBE(UfoRide, ComponentContainer, speed, accelerationDuration, wobbleDuration, basketSlot, wheelFrame, playButton,
         pauseButton, speedSlider, speedMappingCurve, speedMultiplier, couch, sticks, cameraTrigger, screenshotPosition,
         startSfx, stopSfx, loopSfx, audioParameters, beamParticles);
PERSIST(UfoRecord, ComponentContainer::SerializableBaseCC, SerializableUfoRide, rideRotationZ);

namespace {

constexpr float kPhotoHeight = 4.32f;  ///< The seat's height in the world where the photo is taken.
constexpr float kFastestAngle = 45;    ///< The arm runs fastest here, on its way down, and slowest opposite.
constexpr float kSlowGravity = 0.8f, kFastGravity = 1.2f;
constexpr float kSwingShare = 0.4f;  ///< Of the running rate, at the start of the swing-out.
constexpr float kLowPitch = 0.5f, kHighPitch = 1.2f;
constexpr int kBeamParticlesAtStop = 3;

void SetBusy(Ref<EffectObject> button, bool busy) {
  if (button && button->Tappable.TouchParser) button->Tappable.TouchParser->TouchBusy = busy;
}

}  // namespace

void UfoRide::OnActivate() {
  ComponentContainer::OnActivate();
  if (playButton) playButton->Tappable.OnTurnedOn.Add(this, &UfoRide::Play);
  if (pauseButton) pauseButton->Tappable.OnTurnedOn.Add(this, &UfoRide::Pause);
  if (speedSlider) speedSlider->OnValueChanged.Add(this, &UfoRide::SetSpeed);
}

void UfoRide::OnDeactivate() {
  if (playButton) playButton->Tappable.OnTurnedOn.Remove(this, &UfoRide::Play);
  if (pauseButton) pauseButton->Tappable.OnTurnedOn.Remove(this, &UfoRide::Pause);
  if (speedSlider) speedSlider->OnValueChanged.Remove(this, &UfoRide::SetSpeed);
  ComponentContainer::OnDeactivate();
}

// A ride that stands still when the fair is entered has no swing-out under way, however soon after the launch.
void UfoRide::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  if (speedSlider) SetSpeed(speedSlider->GetSliderValue());
  photoTaken = true;  // No photo after a load until the next ride.
  // Time::Now() can still be smaller than wobbleDuration here. At 0.3 s, with a last toggle at 0
  // and a wobble of 1 s, the toggle moves to -0.7, so Tick sees a full second gone and returns.
  if (!isActive) lastPlayPauseToggleTime = std::min(lastPlayPauseToggleTime, Time::Now() - wobbleDuration);
}

Shared<ComponentContainer::SerializableInternalCC> UfoRide::ConstructSerializableObject() {
  return MakeShared<UfoRecord>();
}

void UfoRide::Play(bool silently, bool /*remotely*/) {
  StartRide(silently);
  // The button of the present state is marked busy. The other is freed and turned off, so that its
  // next press can raise OnTurnedOn again.
  SetBusy(playButton, true);
  SetBusy(pauseButton, false);
  if (pauseButton) pauseButton->Tappable.TurnOff();
}

void UfoRide::Pause(bool silently, bool /*remotely*/) {
  StopRide(silently);
  SetBusy(pauseButton, true);
  SetBusy(playButton, false);
  if (playButton) playButton->Tappable.TurnOff();
}

void UfoRide::StartRide(bool silently) {
  isActive = true;
  photoTaken = false;
  lastPlayPauseToggleTime = Time::Now();
  if (!silently) AudioManager::Play(CreateAudioParamsForClip(startSfx));
  // Stop the old loop before its reference is replaced; afterwards StopRide could no longer reach
  // it.
  AudioManager::Stop(loopAudioParams);
  loopAudioParams = CreateAudioParamsForClip(loopSfx);
  AudioManager::Play(loopAudioParams);
  if (beamParticles) beamParticles->Play();
}

void UfoRide::StopRide(bool silently) {
  isActive = false;
  lastPlayPauseToggleTime = silently ? Time::Now() - wobbleDuration : Time::Now();  // A restored stop does not swing.
  if (!silently) AudioManager::Play(CreateAudioParamsForClip(stopSfx));
  AudioManager::Stop(loopAudioParams);
  loopAudioParams = {};
  if (!beamParticles) return;
  beamParticles->Stop();
  if (!silently) beamParticles->Emit(kBeamParticlesAtStop);
}

Ref<AudioParams> UfoRide::CreateAudioParamsForClip(Ref<SoundClip> clip) {
  // Work on a copy: the pitch is multiplied below, and on the shared settings that would add up
  // from ride to ride.
  AudioParameters sound = audioParameters;
  sound.Clip = clip;
  sound.Loop = clip && clip == loopSfx;
  if (sound.Loop) sound.Pitch *= GetLoopPitch();
  return clip ? AudioParams::CreateForEmitter(transform(), sound) : Ref<AudioParams>{};
}

// A curve value of 0 gives a pitch of 0.5, 0.5 gives 0.85 and 1 gives 1.2.
float UfoRide::GetLoopPitch() const { return Lerp(kLowPitch, kHighPitch, speedMappingCurve.Evaluate(speed)); }

// A loop that has lost its source, or never got one with the sound off, is left alone.
void UfoRide::SetSpeed(float value) {
  speed = value;
  if (loopAudioParams && loopAudioParams->Source) loopAudioParams->Source->Pitch = GetLoopPitch();
}

float UfoRide::Elastic(float progress) { return RideEasing::Elastic(std::clamp(progress, 0.f, 1.f)); }

float UfoRide::GetCurrentAngle() const { return wheelFrame ? wheelFrame->LocalEulerAngles().z : 0; }

// The cosine turns the distance from the fastest angle into a smooth share: at 45 degrees it is 1
// and the result 1.2, at 135 it is 0 and the result 1.0, at 225 it is -1 and the result 0.8.
float UfoRide::ComputeGravityModifier() const {
  const float fromFastest = DeltaAngle(kFastestAngle, GetCurrentAngle()) * kDegToRad;
  return Lerp(kSlowGravity, kFastGravity, std::cos(fromFastest) * 0.5f + 0.5f);
}

void UfoRide::Tick() {
  const float sinceToggle = Time::Now() - lastPlayPauseToggleTime;
  // StopRide and OnFirstFrame rely on this return when they date the toggle back by
  // wobbleDuration.
  if (!isActive && sinceToggle >= wobbleDuration) return;
  const float rate = speedMappingCurve.Evaluate(speed) * speedMultiplier;
  float factor = 0;
  if (isActive) {
    const float x = accelerationDuration > 0 ? std::clamp(sinceToggle / accelerationDuration, 0.f, 1.f) : 1;
    // Eases out: halfway through the acceleration x is 0.5 and the factor already 0.75. A duration
    // of zero or less gives full speed at once.
    factor = 1 - (1 - x) * (1 - x);
  } else {
    // With a curve value of 0.5 and a multiplier of 90 the running rate is 45 degrees a second, so
    // an Elastic value of 1 swings at 18, before the gravity modifier.
    factor = kSwingShare * Elastic(wobbleDuration > 0 ? sinceToggle / wobbleDuration : 1);
  }
  RotateRide(GetCurrentAngle() + Time::Delta() * rate * ComputeGravityModifier() * factor);
  // Checked after RotateRide, which has just moved the seat. The flag is set even without a
  // camera, so the height is not acted on again until StartRide clears it.
  if (couch && couch->Position().y > kPhotoHeight && !photoTaken) {
    if (cameraTrigger && screenshotPosition) cameraTrigger->TakePhotoAt(screenshotPosition->Position());
    photoTaken = true;
  }
}

void UfoRide::RotateRide(float targetAngle) {
  // The difference is taken once, before wheelFrame moves, and the same turn goes to the sticks,
  // which so keep their own offsets from the arm.
  const float turn = targetAngle - GetCurrentAngle();
  const auto turnAbout = [turn](Ref<Node> part) {
    if (part) part->SetLocalRotation(part->LocalRotation() * FromEuler({0, 0, turn}));
  };
  turnAbout(wheelFrame);
  for (const Ref<Node>& stick : sticks) turnAbout(stick);
  if (!couch || !basketSlot) return;
  // Read after the arm has turned, so the seat does not lag a step behind. The seat keeps its own
  // depth, and its rotation is not set here.
  const Vec3 slot = basketSlot->Position();
  couch->SetPosition({slot.x, slot.y, couch->Position().z});
}

UfoRecord::Record UfoRecord::Clone(Record target) const {
  auto copy = GetObjAsType<UfoRecord>(target);
  copy->rideRotationZ = rideRotationZ;
  return SerializableBaseCC::Clone(copy);
}

void UfoRecord::Save() {
  rideRotationZ = Live<UfoRide>().GetCurrentAngle();
  SerializableBaseCC::Save();
}

void UfoRecord::Load() {
  // Going through RotateRide brings the sticks and the seat along with the arm; setting the arm's
  // angle alone would leave them behind.
  Live<UfoRide>().RotateRide(rideRotationZ);
  SerializableBaseCC::Load();
}
