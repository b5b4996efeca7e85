/*
 * Runs the game frame by frame and handles the app's start, pause, focus and end. Tasks register
 * themselves under a phase and an order, and `Frame::Run` calls the phases between the ticks,
 * routines and scene changes in a fixed sequence. New components get their first frame at several
 * points in between, so later stages find them ready. While frames are suspended, only the input,
 * late and draw tasks run.
 */
#include "engine/core/Frame.h"

#include <map>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Ticker.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

using detail::SceneGraph;
using detail::Ticker;
using TaskList = std::multimap<int, void (*)()>;

/// The dead stay readable for ten seconds, and the longest dead go sooner when more die.
constexpr size_t kGraveyardCapacity = 4096;
constexpr uint64_t kGraveyardFrames = 10 * Time::kFramesPerSecond;

bool appIsPlaying = true;
bool appIsPaused = false;
bool appIsFocused = true;
bool quitRequested = false;
bool framesSuspended = false;
// The game time that physics has reached. After the steps of a frame it lags behind the clock by
// less than one step.
double physicsTime = 0;

TaskList& TasksOf(Phase phase) {
  // Made on first use, so a `FrameTask` that is constructed before this file's globals still finds
  // its list.
  static std::map<Phase, TaskList> tasks;
  return tasks[phase];
}

TaskList& StartupTasks() {
  static TaskList tasks;
  return tasks;
}

void RunTasks(const TaskList& tasks) {
  // Lower orders run first, and equal ones in the order they were registered, which a multimap
  // preserves.
  for (const auto& [order, run] : tasks) Guarded(run);
}

void RunPhysicsSteps() {
  // Code that reads the frame's delta during a step gets the length of the step. The real one is
  // put back after the loop.
  float frameDelta = std::exchange(detail::frameTimes.delta, Time::kPhysicsDelta);
  // Time left over carries into the next frame: with steps of 0.02 and a clock at 0.05, two steps
  // run and 0.01 remains. A short frame may run none.
  while (physicsTime + Time::kPhysicsDelta <= detail::frameTimes.now) {
    physicsTime += Time::kPhysicsDelta;
    Ticker::Run(Ticker::kPhysicsTick);
    Ticker::RunFirstFrames();
  }
  detail::frameTimes.delta = frameDelta;
}

void RunSuspendedFrame() {
  // Physics keeps up with the clock, so the time spent suspended does not come back as a burst of
  // steps on resuming.
  physicsTime = detail::frameTimes.now;
  for (Phase phase : {Phase::Input, Phase::Late, Phase::Draw}) RunTasks(TasksOf(phase));
}

}  // namespace

void Frame::RestartClocks() {
  detail::RestartClocks();
  // Has to go back together with the clock. If it stayed at 90, no step would run until the clock
  // had passed 90 again.
  physicsTime = 0;
}

FrameTask::FrameTask(Phase phase, int order, void (*run)()) { TasksOf(phase).emplace(order, run); }

StartupTask::StartupTask(int order, void (*run)()) { StartupTasks().emplace(order, run); }

void Frame::Run() {
  detail::BeginFrameTime();
  if (framesSuspended) return RunSuspendedFrame();
  Guarded(SceneGraph::BeginSceneLoad);
  Ticker::RunFirstFrames();
  SceneGraph::FinishSceneLoad();
  RunTasks(TasksOf(Phase::Input));
  Ticker::RunFirstFrames();
  RunPhysicsSteps();
  Ticker::Run(Ticker::kTick);
  Ticker::RunFirstFrames();
  RunTasks(TasksOf(Phase::Animation));
  detail::Scheduler::RunFrame();
  Ticker::RunFirstFrames();
  Ticker::Run(Ticker::kLateTick);
  Ticker::RunFirstFrames();
  RunTasks(TasksOf(Phase::Late));
  RunTasks(TasksOf(Phase::Draw));
  Ticker::RunFirstFrames();
  detail::Scheduler::RunEndOfFrame();
  // Comes after drawing and the end-of-frame routines, so these still find what is due to go.
  SceneGraph::DestroyDue();
  RunTasks(TasksOf(Phase::End));
  detail::Lifetime::CountFrame();
  detail::Lifetime::TrimGraveyard(kGraveyardCapacity, kGraveyardFrames);
}

void Frame::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Moves time by exactly one frame, so the result does not depend on how fast the steps are
    // run.
    Time::Advance(1.0 / Time::kFramesPerSecond);
    Run();
  }
}

// Rounds to whole frames: at 60 per second, 0.51 seconds are 31 frames.
void Frame::StepSeconds(float seconds) { Step(RoundToInt(seconds * Time::kFramesPerSecond)); }

void Frame::SetSuspended(bool suspended) { framesSuspended = suspended; }

bool Frame::IsSuspended() { return framesSuspended; }

namespace App {

Event<> LowMemory;

void Start() {
  RunTasks(StartupTasks());
  Scenes::Load(Scenes::Names().First());
}

bool IsPlaying() { return appIsPlaying; }
void SetPlaying(bool playing) { appIsPlaying = playing; }
bool IsPaused() { return appIsPaused; }

void SetPaused(bool paused) {
  // Setting the same state again does nothing, so components are told of each change once.
  if (std::exchange(appIsPaused, paused) == paused) return;
  SoundOutput::SetPaused(paused);
  SceneGraph::SendPause(paused);
  // Saved after the components have been told, so what they store on pausing is included.
  if (paused) Preferences::Flush();
}

void SetFocused(bool focused) {
  if (std::exchange(appIsFocused, focused) != focused) SceneGraph::SendFocus(focused);
}

void RequestQuit() { quitRequested = true; }
bool IsQuitRequested() { return quitRequested; }

void Shutdown() {
  // Does nothing if the app is already paused. The quit message follows while the nodes still
  // exist.
  SetPaused(true);
  SceneGraph::SendQuit();
  for (auto home : {SceneGraph::Home::Scene, SceneGraph::Home::Kept}) SceneGraph::Destroy(SceneGraph::Roots(home));
  // Saved once more, because hooks that ran on quitting or destruction may have stored something.
  Preferences::Flush();
  SoundOutput::Close();
  // The last line of a run that ended well: a log that stops short of it tells of a crash.
  Log::Info("The game has ended cleanly");
}

}  // namespace App
}  // namespace engine
