/*
 * Checks a stopwatch that shows its time on five looping digit animations and can drive a second
 * watch. The digits are the state: digit 0 counts hundredths, and a digit that wraps carries into
 * the next, up to the minutes. MakeWatch builds a watch asleep with its digits, two buttons and an
 * optional follower, then wakes it. The tests work it through its button events or push hundredths
 * straight into IncreaseFrameLooping, and read the digits back through Reads.
 */
#include "rides/StopwatchTimer.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

/// Stopwatches with digits for hundredths, tenths, seconds, tens of seconds and minutes.
class Stopwatch : public Yard {
 protected:
  Stopwatch() {
    decimal = Digits(10, "decimal");
    sixes = Digits(6, "sixes");
    // The frame counts must match those given to Digits above: ten for most digits, six for the
    // tens of seconds.
    UseDrawings({Svg("decimal", Frames(10)), Svg("sixes", Frames(6))});
  }

  static Ref<MeshAnimationAsset> Digits(int frames, const std::string& name) {
    const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    for (int i = 0; i < frames; ++i) animation->frameReferences.Add(Drawing(fmt::format("{}#{}", name, i)));
    return animation;
  }

  static std::string Frames(int count) {
    std::string frames;
    for (int i = 0; i < count; ++i) frames += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
    return frames;
  }

  Ref<StopwatchTimer> MakeWatch(const std::string& name, Ref<StopwatchTimer> follower = {}) {
    const Ref<Node> node = Asleep(name);
    List<Ref<MeshAnimator>> digits;
    for (int i = 0; i < 5; ++i) {
      // Lowest digit first. Only index 3, the tens of seconds, wraps after 5; the others wrap
      // after 9.
      digits.Add(AddAnimator(Node::Create(fmt::format("Digit{}", i), node), i == 3 ? sixes : decimal));
    }
    const auto button = [&](const std::string& what) {
      return Node::Create(what, node)->AddComponent<EffectObject>([](EffectObject& made) {
        made.StatelessTappable.Enabled = true;
      });
    };
    const Ref<EffectObject> start = button("Start"), reset = button("Reset");
    const Ref<StopwatchTimer> watch = node->AddComponent<StopwatchTimer>([&](StopwatchTimer& made) {
      made.numberAnimators = digits;
      made.timerStartButton = start;
      made.timerResetButton = reset;
      made.synchedTimer = follower;
    });
    node->SetActive(true);
    Frame::Step();
    return watch;
  }

  /// The digits, the highest first: "1:00.00".
  static std::string Reads(Ref<StopwatchTimer> watch) {
    // The shown number is simply the index of the animator's current frame.
    const auto digit = [&](int i) { return watch->numberAnimators[i]->CurrentIndex(); };
    return fmt::format("{}:{}{}.{}{}", digit(4), digit(3), digit(2), digit(1), digit(0));
  }

  static void TapStart(Ref<StopwatchTimer> watch) { watch->timerStartButton->StatelessTappable.OnTapped.Raise(); }

  Ref<MeshAnimationAsset> decimal, sixes;
};

TEST_F(Stopwatch, KeepsRealTimeToAHundredthAMinuteAtAnyFrameRate) {
  for (const float scale : {1.f, 3.f, 0.7f}) {  // 60, 20 and about 86 frames a second.
    const Ref<StopwatchTimer> watch = MakeWatch("Watch");
    Time::SetScale(scale);
    TapStart(watch);
    // Always about sixty seconds of scaled time: 3600 frames at scale 1, 1200 at scale 3, and 5143
    // at 0.7, which comes to 60.002 seconds.
    Frame::Step(static_cast<int>(std::round(60 * 60 / scale)));
    Time::SetScale(1);
    // The same button stops a running watch. No frame passes between the scale going back to 1 and
    // this tap, so nothing is counted at the wrong scale.
    TapStart(watch);
    const std::string reads = Reads(watch);
    EXPECT_TRUE(reads == "1:00.00" || reads == "0:59.99" || reads == "1:00.01") << reads << " at scale " << scale;
    DestroyNow(watch->node());
  }
}

