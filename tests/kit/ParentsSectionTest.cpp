/*
 * Covers the gate that keeps children out of the parents' pages, and with it the tiles, the
 * tracking switches and the markup of labels. A test taps a tile, reads from the gate which way to
 * swipe, queues the finger events and steps frames so that the game handles them. What lies behind
 * the gate opens only after a delay, so time has to pass before the result is checked.
 */
#include "engine/audio/SoundListener.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/window/Screen.h"
#include "kit/platform/ProductInfo.h"
#include "kit/reachkit/FancyLabel.h"
#include "kit/reachkit/FingerGestures.h"
#include "kit/reachkit/ParentalLock.h"
#include "tests/kit/ReachKitTest.h"

namespace {

using Kelo::ReachKit::ParentalLock;
using testing::HasSubstr;

class ParentsSectionTest : public ReachKitTest {
 protected:
  // Restart undoes this, so a test that restarts has to show the tiles again.
  ParentsSectionTest() { Facade::ShowGUI(true, false); }

  // Needs an open gate, because the direction is read from it. Each difference gives -1, 0 or 1,
  // with up as positive: Left is (-1, 0) and Up is (0, 1).
  static Vec2 AskedDirection() {
    using enum Kelo::ReachKit::SwipeDirection;
    const auto asked = Scenes::Find<ParentalLock>()->Direction;
    return Vec2((asked == Right) - (asked == Left), (asked == Up) - (asked == Down));
  }

  static void Swipe(int fingers, Vec2 travel) {
    // All fingers go down before one moves, and all move before one lifts; otherwise the gate
    // would see several swipes of one finger.
    for (int i = 0; i < fingers; ++i) InputQueue::FingerDown(i, {600 + 50 * i, 360});
    for (int i = 0; i < fingers; ++i) InputQueue::FingerMove(i, Vec2(600 + 50 * i, 360) + travel);
    for (int i = 0; i < fingers; ++i) InputQueue::FingerUp(i);
    Frame::Step(2);
  }

