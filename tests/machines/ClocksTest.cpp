/*
 * Checks analogue, digital and chiming clocks against a virtual time that the tests set
 * themselves. The builders fill in a clock while its node sleeps and then wake it; a test sets the
 * time, runs at least one frame and reads the hands' angles, the digits' frames or the sounds
 * heard. Day and night are global state, which the fixture sets to day before and after each test,
 * because spooky clocks leave the real time at night.
 */
#include "machines/ClockBehaviour.h"
#include "machines/ClockSounds.h"
#include "machines/DigitalClockBehaviour.h"
#include "presentation/sky/Sun.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

using namespace std::chrono;

// The day is the same on each call, so only the time of day varies.
void SetClock(int hour, int minute, int second) {
  Time::SetVirtualUtc(sys_days{2026y / 3 / 14} + hours(hour) + minutes(minute) + seconds(second));
}

/// Clocks on the wall, by day unless a test says otherwise.
class Clocks : public Yard {
 protected:
  Clocks() { Sun::SetIsDay(true); }
  ~Clocks() override { Sun::SetIsDay(true); }

  static Ref<ClockBehaviour> Analogue(bool spooky = false) {
    const Ref<Node> node = Asleep("Clock");
    const Ref<ClockBehaviour> clock = node->AddComponent<ClockBehaviour>([&](ClockBehaviour& made) {
      made.Hours = Node::Create("Hours", node);
      made.Minutes = Node::Create("Minutes", node);
      made.Seconds = Node::Create("Seconds", node);
      made.spookyClock = spooky;
    });
    node->SetActive(true);
    return clock;
  }

  static Ref<DigitalClockBehaviour> Digital(bool twelveHours, bool spooky, bool withSeconds) {
    const Ref<MeshAnimationAsset> digits = MakeSquaresAnimation(10, "digits");
    const Ref<Node> node = Asleep("Digital clock");
    const auto digit = [&](const char* name) { return AddAnimator(Node::Create(name, node), digits); };
    const Ref<DigitalClockBehaviour> clock =
        node->AddComponent<DigitalClockBehaviour>([&](DigitalClockBehaviour& made) {
          made.hoursLeftDigit = digit("H1");
          made.hoursRightDigit = digit("H2");
          made.minutesLeftDigit = digit("M1");
          made.minutesRightDigit = digit("M2");
          if (withSeconds) {
            made.secondsLeftDigit = digit("S1");
            made.secondsRightDigit = digit("S2");
          }
          // Switched on even when the seconds digits are absent, so that a test can see the clock
          // turn it off by itself.
          made.showSeconds = true;
          made.twelveHoursClock = twelveHours;
          made.spookyClock = spooky;
        });
    node->SetActive(true);
    return clock;
  }

  /// What its digits show, as "hh:mm" or "hh:mm:ss".
  static std::string Reading(Ref<DigitalClockBehaviour> clock) {
    const auto pair = [](Ref<MeshAnimator> left, Ref<MeshAnimator> right) {
      return fmt::format("{}{}", left->CurrentFrame, right->CurrentFrame);
    };
    std::string reading = pair(clock->hoursLeftDigit, clock->hoursRightDigit) + ":" +
                          pair(clock->minutesLeftDigit, clock->minutesRightDigit);
    // The seconds digits are read only while showSeconds holds, since a clock may have none.
    if (clock->showSeconds) reading += ":" + pair(clock->secondsLeftDigit, clock->secondsRightDigit);
    return reading;
  }

  static float Z(Ref<Node> hand) { return hand->LocalEulerAngles().z; }
};

TEST_F(Clocks, TheHandsShowTheDevicesTimeOfDay) {
  // Clockwise is negative, and the turns since midnight add up. At 9:30:15 the hour hand has gone
  // 9.504167 * 30 = 285.125 degrees, the minute hand 9 full turns and 30.25 * 6 = 181.5, together
  // 3421.5, and the second hand 15 * 6 = 90.
  const struct {
    int hour, minute, second;
    float hours, minutes, seconds;
  } kTimes[] = {
      {9, 30, 15, -285.125f, -3421.5f, -90},
      {0, 0, 0, 0, 0, 0},
      {12, 0, 0, -360, -4320, 0},
      {23, 59, 59, -719.99164f, -8639.9f, -354},
  };
  const Ref<ClockBehaviour> clock = Analogue();
  for (const auto& t : kTimes) {
    SetClock(t.hour, t.minute, t.second);
    Frame::Step();
    // Angles compare round the circle; the clock moves on by a frame's time before it reads the hands.
    EXPECT_NEAR(DeltaAngle(Z(clock->Hours), t.hours), 0, 0.01f) << t.hour << ":" << t.minute;
    EXPECT_NEAR(DeltaAngle(Z(clock->Minutes), t.minutes), 0, 0.1f) << t.hour << ":" << t.minute;
    EXPECT_NEAR(DeltaAngle(Z(clock->Seconds), t.seconds), 0, 0.01f) << t.hour << ":" << t.minute;
  }
}

