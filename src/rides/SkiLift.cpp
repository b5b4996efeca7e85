/*
 * Drives gondolas round a closed loop of waypoints. ManagedTick, for which the lift registers with
 * BehaviourUpdater, moves each gondola straight towards the waypoint in its CurrentSection and, on
 * arrival, advances that index and hangs the gondola under the next waypoint. The buttons' events
 * set isRunning, which gates the movement, and start or stop the wheels. The save record adds the
 * indexes to the base record, matched to the gondolas by their order.
 */
#include "rides/SkiLift.h"

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "presentation/sound/AudioManager.h"
#include "tappables/EffectObject.h"

DESCRIBE(SkiLift::Gondola, void, CC, CurrentSection);
DESCRIBE(SkiLift, ComponentContainer, liftSections, gondolas, liftSpeed, toggleButtons, liftWheelAnimators,
         PassPillarSound, isRunning);
PERSIST(SkiLift::SerializableSkiLift, ComponentContainer::SerializableBaseCC, SerializableSkiLift, gondolasIndexes);

namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void SkiLift::OnCreate() {
  AddParts(PassPillarSound);
  ComponentContainer::OnCreate();
}

void SkiLift::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  for (Ref<EffectObject> button : toggleButtons) {
    button->Tappable.OnTurnedOn.Add(this, &SkiLift::TurnOn);
    button->Tappable.OnTurnedOff.Add(this, &SkiLift::TurnOff);
  }
  for (Ref<MeshAnimator> wheel : liftWheelAnimators) {
    wheel->SetAnimation(wheel->AnimationAsset);
    if (isRunning) wheel->PlayReversed(1);
  }
}

void SkiLift::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  for (Ref<EffectObject> button : toggleButtons) {
    if (!button) continue;
    button->Tappable.OnTurnedOn.Remove(this, &SkiLift::TurnOn);
    button->Tappable.OnTurnedOff.Remove(this, &SkiLift::TurnOff);
  }
}

void SkiLift::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  for (Ref<MeshAnimator> wheel : liftWheelAnimators) {
    wheel->SetAnimation(wheel->AnimationAsset);
    // OnActivate may have set the wheels turning before a silent TurnOff cleared isRunning without
    // touching them, so they are stopped here.
    if (!isRunning) wheel->Stop();
  }
}

// Starts the wheels on a silent switch too, unlike TurnOff.
void SkiLift::TurnOn(bool /*silently*/, bool /*remotely*/) {
  isRunning = true;
  for (Ref<MeshAnimator> wheel : liftWheelAnimators) wheel->PlayReversed(1);
}

/// A restored stop leaves the wheels to the first frame.
void SkiLift::TurnOff(bool silently, bool /*remotely*/) {
  isRunning = false;
  if (silently) return;
  for (Ref<MeshAnimator> wheel : liftWheelAnimators) wheel->Stop();
}

void SkiLift::ManagedTick() {
  if (!isRunning || liftSections.Empty()) return;
  const float dt = Time::Delta();
  for (Gondola& gondola : gondolas) {
    if (!gondola.CC) continue;
    const Ref<Node> car = gondola.CC->transform();
    // Arrival is judged in x and y, so the depth of a waypoint does not matter.
    if (Distance(XY(car->Position()), XY(liftSections[gondola.CurrentSection]->Position())) < kArrivalDistance) {
      // The last index wraps to 0, which closes the loop.
      gondola.CurrentSection = (gondola.CurrentSection + 1) % liftSections.Count();
      const Ref<Node> next = liftSections[gondola.CurrentSection];
      // The index has already advanced, so the sound for section 12 plays as the gondola leaves
      // 11, from the node of 12.
      if (std::ranges::find(kPillarSections, gondola.CurrentSection) != std::end(kPillarSections)) {
        PlayPillarSound(next);
      }
      gondola.CC->DepthSorting.AttachToParentDepthSorter(next, false, -1);
    }
    const Vec2 from = XY(car->Position()), to = XY(liftSections[gondola.CurrentSection]->Position());
    const Vec2 step = Normalized(to - from) * liftSpeed * dt;
    // A step longer than the way left is cut to the waypoint: at speed 5 a frame of 0.1 seconds
    // allows 0.5, but a gap of 0.3 moves 0.3. The next tick then counts it as arrived.
    const Vec2 place = Length(step) > Distance(from, to) ? to : from + step;
    CSTransform::SetXAndY(car, place.x, place.y);
  }
}

void SkiLift::PlayPillarSound(Ref<Node> section) {
  AudioParameters parameters = PassPillarSound.Parameters;
  // With no clips listed, the clip already in the parameters stays.
  if (!PassPillarSound.AudioClips.Empty()) {
    parameters.Clip = PassPillarSound.AudioClips[Random::Int(0, PassPillarSound.AudioClips.Count())];
  }
  if (auto request = AudioParams::CreateForEmitter(section, parameters)) AudioManager::Play(request);
}

Shared<ComponentContainer::SerializableInternalCC> SkiLift::ConstructSerializableObject() {
  return MakeShared<SerializableSkiLift>();
}

Shared<ComponentContainer::SerializableInternalCC> SkiLift::SerializableSkiLift::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableSkiLift>(target);
  copy->gondolasIndexes = gondolasIndexes;
  return SerializableBaseCC::Clone(copy);
}

void SkiLift::SerializableSkiLift::Save() {
  // Cleared first, as a second save of the same record would otherwise append to the old indexes.
  gondolasIndexes.Clear();
  for (const Gondola& gondola : Live<SkiLift>().gondolas) gondolasIndexes.Add(gondola.CurrentSection);
  SerializableBaseCC::Save();
}

/// A record that lacks a gondola, or names a waypoint the lift no longer has, leaves that gondola as it is authored.
void SkiLift::SerializableSkiLift::Load() {
  auto& lift = Live<SkiLift>();
  for (int i = 0; i < lift.gondolas.Count() && i < gondolasIndexes.Count(); ++i) {
    const int section = gondolasIndexes[i];
    if (section >= 0 && section < lift.liftSections.Count()) lift.gondolas[i].CurrentSection = section;
  }
  SerializableBaseCC::Load();
}