  static void PassGateAt(std::string_view tile) {
    Tap(tile);
    Swipe(2, AskedDirection() * 150.f);
    // Outlasts the delay between the swipe and the opening of the page, which has not yet passed
    // after 0.35 seconds.
    Frame::StepSeconds(0.5f);
  }
};

TEST_F(ParentsSectionTest, TheRightSwipeOpensTheParentsPageAfterAMoment) {
  Tap("GrownupsTile");
  EXPECT_GT(Rendering::CaptureScreen()->Pixel(400, 360).r, 240) << "the gate's card";
  Swipe(2, AskedDirection() * 150.f);
  Frame::StepSeconds(0.35f);
  EXPECT_FALSE(IsShown("ParentsPage(Clone)"));
  Frame::StepSeconds(0.15f);
  EXPECT_TRUE(IsShown("ParentsPage(Clone)"));
  EXPECT_TRUE(Facade::IsModalOpen());
  EXPECT_THAT(RecordedEvents(), HasSubstr(R"({"unlocks":"yes","context":"for parents"})"));
  // The game's sound is faded rather than cut, which is why time passes before each check of the
  // volume.
  Frame::StepSeconds(1.5f);
  EXPECT_EQ(SoundListener::Volume(), 0);

  PressBackKey();
  // The page has to use up the back key itself, so that the game does not see the same press.
  EXPECT_FALSE(Input::WentDown(Key::Escape)) << "the game would quit";
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(Facade::IsModalOpen());
  EXPECT_EQ(SoundListener::Volume(), 1);
}

TEST_F(ParentsSectionTest, AnythingElseClosesTheGateAndOpensNothing) {
  // In turn: the wrong way, too short, the right way but with one finger, and the back key, for
  // which 0 fingers stands.
  for (const auto& [fingers, distance] : {std::pair{2, -150.f}, {2, 5}, {1, 150}, {0, 0}}) {
    Tap("GrownupsTile");
    // Stops here if the gate is missing, since AskedDirection reads from it.
    ASSERT_TRUE(Facade::IsParentalLockVisible());
    fingers > 0 ? Swipe(fingers, AskedDirection() * distance) : PressBackKey();
    Frame::StepSeconds(0.5f);
    EXPECT_FALSE(Facade::IsParentalLockVisible());
    EXPECT_FALSE(Facade::IsModalOpen());
  }
}

TEST_F(ParentsSectionTest, AFingerFromBeforeTheGateDoesNotCloseIt) {
  InputQueue::FingerDown(1, {600, 300});
  // Lets the game take in the press before the gate appears, so that only the release reaches the
  // gate. That release must not count as a failed attempt.
  Frame::Step();
  ParentalLock::Show({});
  InputQueue::FingerUp(1);
  Frame::StepSeconds(1);
  EXPECT_TRUE(Facade::IsParentalLockVisible());
}

TEST_F(ParentsSectionTest, SwitchingTheParentsToggleOffRemovesTheTileForGood) {
  // The settings lie behind the same gate, so it has to be passed before the switch can be tapped.
  PassGateAt("SettingsTile");
  Tap("parents_enabled");
  Tap("CloseButton");
  EXPECT_FALSE(IsShown("GrownupsTile"));

  Restart();
  Facade::ShowGUI(true, false);
  Frame::StepSeconds(1);
  EXPECT_FALSE(IsShown("GrownupsTile"));
  EXPECT_FALSE(IsShown("PromoTile"));
  // This tile has to stay, as it leads to the switch that brings the parents' tile back.
  EXPECT_TRUE(IsShown("SettingsTile"));
  Facade::HideGUI(true);
  EXPECT_FALSE(IsShown("SettingsTile"));
}

TEST_F(ParentsSectionTest, TheGateGrowsWithTheScreen) {
  using enum ParentalLock::ParentalLockSize;
  // Small ends at a width of exactly 600. Large needs both a width and a third number that are
  // high enough: 1920 with 240 and 1280 with 320 each stay Medium.
  const std::pair<Screen::Description, ParentalLock::ParentalLockSize> cases[] = {{{600, 400, 160}, Small},
                                                                                  {{601, 400, 160}, Medium},
                                                                                  {{1280, 800, 320}, Medium},
                                                                                  {{1920, 1200, 240}, Medium},
                                                                                  {{1920, 1200, 320}, Large}};
  for (const auto& [screen, size] : cases) {
    Screen::Set(screen);
    EXPECT_EQ(ParentalLock::Size(), size) << screen.Width;
  }
  // The screen is shared between tests, so the default is put back.
  Screen::Set({});
}

TEST_F(ParentsSectionTest, EventsPassOnlyWhenTheProductAllowsThem) {
  Facade::TrackEvent("Opened", {{"count", 3}}, true);
  EXPECT_THAT(RecordedEvents(), HasSubstr(R"("event":"[In App]-Opened","properties":{"count":3})"));

  // This is the product that the whole process uses, so each setting changed here is restored
  // before the test ends.
  Kelo::Platform::ProductInfo& product = *Facade::ProductInfo();
  product.TrackingEnabled = false;
  Facade::TrackEventNameOnly("Dropped", false);
  product.TrackingEnabled = true;
  const auto mode = std::exchange(product.MixpanelMode, Kelo::Platform::AnalyticsMode::Unknown);
  Facade::TrackEventNameOnly("Dropped", false);
  // The unknown Mixpanel mode holds back the named event before it, but not this one.
  Facade::TrackAdjustEvent("abc123");
  product.MixpanelMode = mode;
  EXPECT_THAT(RecordedEvents(), testing::AllOf(testing::Not(HasSubstr("Dropped")), HasSubstr("abc123")));
}

TEST(FancyLabel, MarkupChangesColourAndBadMarkupEndsTheText) {
  // A "#" with eight hex digits sets the colour, "#!" returns to the first one, and "##" is a
  // literal "#" that begins a new segment. A broken or unfinished code drops the rest of the text.
  // In the expected strings, "|" marks the end of a line.
  const std::pair<const char*, const char*> cases[] = {
      {"a#05c805ffb#!c\nd", "a:000000FF b:05C805FF c:000000FF |d:000000FF |"},
      {"a##b", "a:000000FF #b:000000FF |"},
      {"a#05c8zzffb", "a:000000FF |"},
      {"a#05", "a:000000FF |"},
  };
  for (const auto& [text, expected] : cases) {
    std::string found;
    for (const auto& line : Kelo::ReachKit::FancyLabel::Parse(text, {}, Color::Black())) {
      for (const auto& segment : line) found += fmt::format("{}:{} ", segment.text, segment.color.ToHex());
      found += '|';
    }
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