TEST_F(Stopwatch, ADigitCarriesEveryTurnItWrapped) {
  const struct {
    int start, add;
    std::string reads;
  } kCases[] = {
      {9, 1, "0:00.10"},
      {7, 25, "0:00.32"},
      {0, 9, "0:00.09"},
      {5, 100, "0:01.05"},
  };
  for (const auto& c : kCases) {
    const Ref<StopwatchTimer> watch = MakeWatch("Watch");
    watch->numberAnimators[0]->Jump(c.start);
    watch->IncreaseFrameLooping(0, c.add);
    EXPECT_EQ(Reads(watch), c.reads) << c.start << " + " << c.add;
    DestroyNow(watch->node());
  }
}

TEST_F(Stopwatch, AtItsMaximumBothWatchesStopAndTheNextStartCountsFromZero) {
  const Ref<StopwatchTimer> display = MakeWatch("Display");
  const Ref<StopwatchTimer> watch = MakeWatch("Watch", display);
  TapStart(watch);
  EXPECT_TRUE(display->isRunning);
  // 60000 hundredths are ten minutes, one hundredth more than the digits can show. The watch holds
  // at 9:59.99 instead of wrapping to zero.
  watch->IncreaseFrameLooping(0, 10 * 10 * 10 * 6 * 10);
  EXPECT_EQ(Reads(watch), "9:59.99");
  EXPECT_EQ(Reads(display), "9:59.99");
  EXPECT_FALSE(watch->isRunning);
  EXPECT_FALSE(display->isRunning);
  EXPECT_TRUE(display->reachedLimit);

  watch->timerResetButton->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(Reads(display), "0:00.00");
  EXPECT_TRUE(watch->reachedLimit) << "a reset leaves the limit to the next start";
  // Puts something other than zero behind the limit, so the zeros below come from the start and
  // not from the earlier reset.
  watch->IncreaseFrameLooping(0, 3);
  TapStart(watch);
  EXPECT_EQ(Reads(watch), "0:00.00");
  // Six frames of a sixtieth make a tenth of a second, or ten hundredths.
  Frame::Step(6);
  EXPECT_EQ(Reads(watch), "0:00.10");
  EXPECT_EQ(Reads(display), "0:00.10") << "the follower runs beside it";

  // The link runs one way: the display was made without a follower, so its button does not reach
  // the watch.
  TapStart(display);
  EXPECT_FALSE(display->isRunning) << "its own button works it alone";
  EXPECT_TRUE(watch->isRunning);
}

TEST_F(Stopwatch, ItsRecordKeepsTheRunningStateAndTheDigitsAndAShortOneShowsZeros) {
  const Ref<StopwatchTimer> watch = MakeWatch("Watch");
  // 4321 hundredths are 43.21 seconds.
  watch->IncreaseFrameLooping(0, 4321);
  TapStart(watch);
  const auto record = watch->ConstructSerializableObject().As<StopwatchTimer::SerializableStopwatchTimer>();
  record->MyCC = watch;
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  EXPECT_TRUE(record->isRunning);

  const Ref<StopwatchTimer> restored = MakeWatch("Restored");
  // A minute digit that the saved zero has to overwrite; without it, a load that skipped zeros
  // would go unnoticed.
  restored->numberAnimators[4]->Jump(7);
  const auto copy = record->Clone().As<StopwatchTimer::SerializableStopwatchTimer>();
  // The clone is tied to the new watch, so loading it leaves the first one alone.
  copy->MyCC = restored;
  copy->Load();
  EXPECT_TRUE(restored->isRunning);
  EXPECT_EQ(Reads(restored), "0:43.21");

  // Lowest digit first, so 3 hundredths and 2 tenths. The three digits without a value go to zero
  // rather than keep the 43 seconds.
  copy->animatorIndexes = {3, 2};
  copy->isRunning = false;
  copy->Load();
  EXPECT_EQ(Reads(restored), "0:00.23");
  EXPECT_FALSE(restored->isRunning);
}

}  // namespace
