/*
 * Drives coroutines by stepping frames and compares notes such as "end@1", a word and the frame in
 * which it was written. A routine does nothing until StartRoutine or a routine that awaits it sets
 * it going, and then runs at once to its first wait. The tests end routines from outside, from
 * within, and through their host or the object they belong to, and check what still runs
 * afterwards.
 */
#include "tests/engine/core/Probe.h"

namespace {

struct Counter : Object {
  Routine Count() {
    // The increment follows the wait, so count tells how often the routine was resumed and is
    // still 0 after the start.
    for (;; ++count) co_await NextFrame();
  }
  int count = 0;
};

class Host : public Behaviour {
 public:
  Counter counter;
};

void Note(const char* word) { heard.push_back(fmt::format("{}@{}", word, Time::FrameCount())); }

struct NoteOnExit {
  ~NoteOnExit() { Note("exit"); }
};

Routine Sleep(float seconds) {
  // Lives in the routine's own frame, so "exit" is noted when the sleep finishes and also when a
  // started one is stopped.
  NoteOnExit guard;
  co_await Seconds(seconds);
}

Routine Nothing() { co_return; }

Routine EveryWait() {
  Note("start");
  co_await EndOfFrame();
  Note("end");
  co_await Seconds(0);
  Note("zero");
  co_await Seconds(0.5f);
  Note("half");
  co_await Nothing();
  Note("empty");
  co_await Sleep(0.1f);
  Note("child");
  co_await Until([] { return Time::FrameCount() >= 50; });
  Note("until");
}

Routine RunThenWait(Action<> action) {
  // By the end of this wait StartRoutine has returned, so the caller's handle is set before the
  // action uses it to stop the routine.
  co_await NextFrame();
  action();
  Note("ran on");
  co_await NextFrame();
  Note("resumed");
}

Routine Await(Routine other) {
  co_await other;
  Note("after");
}

Routine AwaitCondition(std::function<bool()> condition) {
  co_await Until(condition);
  Note("after");
}

}  // namespace

static_assert(detail::kSafeRoutineParameters<Counter&, Ref<Node>, std::string>);
static_assert(!detail::kSafeRoutineParameters<Counter&, const std::string&>);
static_assert(!detail::kSafeRoutineParameters<std::string_view> && !detail::kSafeRoutineParameters<Node*>);
// A lambda's closure reaches its coroutine by reference and may be gone by the next frame, so it
// is refused.
static_assert(!detail::kSafeRoutineParameters<const decltype([] {})&>);

TEST(Routines, EachWaitTakesItsTime) {
  Routine routine = EveryWait();
  EXPECT_THAT(heard, IsEmpty());
  Make<Host>()->StartRoutine(routine);
  // A frame is 1/60 second: the half second from frame 2 ends at 32, the empty routine costs one
  // frame, and 0.1 second takes six more, with the child's exit and its parent's return both in
  // frame 39.
  Frame::Step(60);
  EXPECT_THAT(heard,
              ElementsAre("start@0", "end@1", "zero@2", "half@32", "empty@33", "exit@39", "child@39", "until@50"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
  Ref<Host> host;
  Routine self;
  const Action<> endings[] = {[&] { self.Stop(); }, [&] { host->StopAllRoutines(); },
                              [&] { host->node()->SetActive(false); }, [&] { DestroyNow(host->node()); }};
  for (const Action<>& ending : endings) {
    host = Make<Host>();
    self = host->StartRoutine(RunThenWait(ending));
    Frame::Step(3);
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("ran on")));
    self.Stop();
  }
}

TEST(Routines, TheyFollowTheHostsNodeButNotItsEnabledFlag) {
  Ref<Host> host = Make<Host>();
  host->StartRoutine(host->counter.Count());
  host->SetEnabled(false);
  Frame::Step(2);
  host->node()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(host->counter.Count()));
  // Deactivation ended the routine for good, so the count stays at the 2 it reached while the host
  // was merely disabled.
  host->node()->SetActive(true);
  Frame::Step(2);
  EXPECT_EQ(host->counter.count, 2);
}

TEST(Routines, OneKeepsItsObjectsMemoryAcrossASceneChange) {
  Ref<Host> host = Make<Host>(), owner = Make<Host>();
  host->node()->KeepAcrossScenes();
  Routine routine = host->StartRoutine(owner->counter.Count());
  Scenes::LoadNow("Next", Data::Array());
  // Cannot free the dead owner yet: the routine running on the kept host holds its memory until
  // Stop.
  EmptyGraveyard();
  Frame::Step(5);
  EXPECT_FALSE(owner);
  EXPECT_EQ(owner->counter.count, 5);
  routine.Stop();
  EmptyGraveyard();
  EXPECT_THROW(*owner, Fault);
}

TEST(Routines, FreeingAServiceStopsItsRoutines) {
  auto service = std::make_unique<Counter>();
  Routine started = Make<Host>()->StartRoutine(service->Count()), inert = service->Count();
  service.reset();
  // The inert routine was made while the service lived but was not started; it must not start now.
  EXPECT_FALSE(Make<Host>()->StartRoutine(inert).IsRunning());
  Frame::Step();
  EXPECT_FALSE(started.IsRunning());
}

TEST(Routines, StoppingAParentStopsOnlyTheChildThatItStarted) {
  Ref<Host> host = Make<Host>();
  Routine nested = Sleep(9), separate = host->StartRoutine(Sleep(9));
  // Await set nested going, so stopping Await ends it too; separate was started by the host and
  // sleeps on.
  host->StartRoutine(Await(nested)).Stop();
  host->StartRoutine(Await(separate)).Stop();
  EXPECT_THAT(TakeHeard(), ElementsAre("exit@0"));
  host->StartRoutine(Await(separate));
  // Stopping an awaited routine lets the one that waits for it go on in the next frame.
  separate.Stop();
  Frame::Step();
  EXPECT_THAT(heard, ElementsAre("exit@0", "after@1"));
}

TEST(Routines, AConditionMayStopItsOwnRoutine) {
  Ref<Host> host = Make<Host>();
  // The condition ends the very routine that is asking it; its answer of true must not let that
  // routine go on.
  host->StartRoutine(AwaitCondition([&] { return host->StopAllRoutines(), true; }));
  Frame::Step(2);
  EXPECT_THAT(heard, IsEmpty());
}

TEST(Routines, AnExceptionEndsOnlyItsRoutine) {
  LogCapture log;
  Ref<Host> host = Make<Host>();
  // The child's fault is logged, and its parent goes on in the same frame as if the child had
  // finished.
  host->StartRoutine(Await(RunThenWait([] { throw Fault("boom"); })));
  Frame::Step(2);
  EXPECT_THAT(heard, ElementsAre("after@1"));
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("boom")));
}

TEST(Routines, ARepeatingCallKeepsItsIntervalUntilCancelled) {
  // The first call comes after 30 frames and the next 15 later, at 45; the one due at 60 is cut
  // off by the stop at 50.
  Routine calls = Make<Host>()->CallRepeatedly(0.5f, 0.25f, [] { Note("call"); });
  Frame::Step(50);
  calls.Stop();
  Frame::Step(50);
  EXPECT_THAT(heard, ElementsAre("call@30", "call@45"));
}
