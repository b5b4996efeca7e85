/*
 * Runs a ride as a state machine driven by Tick. Play starts the climb; at the top the sky is
 * recoloured, a photo is taken and the seat falls; it crashes at the bottom, climbs back to its
 * default height and bounces there before the state returns to None. The states share delay and
 * delayCounter for their opening pauses, and speed for the motion, so each change of state has to
 * leave these as the next one expects them. One looping sound is held at a time, in
 * loopAudioParams. The record keeps the state and the seat's height.
 */
#include "machines/CometCrater.h"

#include "behaviours/ShakeBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"
#include "machines/CameraTrigger.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"
#include "presentation/sky/Sun.h"
#include "presentation/sound/AudioManager.h"
#include "rides/RideEasing.h"
#include "tappables/EffectObject.h"

using CraterRecord = CometCrater::SerializableCometCrater;
using State = CometCrater::CometCraterState;

DESCRIBE_ENUM(CometCrater::CometCraterState, None, MovingUp, MovingDown, MovingBackUp, Finished);
DESCRIBE(CometCrater, ComponentContainer, state, couch, cameraTrigger, screenshotPosition, glowGradient,
         defaultPosition, topPosition, bottomPosition, topGradientPos, bottomGradientPos, playButton, delay,
         moveUpAcceleration, moveUpMaxSpeed, fallAcceleration, jaggednessFrequency, rocksParticles, introSfx, upLoopSfx,
         downLoopSfx, crashSfx, outtroSfx, skyMeshFilter, sun);
PERSIST(CraterRecord, ComponentContainer::SerializableBaseCC, SerializableCometCrater, state, couchPosY);

namespace {

constexpr float kQuietFrom = 9, kQuietAt = 20;  ///< Seat heights over which the climb's loop fades out.
constexpr float kSlowJolt = 0.5f;
constexpr float kJoltDegrees = 0.2f;
constexpr float kGlowShare = 0.6f;  ///< Of the glow's range, reached as the seat rises out of the crater.
constexpr float kTopPause = 0.5f, kCrashPause = 0.3f, kBouncePause = 0.8f;
constexpr Vec2 kCrashShake{0.25f, 0.85f};
constexpr float kCrashShakeTime = 0.6f, kCrashShakeInterval = 0.07f;

}  // namespace

void CometCrater::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  // Fills an empty sun from the same hierarchy, inactive nodes included; one that is already
  // assigned is kept.
  if (!sun) sun = transform()->Root()->GetComponentInChildren<Sun>(Search::IncludeInactive);
}

void CometCrater::OnActivate() {
  ComponentContainer::OnActivate();
  if (playButton) playButton->Tappable.OnTurnedOn.Add(this, &CometCrater::Play);
}

void CometCrater::OnDeactivate() {
  if (playButton) playButton->Tappable.OnTurnedOn.Remove(this, &CometCrater::Play);
  ComponentContainer::OnDeactivate();
}

Shared<ComponentContainer::SerializableInternalCC> CometCrater::ConstructSerializableObject() {
  return MakeShared<CraterRecord>();
}

float CometCrater::Elastic(float progress) { return RideEasing::Elastic(std::clamp(progress, 0.f, 1.f)); }

// Runs from 0 at p = 0 to 1 at p = 1 but overshoots between them: at 0.5 it is about 1.53. Callers
// therefore need an unclamped blend to keep the overshoot.
float CometCrater::BackOut(float p) {
  return 7.25f * p - 8.5f * p * p - 2.4f * p * p * p + 6 * p * p * p * p - 1.35f * p * p * p * p * p;
}

float CometCrater::CouchY() const { return couch ? couch->LocalPosition().y : 0; }

void CometCrater::SetCouchY(float y) { CSTransform::SetLocalY(couch, y); }

void CometCrater::SetGlowY(float y) { CSTransform::SetLocalY(glowGradient, y); }

// Marks the button's touch parser as busy from the start of a ride until the crash.
void CometCrater::FreeButton(bool free) {
  if (playButton && playButton->Tappable.TouchParser) playButton->Tappable.TouchParser->TouchBusy = !free;
}

void CometCrater::Sound(const AudioParameters& sound) {
  if (const Ref<AudioParams> request = AudioParams::CreateForEmitter(transform(), sound)) AudioManager::Play(request);
}

