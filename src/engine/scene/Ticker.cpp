/*
 * Keeps lists of behaviours by hook and execution order, and calls them. `Join` sends a newcomer
 * to wait for `RunFirstFrames`, which enlists it and runs its first hook; one that has had its
 * first frame is enlisted at once. Each behaviour remembers its slot in each list, so leaving
 * needs no search, and `RunAll` closes the gaps after a pass.
 */
#include "engine/scene/Ticker.h"

#include <algorithm>
#include <map>

#include "engine/scene/SceneGraph.h"

namespace engine::detail {
namespace {

/// The behaviours of one execution order. One that leaves is nulled, so a pass can go on.
struct TickList {
  std::vector<Behaviour*> behaviours;
  bool hasGaps = false;
};

std::array<std::map<int, TickList>, Ticker::kHookCount> tickLists;
std::vector<Ref<Behaviour>> awaitingFirstFrame;

}  // namespace

void Ticker::Join(Behaviour& behaviour) {
  if (behaviour.hadFirstFrame_) {
    Enlist(behaviour);
  } else {
    awaitingFirstFrame.push_back(&behaviour);
  }
}

void Ticker::Leave(Behaviour& behaviour) {
  for (Hook hook : {kPhysicsTick, kTick, kLateTick}) Delist(behaviour, hook);
}

void Ticker::Unused(Behaviour& behaviour, Hook hook) {
  behaviour.Class().unusedHooks |= 1 << hook;
  Delist(behaviour, hook);
}

void Ticker::Enlist(Behaviour& behaviour) {
  for (Hook hook : {kPhysicsTick, kTick, kLateTick}) {
    if (behaviour.Class().unusedHooks & 1 << hook) continue;
    std::vector<Behaviour*>& behaviours = tickLists[hook][behaviour.Class().executionOrder].behaviours;
    behaviour.tickSlots_[hook] = static_cast<int>(behaviours.size());
    behaviours.push_back(&behaviour);
  }
}

void Ticker::Delist(Behaviour& behaviour, Hook hook) {
  int slot = std::exchange(behaviour.tickSlots_[hook], -1);
  if (slot < 0) return;
  // The slot counts only within this list, so a class's execution order must not change while its
  // behaviours are enlisted.
  TickList& list = tickLists[hook][behaviour.Class().executionOrder];
  list.behaviours[slot] = nullptr;
  list.hasGaps = true;
}

void Ticker::RunFirstFrames() {
  while (!awaitingFirstFrame.empty()) {
    // Each behaviour's order is read once: a room that comes in with thousands of things sorts them by key alone.
    std::vector<std::pair<int, Ref<Behaviour>>> batch;
    batch.reserve(awaitingFirstFrame.size());
    for (Ref<Behaviour> behaviour : std::exchange(awaitingFirstFrame, {})) {
      if (behaviour) batch.emplace_back(behaviour->Class().executionOrder, behaviour);
    }
    std::ranges::stable_sort(batch, {}, &std::pair<int, Ref<Behaviour>>::first);
    for (const auto& [order, behaviour] : batch) {
      // One that left and joined again while waiting is in the batch twice; the flag stops the
      // second. An inactive one is dropped with its flag still unset, so a later `Join` makes it
      // wait anew.
      if (!behaviour->IsActiveAndEnabled() || std::exchange(behaviour->hadFirstFrame_, true)) continue;
      Enlist(*behaviour);
      RunHook(*behaviour, &Behaviour::OnFirstFrame);
    }
  }
}

template <void (Behaviour::*kCall)()>
void Ticker::RunAll(Hook hook) {
  for (auto& [order, list] : tickLists[hook]) {
    // The count is fixed as the list's turn comes: a behaviour enlisted here during the pass waits
    // for the next one. An index survives the growth of the vector.
    for (size_t i = 0, count = list.behaviours.size(); i < count; ++i) {
      if (Behaviour* behaviour = list.behaviours[i]) RunHook(*behaviour, [](Behaviour& b) { (b.*kCall)(); });
    }
    if (!std::exchange(list.hasGaps, false)) continue;
    std::erase(list.behaviours, nullptr);
    // Slots must match the new positions: when A, null, C becomes A, C, the slot of C goes from 2
    // to 1.
    for (int slot = 0; Behaviour * behaviour : list.behaviours) behaviour->tickSlots_[hook] = slot++;
  }
}

void Ticker::Run(Hook hook) {
  if (hook == kPhysicsTick) RunAll<&Behaviour::PhysicsTick>(hook);
  if (hook == kTick) RunAll<&Behaviour::Tick>(hook);
  if (hook == kLateTick) RunAll<&Behaviour::LateTick>(hook);
}

}  // namespace engine::detail
