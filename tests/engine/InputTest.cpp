/*
 * Queues raw pointer, key and text events, steps the frame, and checks what Input then reports for
 * that frame alone. NextPointers does the stepping itself, so each call uses up a frame and the
 * order of calls is the timeline of a test. The queue is static and shared by the tests, so the
 * fixture resets it before and after each one. The last two tests set Screen and Clipboard
 * directly and need no frame.
 */
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/window/Screen.h"
#include "tests/support/Support.h"

namespace {

class InputTest : public testing::Test {
 protected:
  InputTest() { InputQueue::Reset(); }
  ~InputTest() override { InputQueue::Reset(); }

  /// Runs a frame, and tells its pointers as "id phase x+deltaX".
  static std::string NextPointers() {
    constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "canceled"};
    Frame::Step();
    std::string text;
    for (const Touch& touch : Input::Pointers()) {
      // The delta has its sign forced, so a pointer at 57 that moved by 7 reads "57+7" and one at
      // rest reads "57+0".
      text += fmt::format("{}{} {} {}{:+}", text.empty() ? "" : ", ", touch.FingerId,
                          kPhases[static_cast<int>(touch.Phase)], touch.Position.x, touch.DeltaPosition.x);
    }
    return text;
  }
};

TEST_F(InputTest, FingersGoThroughTheirPhasesAndReuseTheLowestId) {
  InputQueue::FingerDown(70, {10, 0});
  InputQueue::FingerDown(80, {50, 0});
  EXPECT_EQ(NextPointers(), "0 began 10+0, 1 began 50+0");
  EXPECT_TRUE(Input::UsesTouch());
  InputQueue::FingerMove(80, {52, 0});
  // Two moves within a frame add up: 50 to 52 to 57 is told once, with a delta of 7 and not the
  // last 5.
  InputQueue::FingerMove(80, {57, 0});
  EXPECT_EQ(NextPointers(), "0 still 10+0, 1 moved 57+7");
  InputQueue::FingerUp(70);
  EXPECT_EQ(NextPointers(), "0 ended 10+0, 1 still 57+0");
  InputQueue::FingerDown(90, {5, 0});
  // The finger came down in this same frame, so its "began" is told first and the cancelling waits
  // for the next frame.
  InputQueue::ReleaseAll();
  EXPECT_EQ(NextPointers(), "1 still 57+0, 0 began 5+0");
  EXPECT_EQ(NextPointers(), "1 canceled 57+0, 0 canceled 5+0");
  EXPECT_EQ(NextPointers(), "");
}

TEST_F(InputTest, TapsWithinOneFrameAreAllDeliveredWhereTheyHappened) {
  for (const float x : {10.f, 20.f}) {
    InputQueue::FingerDown(1, {x, 0});
    InputQueue::FingerUp(1);
  }
  InputQueue::MouseMove({30, 0});
  InputQueue::KeyDown(Key::MouseLeft);
  InputQueue::MouseMove({35, 0});
  InputQueue::KeyUp(Key::MouseLeft);
  // One tap fills two frames, down then up, so nothing that was queued together is lost. The mouse
  // is pointer -1 and waits for the fingers to finish.
  for (const char* expected :
       {"0 began 10+0", "0 ended 10+0", "0 began 20+0", "0 ended 20+0", "-1 began 30+0", "-1 ended 35+5", ""}) {
    EXPECT_EQ(NextPointers(), expected);
  }
  EXPECT_FALSE(Input::UsesTouch());
}

TEST_F(InputTest, AFingerEndsAMouseDragBeforeItBegins) {
  InputQueue::KeyDown(Key::MouseLeft);
  EXPECT_EQ(NextPointers(), "-1 began 0+0");
  InputQueue::FingerDown(1, {9, 0});
  // The finger's start is held back for a frame, so UsesTouch still answers for the mouse here.
  EXPECT_EQ(NextPointers(), "-1 ended 0+0");
  EXPECT_FALSE(Input::UsesTouch());
  EXPECT_EQ(NextPointers(), "0 began 9+0");
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
  InputQueue::KeyDown(Key::Escape);
  // Released within the frame it went down in, the key still counts as held for that whole frame.
  // The release is told in the next.
  InputQueue::KeyUp(Key::Escape);
  InputQueue::Type("hé");
  Frame::Step();
  EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::IsHeld(Key::Escape) && !Input::WentUp(Key::Escape));
  EXPECT_EQ(Input::TypedText(), "hé");
  Frame::Step();
  EXPECT_TRUE(!Input::WentDown(Key::Escape) && !Input::IsHeld(Key::Escape) && Input::WentUp(Key::Escape));
  EXPECT_EQ(Input::TypedText(), "");
}

TEST(ScreenTest, AScreenThatTellsLittleStillHasASizeADpiAndASafeArea) {
  const Screen::Description before{.Width = Screen::Width(), .Height = Screen::Height()};
  // A width of 0 is raised to 1, and a safe area that is not given covers the whole screen.
  Screen::Set({.Width = 0, .Height = 1200});
  EXPECT_EQ(Screen::Width(), 1);
  EXPECT_FLOAT_EQ(Screen::Dpi(), 200);  // A screen six inches high.
  EXPECT_EQ(Screen::SafeArea().width, 1);
  EXPECT_EQ(Screen::SafeArea().height, 1200);
  Screen::Set({.Width = 800, .Height = 600, .Dpi = 96, .SafeArea = Rect(10, 0, 780, 600)});
  EXPECT_FLOAT_EQ(Screen::Dpi(), 96);
  EXPECT_EQ(Screen::SafeArea().x, 10);
  Screen::Set(before);
}

TEST(ClipboardTest, WithNoWindowTheProgramKeepsItsOwn) {
  Clipboard::SetText("Vimo");
  EXPECT_EQ(Clipboard::Text(), "Vimo");
}

}  // namespace
