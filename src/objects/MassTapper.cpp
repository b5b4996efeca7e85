/*
 * Times how long a held item's area covers each planter, and taps those covered for `TapTime`.
 * `OnHold` has to be called again as the item moves, since it decides which planters are tracked.
 * `DoTaps`, the routine that it starts on the owner, checks the tracked ones at short intervals
 * and does the tapping. Both work on `trackedTappables`, while `previouslyTappedTappables` keeps a
 * planter from being tapped twice in one hold. `OnRelease` stops the routine and empties both
 * lists.
 */
#include "objects/MassTapper.h"

#include "engine/particles/ParticleSystem.h"
#include "placement/TouchInputParser.h"
#include "puzzles/CropGrower.h"
#include "tappables/TappableObject.h"

DESCRIBE(MassTapper, KeloComponent, Enabled, TapTime, TapperArea, PreTapParticles, OnTapParticles);

namespace {

constexpr float kDigCheckInterval = 0.1f;

/// Plays the first effect of the pool that is free, if there is one.
Ref<ParticleSystem> PlayFreeEffect(const List<Ref<ParticleSystem>>& pool, const TappableObject& planter) {
  for (Ref<ParticleSystem> effect : pool) {
    if (effect->IsAlive()) continue;
    effect->node()->SetActive(true);
    effect->transform()->SetPosition(planter.MyTransform->Position());
    effect->Play();
    return effect;
  }
  return {};
}

}  // namespace

void MassTapper::OnCreate(Ref<ComponentContainer> container) {
  // `Enabled` must be set before this runs: a disabled part gets no owner, which `OnHold` needs to
  // start its routine.
  if (!Enabled) return;
  owner_ = container;
  KeloComponent::OnCreate(container);
}

bool MassTapper::IsOver(const TappableObject& tappable) const {
  return TapperArea->Touches(tappable.TouchParser->CBArea);
}

void MassTapper::OnHold() {
  if (!Enabled) return;
  if (!tapRoutine_.IsRunning()) tapRoutine_ = owner_->StartRoutine(DoTaps());
  for (Ref<CropGrower> grower : CropGrower::AllGrowers) {
    const Ref<TappableObject> planter = &grower->Tappable;
    if (!planter->IsEnabled() || previouslyTappedTappables.Contains(planter)) continue;
    const int index =
        trackedTappables.FindIndex([&](const TrackedTappable& entry) { return entry.Tappable == planter; });
    if (!IsOver(*planter)) {
      if (index < 0) continue;
      StopEffect(trackedTappables[index].PreTapParticles);
      trackedTappables.RemoveAt(index);
    } else if (index < 0 && trackedTappables.Count() < PreTapParticles.Count()) {
      // With three effects in the pool, a fourth planter waits until an entry is dropped or
      // tapped. The effect may still come back empty, as a stopped one stays alive until its last
      // particles fade; the planter is timed all the same.
      trackedTappables.Add({planter, Time::Now(), PlayFreeEffect(PreTapParticles, *planter)});
    }
  }
}

Routine MassTapper::DoTaps() {
  while (true) {
    for (int i = trackedTappables.Count(); i-- > 0;) {
      // A copy, because the entry is still used after its removal from the list. Counting down
      // keeps that removal from skipping a neighbour.
      const TrackedTappable entry = trackedTappables[i];
      if (!IsOver(*entry.Tappable)) {
        // Emptying the field keeps the effect from being stopped again on the next check or by
        // `OnHold`, which drops the entry.
        StopEffect(std::exchange(trackedTappables[i].PreTapParticles, nullptr));
      } else if (Time::Now() - entry.TimeHoldStart >= TapTime) {
        trackedTappables.RemoveAt(i);
        previouslyTappedTappables.Add(entry.Tappable);
        entry.Tappable->SwitchState();
        StopEffect(entry.PreTapParticles);
        PlayFreeEffect(OnTapParticles, *entry.Tappable);
      }
    }
    // A tap can come late by about this interval: with a `TapTime` of 1, some 1 to 1.1 seconds
    // after tracking began.
    co_await Seconds(kDigCheckInterval);
  }
}

/// The effects are children of the item, and must stay behind when it moves.
void MassTapper::LateTick() {
  for (const TrackedTappable& entry : trackedTappables) {
    if (entry.PreTapParticles) entry.PreTapParticles->transform()->SetPosition(entry.Tappable->MyTransform->Position());
  }
}

void MassTapper::OnRelease() {
  std::exchange(tapRoutine_, nullptr).Stop();
  for (const TrackedTappable& entry : trackedTappables) StopEffect(entry.PreTapParticles);
  trackedTappables.Clear();
  previouslyTappedTappables.Clear();
}

void MassTapper::StopEffect(Ref<ParticleSystem> effect) {
  if (!effect) return;
  effect->Stop();
  owner_->StartCountedRoutine(PutEffectAway(effect));
}

Routine MassTapper::PutEffectAway(Ref<ParticleSystem> effect) {
  // Particles already in the air are left to finish before the node is switched off.
  while (effect->IsAlive()) {
    if (effect->IsEmitting()) co_return;  // It is in use again.
    co_await NextFrame();
  }
  effect->transform()->SetPosition(MyTransform->Position());
  effect->node()->SetActive(false);
}