void CometCrater::Loop(const AudioParameters& sound) {
  // The old loop has to stop before its handle is replaced, as nothing else here could reach it
  // afterwards.
  AudioManager::Stop(loopAudioParams);
  loopAudioParams = AudioParams::CreateForEmitter(transform(), sound);
  if (loopAudioParams) AudioManager::Play(loopAudioParams);
}

void CometCrater::Play(bool /*silently*/, bool /*remotely*/) {
  // A ride under way ignores further presses, which would otherwise restart the climb from
  // wherever the seat is.
  if (state != State::None) return;
  FreeButton(false);
  state = State::MovingUp;
  const Ref<ShakeBehaviour> shake = couch ? couch->GetComponent<ShakeBehaviour>() : Ref<ShakeBehaviour>{};
  if (shake) {
    // The pause before the climb is matched to the shake, so the seat sets off as the shaking
    // ends. Without a shake the delay keeps its value.
    delay = shake->GetDuration();
    shake->ShakeForDuration();
  }
  Sound(introSfx);
}

void CometCrater::Tick() {
  switch (state) {
    case State::MovingUp:
    case State::MovingBackUp: MoveUp(); break;
    case State::MovingDown: MoveDown(); break;
    case State::Finished: Finished(); break;
    case State::None: break;
  }
}

void CometCrater::MoveUp() {
  const float dt = Time::Delta();
  if (delayCounter < delay) {
    delayCounter += dt;
    // True only in the tick in which the counter crosses the delay, so the loop starts once per
    // pause.
    if (delayCounter >= delay) Loop(upLoopSfx);
    if (state == State::MovingBackUp) {
      // The glow springs up to about 0.6 of its range by the end of the pause, the share at which
      // the climb's own formula takes over.
      SetGlowY(LerpUnclamped(bottomGradientPos, topGradientPos, kGlowShare * BackOut(delayCounter / delay)));
    }
    return;
  }
  UpdateSoundLoopVolume();
  // The climb goes in jolts of one period, tilting to alternate sides. With a period of 1 and a
  // time of 3.5, j is 0.5, k is 0.5 + 0.5 * 0.25 = 0.625, and the seat tilts by the full 0.2
  // degrees to the positive side.
  const float period = jaggednessFrequency > 0 ? jaggednessFrequency : 1;
  const float now = Time::Now();
  const float j = std::fmod(now, period) / period;
  const float k = Lerp(kSlowJolt, 1, j * j);
  const float side = std::fmod(now, 2 * period) < period ? -1.f : 1.f;
  if (couch) CSTransform::SetLocalEulerAngleZ(couch, side * std::sin(kPi * j) * kJoltDegrees);
  speed = std::clamp(speed + k * moveUpAcceleration * dt, -moveUpMaxSpeed, moveUpMaxSpeed);
  SetCouchY(CouchY() + k * speed * dt);

  if (state == State::MovingUp) {
    if (CouchY() < topPosition) return;
    Loop(downLoopSfx);
    state = State::MovingDown;
    // The sky is recoloured before the photo is asked for, so the new colours are already set when
    // its routine starts.
    UpdateSkyMeshColors();
    if (cameraTrigger && screenshotPosition) cameraTrigger->TakePhotoAt(screenshotPosition->Position());
    delay = kTopPause;  // The counter runs on from the climb's pause, so this one is usually over already.
    return;
  }
  const float r = InverseLerp(bottomPosition, defaultPosition, CouchY());
  // The glow sinks as the seat rises: its share is 0.6 at the bottom, 0.45 halfway and 0 at the
  // default height.
  SetGlowY(Lerp(bottomGradientPos, topGradientPos, (1 - r * r) * kGlowShare));
  if (CouchY() < defaultPosition) return;
  AudioManager::Stop(loopAudioParams);
  Sound(outtroSfx);
  delayCounter = 0;
  if (playButton) playButton->Tappable.TurnOff();
  state = State::Finished;
  delay = kBouncePause;
  // Turns the speed into the distance of one frame, which Finished uses as the size of its bounce:
  // 3 units a second at 0.02 seconds a frame gives 0.06 units.
  speed *= dt;
}

