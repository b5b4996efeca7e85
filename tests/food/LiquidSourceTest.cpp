/*
 * Works a tap by touch, by call and by itself, and checks when it runs and what the basin below
 * receives. Touches are raised as events on the tap's parser, while pouring happens in the frames
 * that follow. Each case makes a new tap, as switching leaves state behind in it.
 */
#include "tests/food/Kitchen.h"

namespace {

void TouchTap(Ref<LiquidSource> tap, float heldSeconds) {
  tap->TouchParser->OnPick.Raise(VTouch{}, true);
  Frame::StepSeconds(heldSeconds);
  tap->TouchParser->OnRelease.Raise(VTouch{}, true);
}

}  // namespace

TEST_F(Kitchen, OnlyAQuickTapSwitchesATap) {
  // The limit for a quick tap lies between the two holds: 0.1 s switches it on, 0.3 s does
  // nothing.
  for (const auto& [held, on] : {std::pair{0.1f, true}, {0.3f, false}}) {
    const Ref<LiquidSource> tap = Tap(kBlue);
    Frame::Step();
    TouchTap(tap, held);
    EXPECT_EQ(tap->IsTurnedOn, on) << held;
    EXPECT_EQ(tap->ForcedTurnedOn, on);
  }
}

TEST_F(Kitchen, AShortRunEndsByItselfUnlessATapStartedIt) {
  const struct {
    bool tapped, remotelyOff;
    bool onAfterRun;
  } kCases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  // A tap started by hand outlasts a short run. Turning it off remotely ends that hold, so the
  // next short run stops by itself again.
  for (const auto& [tapped, remotelyOff, onAfterRun] : kCases) {
    const Ref<LiquidSource> tap = Tap(kBlue);
    Frame::Step();
    if (tapped) TouchTap(tap, 0.05f);
    if (remotelyOff) tap->TurnOff(/*silently=*/false, /*remotely=*/true);
    tap->TurnOn(/*temporarily=*/true);
    Frame::StepSeconds(tap->TempDispenseDuration + 0.1f);
    EXPECT_EQ(tap->IsTurnedOn, onAfterRun) << tapped << remotelyOff;
  }
}

TEST_F(Kitchen, ASelfDispensingTapFillsWhatStandsUnderIt) {
  const Ref<LiquidSource> tap = Tap(kBlue, /*byItself=*/true);
  const Ref<LiquidHolderSimple> under = Basin(0.3f), aside = Basin(3);
  tap->TurnOn();
  Frame::StepSeconds(0.15f);  // An idle tap looks again every 0.1 s.
  EXPECT_TRUE(Near(under->LiquidHolder.LiquidComponent.LiquidColor, kBlue));
  EXPECT_FALSE(aside->LiquidHolder.Filled());
  Frame::Step(10);
  EXPECT_EQ(under->LiquidHolder.LiquidComponent.AllAmount(), 1);  // It holds what the tap gives.
}

TEST_F(Kitchen, ATapOverADifferentDrinkKeepsAnExactMean) {
  const Ref<LiquidHolderSimple> cup = Basin(0, [](LiquidContainer& cup) {
    cup.LiquidComponent.LiquidColor = kRed;
    cup.LiquidComponent.ClearAmount = 1;
  });
  const Ref<LiquidSource> tap = Tap(kBlue, /*byItself=*/true);
  tap->LiquidComponent.ClearAmount = 0;
  tap->LiquidComponent.SmokeAmount = 1;  // It never equals the mix, so every frame pours.
  int pours = 0;
  cup->LiquidHolder.OnFilled.Add([&] { ++pours; });
  Frame::Step();
  tap->TurnOn();
  Frame::Step(600);
  ASSERT_GT(pours, 500);
  const float n = static_cast<float>(pours);
  // The cup's one red unit is weighed against n blue ones: half and half after one pour, 1/501 red
  // after 500. A mean that drifted would miss the tolerance.
  EXPECT_TRUE(Near(cup->LiquidHolder.LiquidComponent.LiquidColor, Color(1 / (n + 1), 0, n / (n + 1))));
}

TEST_F(Kitchen, ATapWithoutContentGetsClearWaterAndStaysOff) {
  LogCapture log;
  const Ref<LiquidSource> tap = Tap(kBlue);
  tap->LiquidComponent.ClearAmount = 0;
  // Switched on before its first frame, as if loaded that way: the content is repaired, but the
  // running sound must not start.
  tap->IsTurnedOn = true;
  Frame::Step();
  EXPECT_TRUE(log.Contains("content has a content ratio of zero"));
  EXPECT_EQ(tap->LiquidComponent.ClearAmount, 1);
  EXPECT_FALSE(tap->WhileOnAudio.IsPlaying);
}
