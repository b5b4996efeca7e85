/*
 * Gives fishing props their tap detection, particle effect and saved state, and leaves the
 * reaction to a tap to subclasses, through Tapped. Activation looks up the touch parser and hooks
 * pick and release, and the time between the two decides what a tap is. The nested record carries
 * the state between the live object and the save.
 */
#include "puzzles/FishingBehaviour.h"

#include "behaviours/FollowAnimationBehaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

DESCRIBE(FishingBehaviour, ComponentContainer, state, activeParticle, particleTransform, downSound, upSound,
         biteDelayRange);
// A new saved field belongs in this list and also in Clone, Save and Load below.
PERSIST(FishingBehaviour::SerializableFishingBehaviour, ComponentContainer::SerializableBaseCC,
        SerializableFishingBehaviour, state);

void FishingBehaviour::OnCreate() {
  AddParts(downSound, upSound);
  ComponentContainer::OnCreate();
}

void FishingBehaviour::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  touchParser = GetComponent<TouchInputParser>();
  followAnimation = GetComponent<FollowAnimationBehaviour>();
  // Without a touch parser the prop is still ticked but gets no taps.
  if (!touchParser) return;
  touchParser->OnPick.Add(this, &FishingBehaviour::OnPick);
  touchParser->OnRelease.Add(this, &FishingBehaviour::OnReleased);
}

void FishingBehaviour::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (!touchParser) return;
  touchParser->OnPick.Remove(this, &FishingBehaviour::OnPick);
  touchParser->OnRelease.Remove(this, &FishingBehaviour::OnReleased);
}

void FishingBehaviour::OnPick(const VTouch& /*touch*/, bool /*insideTouchArea*/) { holdTime = Time::Now(); }

void FishingBehaviour::OnReleased(const VTouch& /*touch*/, bool /*insideTouchArea*/) {
  // A release 0.1 seconds after the pick is a tap, one after 0.3 seconds is not. Where the touch
  // ends does not matter.
  if (Time::Now() - holdTime < kTapTime) Tapped();
}

void FishingBehaviour::SpawnParticle() {
  if (!activeParticle || !particleTransform) return;
  const Ref<Node> copy = VimoExtensions::SpawnUniqueAt(activeParticle->node(), particleTransform->Position());
  spawnedParticle = copy->GetComponentInChildren<ParticleSystem>();
  if (!spawnedParticle) return;
  spawnedParticle->transform()->SetParent(particleTransform);
  // Done after the reparenting, so that the holder already has the effect below it.
  if (auto holder = particleTransform->GetComponent<ComponentContainer>())
    holder->DepthSorting.CalculateBaseThickness();
  spawnedParticle->Play();
}

void FishingBehaviour::KillParticle() {
  // The reference stays set until the next SpawnParticle replaces it.
  if (spawnedParticle) spawnedParticle->Stop();
}

Shared<ComponentContainer::SerializableInternalCC> FishingBehaviour::ConstructSerializableObject() {
  return MakeShared<SerializableFishingBehaviour>();
}

Shared<ComponentContainer::SerializableInternalCC> FishingBehaviour::SerializableFishingBehaviour::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableFishingBehaviour>(target);
  copy->state = state;
  // The base gets this copy as its target, so each class level fills in its own fields of one and
  // the same record.
  return SerializableBaseCC::Clone(copy);
}

void FishingBehaviour::SerializableFishingBehaviour::Save() {
  state = Live<FishingBehaviour>().state;
  SerializableBaseCC::Save();
}

void FishingBehaviour::SerializableFishingBehaviour::Load() {
  Live<FishingBehaviour>().state = state;
  SerializableBaseCC::Load();
}
