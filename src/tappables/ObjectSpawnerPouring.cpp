/*
 * Pours items from a held spawner into the containers that its detection area touches. After a
 * short hold, OnTouching updates the list of containers in each frame and starts a pour routine
 * for what it finds. TiltThenPour serves one container per tilt, while PourEnMasse serves the
 * whole list in rounds. OnTouching cuts a pour short when the list or the stock runs out, and
 * OnRelease ends it and tilts back.
 */
#include "characters/Hand.h"
#include "engine/animation/AnimationStateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "tappables/ObjectSpawner.h"

constexpr float kHoldBeforePouring = 0.1f;
constexpr float kMassPourInterval = 0.1f;
constexpr float kUntiltTime = 0.3f;
constexpr const char* kPourShakeParameter = "Shake";

void ObjectSpawner::OnTouching() {
  if (!Enabled || !Owner->Drag.Enabled) return;
  if (!heldSince_) heldSince_ = Time::Now();
  if (Time::Now() - *heldSince_ < kHoldBeforePouring || !ContainerDetectionArea) return;
  const bool mirrored = ContainerDetectionAreaMirrored && Owner->ScaleComponent.Mirrored;
  if (!IsEmpty()) TrackContainers(mirrored ? ContainerDetectionAreaMirrored : ContainerDetectionArea);
  // An empty spawner no longer updates its list, so its emptiness has to end the pour by itself.
  if (pourRoutine_ && (IsEmpty() || currentContainers_.Empty())) {
    Stop(pourRoutine_);
    ResetAngle();
  }
}

void ObjectSpawner::OnRelease() {
  if (!Enabled) return;
  heldSince_.reset();
  ResetAngle();
  Stop(pourRoutine_);
  currentContainers_.Clear();
}

void ObjectSpawner::TrackContainers(Ref<CollisionArea> area) {
  // Containers that are gone, out of reach or full go first. If one is left, a tilting spawner
  // keeps to it and looks for no other.
  currentContainers_.RemoveIf([&](const TrackedContainer& tracked) {
    const Ref<Container> container = tracked.container;
    return !container || !area->Touches(container->ContainerArea) || !HasRoomForAnySpawnable(container);
  });
  if (!currentContainers_.Empty() && !FillAllContainersInArea) return;
  for (Ref<Container> container : Container::AllContainers) {
    if (std::ranges::count(currentContainers_, container, &TrackedContainer::container) > 0) continue;
    if (!area->Touches(container->ContainerArea) || !CanPourIntoContainer(container)) continue;
    currentContainers_.Add({container, Time::Now()});
    // The running mass pour reads the list in each round and finds the new container there, so it
    // isn't restarted.
    if (FillAllContainersInArea && pourRoutine_.IsRunning()) continue;
    Stop(pourRoutine_);
    pourRoutine_ = Owner->StartCountedRoutine(FillAllContainersInArea ? PourEnMasse() : TiltThenPour(container));
  }
}

Ref<Item> ObjectSpawner::NextSpawnable() const {
  if (UseInstances) return SpawnObjectInstances.Empty() ? nullptr : SpawnObjectInstances.First().As<Item>();
  if (SpawnObjectTemplateReferences.Empty()) return {};
  return SpawnObjectTemplateReferences.First().GetTemplate()->GetComponent<Item>();
}

bool ObjectSpawner::HasRoomForAnySpawnable(Ref<Container> container) const {
  auto fits = [&](Ref<Item> item) { return item && container->HasRoomFor(item, true); };
  if (UseInstances) {
    return std::ranges::any_of(SpawnObjectInstances, [&](Ref<ComponentContainer> one) { return fits(one.As<Item>()); });
  }
  return std::ranges::any_of(SpawnObjectTemplateReferences, [&](const KeloTemplateReference& reference) {
    return fits(reference.GetTemplate()->GetComponent<Item>());
  });
}

bool ObjectSpawner::CanPourIntoContainer(Ref<Container> container) const {
  const Ref<Item> item = NextSpawnable();
  if (!item || !container->IsEnabled() || !container->HasRoomFor(item)) return false;
  if (OnlyFillGrowers && !container->IsPartOfGrower()) return false;
  // An inedible item is kept out of a container whose owner is itself edible.
  const Ref<Item> vessel = container->Owner.As<Item>();
  return item->Trashable.Edible || !(vessel && vessel->Trashable.Edible);
}

void ObjectSpawner::PourInto(Ref<Container> container) {
  const Ref<Item> item = DoInstantiation();
  if (!item) return;
  item->FallOnStart = false;
  item->DepthSorting.AttachToParentDepthSorter(container->transform());
}

Routine ObjectSpawner::TiltThenPour(Ref<Container> container) {
  const bool flipped = Owner->GetComponentInParent<Hand>() && Owner->scaleTransform->LocalScale().x < 0;
  Tilt(flipped ? -TILT_ANGLE : TILT_ANGLE, POUR_TIME, true);
  // Waits as long as the tilt takes. The container may be destroyed meanwhile, so it is checked in
  // each frame and once more before pouring.
  for (float t = 0; t < POUR_TIME && container; t += Time::Delta()) co_await NextFrame();
  if (container && !IsEmpty()) {
    PourInto(container);
  } else if (container) {
    if (EmptySpawnParticles) EmptySpawnParticles->Play();
    if (PlayRandomClip* sound = EmptySpawnAudio.Find()) sound->Play();
  }
  // Forgetting the container lets OnTouching find it again, so a spawner that is held on tilts
  // once for each item.
  currentContainers_.Clear();
  pourRoutine_ = nullptr;
  ResetAngle();
}

Routine ObjectSpawner::PourEnMasse() {
  while (!currentContainers_.Empty() && NextSpawnable()) {
    if (shakeAnimator_) shakeAnimator_->SetBool(kPourShakeParameter, true);
    for (int i = 0; i < currentContainers_.Count() && NextSpawnable(); ++i) {
      // Taken by copy, because the entry is removed before the container is used.
      const auto [container, timeTracked] = currentContainers_[i];
      if (!container || Time::Now() - timeTracked < POUR_TIME || !container->HasRoomFor(NextSpawnable(), true))
        continue;
      if (!IsEmpty()) {
        // Once OnTouching tracks it anew, the container waits another POUR_TIME: one tracked at
        // 2.0 s gets its item no sooner than 2.4 s. Stepping i back keeps the entry that slides
        // into its place from being skipped.
        currentContainers_.RemoveAt(i--);
        PourInto(container);
      } else if (EmptySpawnParticles) {
        EmptySpawnParticles->Play();
      }
    }
    co_await Seconds{kMassPourInterval};
  }
}

void ObjectSpawner::ResetAngle() {
  if (shakeAnimator_) shakeAnimator_->SetBool(kPourShakeParameter, false);
  Tilt(resetAngle_, kUntiltTime, false);
}

void ObjectSpawner::Tilt(float angle, float seconds, bool inWorld) {
  // Only one tilt may run, or two would pull at the same angle.
  Stop(tiltRoutine_);
  tiltRoutine_ = Owner->StartCountedRoutine(Owner->LerpAngle(angle, seconds, inWorld, true));
}

void ObjectSpawner::Stop(Routine& routine) { Owner->StopCountedRoutine(std::exchange(routine, nullptr)); }
