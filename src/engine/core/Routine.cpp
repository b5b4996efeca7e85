/*
 * Runs coroutines as timed routines. Awaiting something writes the kind of wait and its data into
 * the shared state and suspends; the walk in RunFrame later resumes each started routine whose
 * wait is over. When control comes back to Resume, a routine that has returned, or was stopped
 * while it ran, is ended. Ending destroys the coroutine's frame, while the counted state stays for
 * the handles that remain, and may at once resume the routine that was waiting.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace detail {
namespace {

using Status = RoutineState::Status;
using Wait = RoutineState::Wait;

/// Frame times are sums of floats: without this, a wait of one second could take 61 frames.
constexpr double kDeadlineSlack = 1e-5;

// Each entry holds a reference.
std::vector<RoutineState*>& startedRoutines = *new std::vector<RoutineState*>;
std::vector<Routine>& endOfFrameRoutines = *new std::vector<Routine>;

}  // namespace

// The state starts with no references; the handle made by `get_return_object` takes the first.
RoutinePromise::RoutinePromise() : state_(new RoutineState) {}

void RoutinePromise::Pin(const Object& self) {
  state_->pinned = Lifetime::WholeOf(self).Id();
  ++slots[state_->pinned.index].pins;
}

Routine RoutinePromise::get_return_object() {
  state_->frame = std::coroutine_handle<RoutinePromise>::from_promise(*this);
  return Routine(state_);
}

void RoutinePromise::unhandled_exception() { Log::CurrentException("a routine"); }

std::suspend_always RoutinePromise::await_transform(EndOfFrame) {
  state_->wait = Wait::EndOfFrame;
  // This entry is what resumes the routine, since `IsDue` answers false for this wait.
  endOfFrameRoutines.push_back(Routine(state_));
  return {};
}

std::suspend_always RoutinePromise::await_transform(Seconds wait) {
  state_->wait = Wait::Seconds;
  // With `now` at 2, a wait of 1 second is due from 2.99999 on.
  state_->deadline = frameTimes.now + wait.duration - kDeadlineSlack;
  return {};
}

std::suspend_always RoutinePromise::await_transform(RealSeconds wait) {
  state_->wait = Wait::RealSeconds;
  state_->deadline = Time::Real() + wait.duration - kDeadlineSlack;
  return {};
}

std::suspend_always RoutinePromise::await_transform(Until wait) {
  state_->wait = Wait::Condition;
  state_->condition = std::move(wait.condition);
  return {};
}

std::suspend_always RoutinePromise::await_transform(const Routine& awaited) {
  // A handle of its own, whose reference passes to `child` below without being counted again.
  Routine other = awaited;
  Scheduler::ForgetChild(*state_);
  // This stays in force when nothing is left to wait for: `other` is empty, has ended, or finishes
  // while being started here.
  state_->wait = Wait::NextFrame;
  state_->ownsChild = Scheduler::IsInert(other);
  if (state_->ownsChild && !state_->mustEnd) StartOnHost(state_->host, other);
  if (!other.IsRunning()) return {};
  state_->wait = Wait::Routine;
  state_->child = std::exchange(other.state_, nullptr);
  // A later awaiter takes the place of an earlier one, which then goes on when `IsDue` sees that
  // the child has ended.
  state_->child->waiter = state_;
  return {};
}

bool Scheduler::IsInert(const Routine& routine) { return routine && routine.state_->status == Status::Inert; }

void Scheduler::Start(const Routine& routine, ObjectId host) {
  RoutineState& state = *routine.state_;
  if (state.pinned.generation != 0 && !Resolve(state.pinned)) return End(state);
  state.host = host;
  Resume(state);
  // A routine that finished in its first run is already ended and needs no entry. Otherwise the
  // list takes a reference, which `RunFrame` releases.
  if (state.status == Status::Ended) return;
  ++state.references;
  startedRoutines.push_back(&state);
}

void Scheduler::Stop(RoutineState& state) {
  if (state.status == Status::Running) {
    // A frame must not be destroyed while it runs, so `Resume` ends the routine at its next wait.
    state.mustEnd = true;
  } else if (state.status != Status::Ended) {
    End(state);
  }
}

void Scheduler::StopMethodsOf(ObjectId object) {
  // The size is read anew each time because ending a routine destroys its locals, whose
  // destructors may start others. Entries can be null while `RunFrame` is walking.
  for (size_t i = 0; i < startedRoutines.size(); ++i) {
    if (startedRoutines[i] && startedRoutines[i]->pinned == object) Stop(*startedRoutines[i]);
  }
}

inline void Scheduler::Resume(RoutineState& state) {
  state.status = Status::Running;
  state.frame.resume();
  state.status = Status::Waiting;
  // Keeps `RunFrame` from giving it another turn before the frame count moves on.
  state.waitingSince = frameTimes.frame;
  if (state.mustEnd) [[unlikely]]
    End(state);
}

void Scheduler::End(RoutineState& state) {
  Routine keep(&state);
  bool returned = state.frame.done();
  state.status = Status::Ended;
  if (state.child && state.ownsChild) Stop(*state.child);
  ForgetChild(state);
  state.condition = nullptr;
  // The locals go before the pin and `keptAlive` do, as their destructors may still use the
  // object.
  state.frame.destroy();
  if (Resolve(state.pinned)) --slots[state.pinned.index].pins;
  state.keptAlive.reset();

  Routine waiter(std::exchange(state.waiter, nullptr));
  // A stopped routine does not wake its waiter here; `IsDue` lets that go on at its next turn. Nor
  // does a waiter that has already run in this frame.
  if (returned && waiter && waiter.state_->status == Status::Waiting &&
      waiter.state_->waitingSince != frameTimes.frame) {
    Resume(*waiter.state_);
  }
}

void Scheduler::ForgetChild(RoutineState& state) {
  if (state.child && state.child->waiter == &state) state.child->waiter = nullptr;
  Release(std::exchange(state.child, nullptr));
}

void Scheduler::Release(RoutineState* state) {
  if (!state) return;
  // The last handle to a routine that never started must still free its frame and pin. The handle
  // inside `End` takes the count from 1 to 2 and back, so the line below reaches 0.
  if (state->references == 1 && state->status == Status::Inert) End(*state);
  if (--state->references == 0) delete state;
}

bool Scheduler::IsDue(RoutineState& state) {
  switch (state.wait) {
    case Wait::NextFrame: return true;
    case Wait::EndOfFrame: return false;
    case Wait::Seconds: return !(frameTimes.now < state.deadline);
    case Wait::RealSeconds: return !(Time::Real() < state.deadline);
    case Wait::Routine: return state.child->status == Status::Ended;
    case Wait::Condition: break;
  }
  // The condition is the routine's own code: it may stop the routine, or throw.
  bool holds = false;
  // While this is set, `Stop` only marks the routine, so the condition is not destroyed during its
  // own call.
  state.status = Status::Running;
  try {
    holds = state.condition();
  } catch (...) {
    Log::CurrentException("a routine's wait");
    state.mustEnd = true;
  }
  state.status = Status::Waiting;
  if (state.mustEnd) End(state);
  return holds && !state.mustEnd;
}

void Scheduler::RunFrame() {
  std::vector<RoutineState*>& routines = startedRoutines;
  const int frame = frameTimes.frame;
  bool anyEnded = false;
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& state = *routines[i];
    if (state.status == Status::Ended) [[unlikely]] {
      // Nulled rather than erased, so that the indices of this walk stay right.
      Release(std::exchange(routines[i], nullptr));
      anyEnded = true;
    } else if (state.waitingSince != frame && (state.wait == Wait::NextFrame || IsDue(state))) {
      Resume(state);
    }
  }
  if (anyEnded) std::erase(routines, nullptr);
}

void Scheduler::RunEndOfFrame() {
  // The queue is emptied first, so a routine that awaits the end of the frame again is resumed in
  // the next call.
  for (const Routine& routine : std::exchange(endOfFrameRoutines, {})) {
    if (routine.state_->status == Status::Waiting) Resume(*routine.state_);
  }
}

}  // namespace detail

Routine::Routine(detail::RoutineState* state) : state_(state) {
  if (state_) ++state_->references;
}

Routine::~Routine() { detail::Scheduler::Release(state_); }

bool Routine::IsRunning() const {
  return state_ && !state_->mustEnd &&
         (state_->status == detail::Status::Waiting || state_->status == detail::Status::Running);
}

void Routine::Stop() const {
  if (state_) detail::Scheduler::Stop(*state_);
}

}  // namespace engine