TEST_F(Clocks, ASpookyClockRunsBackwardsByNightAndTheMinuteHandTwelveTimesFaster) {
  SetClock(22, 0, 0);
  const Ref<ClockBehaviour> clock = Analogue(/*spooky=*/true);
  Frame::Step();
  const float hours = Z(clock->Hours), minutes = Z(clock->Minutes);
  // Night falls only after a frame by day, which gives both hands a known place to start from.
  Sun::SetIsDay(false);
  Frame::StepSeconds(2);
  // DeltaAngle gives the shorter way round, so the wait must be short enough for the minute hand
  // to turn less than 180 degrees.
  const float hoursBack = DeltaAngle(hours, Z(clock->Hours)), minutesBack = DeltaAngle(minutes, Z(clock->Minutes));
  EXPECT_GT(minutesBack, 60) << "Backwards is anticlockwise, up the angles";
  EXPECT_NEAR(minutesBack / hoursBack, 12, 0.5f);
}

TEST_F(Clocks, ADigitalClockReadsInTwentyFourOrTwelveHours) {
  const struct {
    int hour, minute, second;
    bool twelve;
    const char* reads;
  } kTimes[] = {
      {13, 5, 7, false, "13:05:07"}, {13, 5, 7, true, "01:05:07"}, {0, 30, 0, true, "00:30:00"},
      {12, 0, 0, true, "12:00:00"},  {0, 0, 0, false, "00:00:00"}, {23, 59, 59, false, "23:59:59"},
  };
  // Only hours above 12 lose 12: 13 reads as 01, while 12 stays 12 and the hour after midnight
  // stays 00.
  for (const auto& t : kTimes) {
    const Ref<DigitalClockBehaviour> clock = Digital(t.twelve, false, true);
    SetClock(t.hour, t.minute, t.second);
    Frame::Step();
    EXPECT_EQ(Reading(clock), t.reads) << t.hour << ":" << t.minute << (t.twelve ? " in twelve hours" : "");
    DestroyNow(clock->node());
  }
}

TEST_F(Clocks, ADigitalClockWithoutSecondsDigitsNeverShowsSeconds) {
  const Ref<DigitalClockBehaviour> clock = Digital(false, false, false);
  SetClock(8, 15, 42);
  Frame::Step();
  EXPECT_FALSE(clock->showSeconds);
  EXPECT_EQ(Reading(clock), "08:15");
}

TEST_F(Clocks, ASpookyDigitalClockRunsBackFromNightfallAtFourTimesTheSpeed) {
  SetClock(22, 0, 0);
  const Ref<DigitalClockBehaviour> clock = Digital(false, true, true);
  Frame::Step();
  Sun::SetIsDay(false);
  Frame::StepSeconds(1);
  // One second of night takes off four, so 22:00:00 becomes 21:59:56.
  EXPECT_EQ(Reading(clock), "21:59:56");
  Sun::SetIsDay(true);
  Frame::Step();
  // Only hours and minutes are compared, as the real time has moved on by about a second.
  EXPECT_EQ(Reading(clock).substr(0, 5), "22:00") << "By day it shows the real time again";
}

TEST_F(Clocks, ASpookyDigitalClockRunsBackPastMidnightIntoTheEveningBefore) {
  SetClock(0, 0, 1);
  const Ref<DigitalClockBehaviour> clock = Digital(false, true, true);
  Frame::Step();
  Sun::SetIsDay(false);
  Frame::StepSeconds(1);
  // One second past midnight less 4 is -3, which must wrap round to 23:59:57 and not stay
  // negative.
  EXPECT_EQ(Reading(clock), "23:59:57");
  EXPECT_GE(clock->Shown(), 0);
}

TEST_F(Clocks, TheChimeSoundsOnceAtEachFullHourAlsoWhenItWakesWithinItsFirstSeconds) {
  const Ref<SoundClip> dong = Clip("dong");
  SetClock(10, 0, 3);
  const Ref<Node> node = Asleep("Chiming clock");
  node->AddComponent<ClockSounds>([&](ClockSounds& made) { made.hourDongSfx.Clip = dong; });
  node->SetActive(true);
  Frame::StepSeconds(1);
  EXPECT_EQ(sounds->Heard(), "dong") << "Woken three seconds into the hour";
  Frame::StepSeconds(10);
  SetClock(10, 59, 59);
  // This ends at 10:59:59.5, still before the hour; the 3 seconds after it pass eleven. Heard
  // lists the chimes of the whole test, so the first is still in it.
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(sounds->Heard(), "dong");
  Frame::StepSeconds(3);
  EXPECT_EQ(sounds->Heard(), "dong dong") << "At eleven";
}

}  // namespace
