/*
 * Counts elapsed time into a row of digit animators and keeps the row in a saved record.
 * ManagedTick turns frame time into whole hundredths and hands them to IncreaseFrameLooping, which
 * carries from digit to digit and calls SetMaxNumber when the row is full. A following stopwatch
 * is not fed the count: it runs its own ManagedTick, and is told of starts, stops, resets and the
 * maximum.
 */
#include "rides/StopwatchTimer.h"

#include <cmath>

#include "behaviours/AnimationSwitcher.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "tappables/EffectObject.h"

DESCRIBE(StopwatchTimer, ComponentContainer, synchedTimer, numberAnimators, timerStartButton, timerResetButton,
         isRunning);
PERSIST(StopwatchTimer::SerializableStopwatchTimer, ComponentContainer::SerializableBaseCC, SerializableStopwatchTimer,
        isRunning, animatorIndexes);

constexpr float kHundredthsPerSecond = 100;

namespace {

int FramesOf(const MeshAnimator& digit) { return digit.LastIndex() + 1; }

}  // namespace

void StopwatchTimer::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  if (timerStartButton) {
    startButtonAnimSwitcher = timerStartButton->GetComponent<AnimationSwitcher>();
    timerStartButton->StatelessTappable.OnTapped.Add(this, &StopwatchTimer::StartStopTimer);
  }
  if (timerResetButton) timerResetButton->StatelessTappable.OnTapped.Add(this, &StopwatchTimer::ResetTimer);
}

void StopwatchTimer::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  if (timerStartButton) timerStartButton->StatelessTappable.OnTapped.Remove(this, &StopwatchTimer::StartStopTimer);
  if (timerResetButton) timerResetButton->StatelessTappable.OnTapped.Remove(this, &StopwatchTimer::ResetTimer);
}

void StopwatchTimer::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // Load sets isRunning without touching the button's picture, so the two are matched here.
  if (startButtonAnimSwitcher) startButtonAnimSwitcher->SwitchInstant(isRunning ? 1 : 0);
}

void StopwatchTimer::ManagedTick() {
  CountedBehaviour::ManagedTick();
  if (!isRunning) return;
  timePassed += Time::Delta();
  // Two frames of 0.016 seconds count 1 hundredth with 0.006 left over, then 0.022 gives 2 with
  // 0.002 left.
  const int hundredths = static_cast<int>(std::floor(timePassed * kHundredthsPerSecond));
  if (hundredths <= 0) return;
  // Only what was counted leaves: the rest goes towards the next hundredth, so the watch keeps real time.
  timePassed -= hundredths / kHundredthsPerSecond;
  IncreaseFrameLooping(0, hundredths);
}

// Adds frames to one digit and carries into the later ones. With ten frames a digit, 5 added to a
// 7 makes 12: the digit shows 2 and 1 goes on. A digit with six frames turns over at 6 instead.
// Frames still left after the last digit mean the row is full.
void StopwatchTimer::IncreaseFrameLooping(int digitIndex, int frames) {
  for (int i = digitIndex; frames > 0; ++i) {
    if (i >= numberAnimators.Count()) {
      SetMaxNumber();
      reachedLimit = true;
      return;
    }
    MeshAnimator& digit = *numberAnimators[i];
    // At least 1, so the remainder and the division below never divide by zero.
    const int count = std::max(FramesOf(digit), 1);
    const int total = digit.CurrentIndex() + frames;
    digit.Jump(total % count);
    frames = total / count;  // However far it wrapped, the next digit takes every turn.
  }
}

// Only the follower's reachedLimit is set here; for this watch the caller, IncreaseFrameLooping,
// sets it.
void StopwatchTimer::SetMaxNumber() {
  SetIsRunning(false);
  if (synchedTimer) {
    synchedTimer->reachedLimit = true;
    synchedTimer->SetIsRunning(false);
  }
  JumpAll(true);
}

void StopwatchTimer::JumpAll(bool toLast) {
  for (int i = 0; i < numberAnimators.Count(); ++i) {
    numberAnimators[i]->Jump(toLast ? numberAnimators[i]->LastIndex() : 0);
    if (synchedTimer && i < synchedTimer->numberAnimators.Count()) {
      const Ref<MeshAnimator> follower = synchedTimer->numberAnimators[i];
      follower->Jump(toLast ? follower->LastIndex() : 0);
    }
  }
}

void StopwatchTimer::StartStopTimer() {
  // After the maximum, a start begins from zero on both watches; otherwise it goes on from the
  // digits shown.
  if (reachedLimit) {
    reachedLimit = false;
    JumpAll(false);
  }
  isRunning = !isRunning;
  if (synchedTimer) synchedTimer->SetIsRunning(isRunning);
}

void StopwatchTimer::ResetTimer() {
  for (const Ref<MeshAnimator>& digit : numberAnimators) digit->Jump(0);
  SetIsRunning(false);
  if (synchedTimer) synchedTimer->SetReset();
}

void StopwatchTimer::SetIsRunning(bool running) {
  isRunning = running;
  if (startButtonAnimSwitcher) startButtonAnimSwitcher->SwitchInstant(running ? 1 : 0);
}

// Leaves its own synchedTimer alone, so two watches that follow each other cannot reset in an
// endless circle.
void StopwatchTimer::SetReset() {
  for (const Ref<MeshAnimator>& digit : numberAnimators) digit->Jump(0);
  SetIsRunning(false);
}

Shared<ComponentContainer::SerializableInternalCC> StopwatchTimer::ConstructSerializableObject() {
  return MakeShared<SerializableStopwatchTimer>();
}

Shared<ComponentContainer::SerializableInternalCC> StopwatchTimer::SerializableStopwatchTimer::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableStopwatchTimer>(target);
  copy->isRunning = isRunning;
  copy->animatorIndexes = animatorIndexes;
  return SerializableBaseCC::Clone(copy);
}

void StopwatchTimer::SerializableStopwatchTimer::Save() {
  const auto& watch = Live<StopwatchTimer>();
  isRunning = watch.isRunning;
  // Emptied first, or a second save would append another row.
  animatorIndexes.Clear();
  for (const Ref<MeshAnimator>& digit : watch.numberAnimators) animatorIndexes.Add(digit->CurrentFrame);
  SerializableBaseCC::Save();
}

void StopwatchTimer::SerializableStopwatchTimer::Load() {
  auto& watch = Live<StopwatchTimer>();
  // A watch saved while running goes on counting from its saved digits; timePassed is not in the
  // record.
  watch.isRunning = isRunning;
  // A record with fewer entries than digits shows the rest at zero.
  for (int i = 0; i < watch.numberAnimators.Count(); ++i) {
    watch.numberAnimators[i]->Jump(i < animatorIndexes.Count() ? animatorIndexes[i] : 0);
  }
  SerializableBaseCC::Load();
}
