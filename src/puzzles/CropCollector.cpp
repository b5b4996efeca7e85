/*
 * Marks ripe crops while the harvester is held or moved, and plucks those that stay marked for
 * CollectTime. Touch events add to and take from trackedCrops_, the late tick keeps each marker on
 * its crop, and the _Collect routine works through the list from the front. A particle system
 * counts as taken while it plays, so an entry and its marker must go together, through Unmark.
 * Letting go drops every mark.
 */
#include "puzzles/CropCollector.h"

#include "engine/particles/ParticleSystem.h"
#include "frame/BehaviourUpdater.h"
#include "objects/Container.h"
#include "puzzles/CropGrower.h"

DESCRIBE(CropCollector, ComponentContainer, JustCollectThePlant, CollectTime, ownerTouchParser, CollectArea,
         CollectContainer, PreCollectParticles, OnCollectParticles);

// Whatever is started or added here has its counterpart in OnDeactivate. The late tick and the
// routine start even with no touch parser, but then no touch arrives to mark a crop.
void CropCollector::OnActivate() {
  BehaviourUpdater::LateTickBehaviours.Add(this);
  collectRoutine_ = StartRoutine(_Collect());
  if (!ownerTouchParser) return Log::Error("{} is missing its owner's touch parser!", NodeName());
  ownerTouchParser->OnHold.Add(this, &CropCollector::OnHoldTouch);
  ownerTouchParser->OnMove.Add(this, &CropCollector::OnHoldTouch);
  ownerTouchParser->OnRelease.Add(this, &CropCollector::OnReleaseTouch);
  ownerTouchParser->OnForceRelease.Add(this, &CropCollector::OnReleaseTouch);
}

void CropCollector::OnDeactivate() {
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  collectRoutine_.Stop();
  if (!ownerTouchParser) return;
  ownerTouchParser->OnHold.Remove(this, &CropCollector::OnHoldTouch);
  ownerTouchParser->OnMove.Remove(this, &CropCollector::OnHoldTouch);
  ownerTouchParser->OnRelease.Remove(this, &CropCollector::OnReleaseTouch);
  ownerTouchParser->OnForceRelease.Remove(this, &CropCollector::OnReleaseTouch);
}

bool CropCollector::HasRoom(bool forceNoShake) const {
  return JustCollectThePlant || CollectContainer->HasRoomFor({}, forceNoShake);
}

void CropCollector::OnHold() {
  if (trackedCrops_.Count() == PreCollectParticles.Count()) return;
  const bool hasRoom = HasRoom(true);
  for (Ref<CropGrower> crop : CropGrower::AllGrowers) {
    const int index = trackedCrops_.FindIndex([&](const TrackedCrop& tracked) { return tracked.Crop == crop; });
    // One produce spot inside the area is enough to put the crop in reach.
    const bool isInReach = std::ranges::any_of(
        crop->ProduceTransforms, [&](auto spot) { return CollectArea->Contains(spot->transform()->Position()); });
    if (!isInReach || !crop->IsFullyGrown()) {
      if (index >= 0) Unmark(index);
    } else if (index < 0 && hasRoom) {
      // The time runs from this mark, and starts afresh if the crop was unmarked in between. When
      // no marker is free the crop stays unmarked until a later hold.
      if (auto marker = GetParticlesForGrower(PreCollectParticles)) trackedCrops_.Add({crop, Time::Now(), marker});
    }
  }
}

void CropCollector::OnRelease() {
  while (!trackedCrops_.Empty()) Unmark(0);
}

void CropCollector::ManagedLateTick() {
  for (const TrackedCrop& tracked : trackedCrops_)
    tracked.PreCollectParticles->transform()->SetPosition(tracked.Crop->transform()->Position());
}

void CropCollector::Unmark(int index) {
  // Copied out first, since RemoveAt drops the entry that holds it.
  const Ref<ParticleSystem> marker = trackedCrops_[index].PreCollectParticles;
  trackedCrops_.RemoveAt(index);
  RemoveParticlesFromGrower(marker);
}

Ref<ParticleSystem> CropCollector::GetParticlesForGrower(const List<Ref<ParticleSystem>>& pool) {
  for (Ref<ParticleSystem> effect : pool) {
    if (!effect || effect->IsPlaying()) continue;
    effect->node()->SetActive(true);
    effect->Play();
    return effect;
  }
  return {};
}

/// It fades out where it is, unless the harvester is put away: then it goes at once.
void CropCollector::RemoveParticlesFromGrower(Ref<ParticleSystem> effect) {
  if (!effect) return;
  effect->Stop();
  if (node()->IsActiveInHierarchy()) {
    StartCountedRoutine(_StopAfterParticleEmission(effect));
  } else {
    InactivateParticles(effect);
  }
}

Routine CropCollector::_StopAfterParticleEmission(Ref<ParticleSystem> effect) {
  while (effect && effect->ParticleCount() > 0 && !effect->IsEmitting()) co_await NextFrame();
  if (!effect || effect->IsEmitting()) co_return;  // It is in use again.
  InactivateParticles(effect);
}

void CropCollector::InactivateParticles(Ref<ParticleSystem> effect) const {
  effect->transform()->SetPosition(transform()->Position());
  effect->node()->SetActive(false);
}

Routine CropCollector::_Collect() {
  while (true) {
    // The longest marked comes first.
    while (!trackedCrops_.Empty() && Time::Now() - trackedCrops_[0].TimeHoldStart >= CollectTime) {
      // Room is asked for again before each pluck, since the crop before may have filled the
      // container. A crop that finds no room loses its mark without being plucked.
      if (HasRoom(false)) {
        Pluck(*trackedCrops_[0].Crop);
        if (auto effect = GetParticlesForGrower(OnCollectParticles)) {
          effect->transform()->SetPosition(trackedCrops_[0].Crop->transform()->Position());
        }
      }
      Unmark(0);
    }
    // With a CollectTime of 1, a crop is plucked up to about 0.1 seconds after its time is up.
    co_await Seconds(0.1f);
  }
}

void CropCollector::Pluck(const CropGrower& crop) const {
  for (auto spot : crop.ProduceTransforms) {
    // A spot already plucked has no produce under it and is passed over.
    Ref<PlaysetObject> produce = spot->GetComponentInChildren<PlaysetObject>();
    if (!produce) continue;
    // Leaving the spot is what CropGrower::OnPluck listens for: it shows hidden produce and clears
    // the crop after the last piece.
    produce->DepthSorting.DetachFromParentDepthSorter();
    produce->OnFirstTouch.OnTouch();
    if (JustCollectThePlant) {
      produce->BoxCastDown();
    } else {
      produce->DepthSorting.AttachToParentDepthSorter(CollectContainer->transform());
    }
  }
}
