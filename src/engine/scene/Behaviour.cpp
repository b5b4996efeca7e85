/*
 * Runs a behaviour's routines and timed calls, and keeps a component's enabled flag and the list
 * of assets it owns. The timed calls are coroutines that go through `StartRoutine` like any other
 * routine; it records them in `routines_`, where `StopAllRoutines` finds them, and starts them
 * under the behaviour's id.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Frame.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Ticker.h"

namespace engine {
namespace {

// The action is taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the wait.
Routine CallLater(float delay, Action<> action) {
  co_await Seconds(delay);
  action();
}

// The interval is counted from the end of one call to the next: a delay of 1 and an interval of 2
// give calls at about 1, 3 and 5 seconds. An empty action ends the loop.
Routine CallAgainAndAgain(float delay, float interval, Action<> action) {
  co_await Seconds(delay);
  while (action) {
    Guarded(action);
    co_await Seconds(interval);
  }
}

}  // namespace

DESCRIBE(Component, void);
DESCRIBE(Behaviour, Component);

const std::string& Component::NodeName() const { return node_->Name; }

void Component::SetEnabled(bool enabled) {
  // Before the component is created, only the flag is stored. Setting the same value again does
  // nothing.
  if (std::exchange(enabled_, enabled) != enabled && created_) detail::SceneGraph::Sync(*this);
}

void Component::OwnAsset(ObjectId asset) {
  if (!ownedAssets_) ownedAssets_ = std::make_unique<std::vector<ObjectId>>();
  std::vector<ObjectId>& owned = *ownedAssets_;
  // Dead ids are swept out only when the next one would make the vector grow. With four of four in
  // use and one dead, the sweep makes room without growing.
  if (owned.size() == owned.capacity()) {
    std::erase_if(owned, [](ObjectId id) { return !Ref<Object>::FromId(id); });
  }
  owned.push_back(asset);
}

Routine Behaviour::StartRoutine(Routine routine) {
  // A routine already started is handed back as it is, and not recorded a second time.
  if (!detail::Scheduler::IsInert(routine)) return routine;
  if (IsDestroyed() || !node()->IsActiveInHierarchy()) return {};
  std::erase_if(routines_, [](const Routine& old) { return !old.IsRunning(); });
  // Recorded before it starts, since it runs at once up to its first wait and may itself call
  // `StopAllRoutines`.
  routines_.push_back(routine);
  detail::Scheduler::Start(routine, Id());
  return routine;
}

void Behaviour::StopAllRoutines() {
  if (routines_.empty()) return;
  // The member is emptied first, so a stop that leads back to this behaviour cannot alter the list
  // being walked.
  for (const Routine& routine : std::exchange(routines_, {})) routine.Stop();
}

Routine Behaviour::CallAfter(float delay, Action<> action) { return StartRoutine(CallLater(delay, std::move(action))); }

Routine Behaviour::CallRepeatedly(float delay, float interval, Action<> action) {
  return StartRoutine(CallAgainAndAgain(delay, interval, std::move(action)));
}

void Behaviour::PhysicsTick() { detail::Ticker::Unused(*this, detail::Ticker::kPhysicsTick); }
void Behaviour::Tick() { detail::Ticker::Unused(*this, detail::Ticker::kTick); }
void Behaviour::LateTick() { detail::Ticker::Unused(*this, detail::Ticker::kLateTick); }
void Behaviour::OnBeforeObjectRender() { Class().unusedHooks |= detail::Ticker::kObjectRenderBit; }

void detail::StartOnHost(ObjectId host, const Routine& routine) { Ref<Behaviour>::FromId(host)->StartRoutine(routine); }

}  // namespace engine
