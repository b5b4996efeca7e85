/*
 * Keeps the list of tweens and moves them on each frame. `AdvanceAll` passes a new time to `Seek`,
 * which works out the loop and the position, lets `Show` apply them and runs the callbacks. A
 * sequence does the same for its entries, whose `Seek` is called from its `Show`.
 */
#include "engine/animation/TweenState.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

std::vector<std::shared_ptr<TweenState>> madeTweens;

const FrameTask kAdvanceTweens(Phase::Animation, 0, TweenState::AdvanceAll);

}  // namespace

std::shared_ptr<TweenState> TweenState::Make(Ref<Object> target) {
  auto tween = madeTweens.emplace_back(std::make_shared<TweenState>());
  tween->target = target;
  return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenState::AllMade() {
  // Tweens in a sequence leave the list, as their sequence holds and moves them. Returning a copy
  // lets callbacks make tweens during the loop in `AdvanceAll`.
  std::erase_if(madeTweens, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
  return madeTweens;
}

void TweenState::AdvanceAll() {
  for (const auto& tween : AllMade()) {
    if (!tween->paused && !tween->inSequence) tween->Seek(tween->elapsed_ + Time::Delta());
  }
}

float TweenState::TotalTime() const { return loops == Tween::kForever ? kInfinity : delay + duration * loops; }

void TweenState::Seek(float time) {
  if (complete || !IsAlive()) return;
  elapsed_ = time;
  if (time < delay) return;

  // A callback may kill or restart this tween, which then overrules the rest of the step.
  const auto overruled = [&, rewinds = rewinds_] { return rewinds != rewinds_ || complete || !IsAlive(); };
  if (!std::exchange(started_, true)) Call(Tween::Moment::Start);
  if (overruled()) return;

  const bool ends = time >= TotalTime();
  // With a delay of 1, a duration of 2 and 3 loops, time 4.5 is in loop 1 at position 1.5, shown
  // as 0.5 when going back and forth. A duration of 0 must not reach the division.
  const int loop = ends || duration <= 0 ? std::max(loops - 1, 0) : FloorToInt((time - delay) / duration);
  const float position = ends ? duration : Clamp(time - delay - loop * duration, 0, duration);
  try {
    if (loop != loop_ && !timeline.empty()) {
      // Finishes the old round first, so that entries near its end still run, and then rewinds
      // them for the new one.
      Show(duration);
      RewindTimeline();
    }
    loop_ = loop;
    Show(loopMode == LoopMode::BackAndForth && loop % 2 == 1 && timeline.empty() ? duration - position : position);
  } catch (...) {
    Log::CurrentException("a tween");
    killed = true;
  }
  if (!overruled()) Call(Tween::Moment::Update);
  if (!ends || overruled()) return;

  complete = true;
  Call(Tween::Moment::Complete);
  // The callback may have restarted the tween, which clears `complete` and keeps it alive. Entries
  // of a sequence are kept for its next round.
  if (complete && autoKill && !inSequence) killed = true;
}

void TweenState::Show(float position) {
  // The first call comes after the delay, so `begin` reads the value as it is then. `Rewind` keeps
  // the step, and with it that start value.
  if (begin && !step) step = begin();
  if (step) step(duration > 0 ? position / duration : 1, ease);
  const int rewinds = rewinds_;
  for (size_t i = 0; i < timeline.size() && IsAlive() && rewinds == rewinds_; ++i) {
    const auto [start, tween] = timeline[i];
    // Compared on the sequence's own clock, so that rounding cannot leave the last entry unfinished.
    const bool over = position >= start + tween->TotalTime();
    if (position >= start) tween->Seek(over ? tween->TotalTime() : position - start);
  }
}

void TweenState::Rewind() {
  // Tells a `Seek` or `Show` still running further up the call stack to stop.
  ++rewinds_;
  elapsed_ = 0;
  loop_ = 0;
  started_ = complete = paused = false;
  RewindTimeline();
}

void TweenState::RewindTimeline() {
  for (const Entry& entry : timeline) entry.tween->Rewind();
}

void TweenState::Call(Tween::Moment moment) const { Guarded(callbacks[static_cast<int>(moment)]); }

}  // namespace engine::detail