void CometCrater::MoveDown() {
  const float dt = Time::Delta();
  if (delayCounter < delay) {
    delayCounter += dt;
    if (delayCounter >= delay) Loop(downLoopSfx);
    return;
  }
  speed += fallAcceleration * dt;
  // Speed counts downwards here, so what is left from the climb becomes the fall's starting speed.
  SetCouchY(CouchY() - speed * dt);
  // bottomPosition is a local height and has to be converted, because the seat is compared by its
  // world position here.
  const float floor = transform()->TransformPoint({0, bottomPosition, 0}).y;
  if (!couch || couch->Position().y > floor) return;
  Loop(upLoopSfx);
  Sound(crashSfx);
  if (rocksParticles) rocksParticles->Play();
  if (const Ref<ScrollingBackground> view = ScrollingBackground::GetInstance())
    view->CamShakeCubicDecrease(kCrashShake, kCrashShakeTime, kCrashShakeInterval);
  delayCounter = 0;
  // The climb back starts from rest; the fall's speed would otherwise carry over into it as upward
  // speed.
  speed = 0;
  state = State::MovingBackUp;
  FreeButton(true);
  delay = kCrashPause;
}

void CometCrater::Finished() {
  if (delayCounter < delay) {
    SetCouchY(defaultPosition + Elastic(delayCounter / delay) * speed);
    delayCounter += Time::Delta();
    return;
  }
  delayCounter = 0;
  speed = 0;
  // The button was freed at the crash and may have been pressed during the bounce, when Play
  // ignores it, so it is turned off once more before the next ride.
  if (playButton) playButton->Tappable.TurnOff();
  state = State::None;
}

// A loop without a source, with the sound off or taken over, is left alone.
void CometCrater::UpdateSoundLoopVolume() {
  // The volume falls slowly at first and then faster: at height 14.5, halfway through the range,
  // it is still 0.75.
  const float q = InverseLerp(kQuietFrom, kQuietAt, CouchY());
  if (loopAudioParams && loopAudioParams->Source) loopAudioParams->Source->SetVolume(1 - q * q);
}

// Where no sun stands over the crater, the sky takes the colours that a sun has of itself.
void CometCrater::UpdateSkyMeshColors() {
  const Ref<Mesh> mesh = skyMeshFilter ? skyMeshFilter->OwnMesh() : Ref<Mesh>{};
  if (!mesh) return;
  const Ref<Sun> sky = sun ? sun : Sun::GetInstance();
  const bool day = Sun::IsDay();
  const Color low = sky ? (day ? sky->SkyColorDay : sky->SkyColorNight)
                        : Color(day ? Sun::DefaultSkyColorDay : Sun::DefaultSkyColorNight);
  const Color high = sky ? (day ? sky->SkyColorDay2 : sky->SkyColorNight2)
                         : Color(day ? Sun::DefaultSkyColorDay2 : Sun::DefaultSkyColorNight2);
  List<Color32> colors;
  // Adds one colour per vertex in vertex order, the low colour below the mesh's own zero height
  // and the high one from there up.
  for (const Vec3& vertex : mesh->Vertices()) colors.Add(vertex.y < 0 ? Color32(low) : Color32(high));
  mesh->SetColors(std::move(colors));
}

CraterRecord::Record CraterRecord::Clone(Record target) const {
  auto copy = GetObjAsType<CraterRecord>(target);
  copy->state = state;
  copy->couchPosY = couchPosY;
  return SerializableBaseCC::Clone(copy);
}

void CraterRecord::Save() {
  const CometCrater& crater = Live<CometCrater>();
  state = static_cast<int>(crater.state);
  // A crater without a seat stores height 0.
  couchPosY = crater.couch ? crater.couch->LocalPosition().y : 0;
  SerializableBaseCC::Save();
}

void CraterRecord::Load() {
  CometCrater& crater = Live<CometCrater>();
  // A stored number outside 0 to 4 is pulled to the nearest end before it becomes a state. Speed
  // and pause counters are not in the record, so a ride loaded midway goes on with the values the
  // crater holds.
  crater.state = static_cast<CometCrater::CometCraterState>(std::clamp(state, 0, 4));
  CSTransform::SetLocalY(crater.couch, couchPosY);
  SerializableBaseCC::Load();
}
