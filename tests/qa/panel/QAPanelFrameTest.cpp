/*
 * Plays finger input frame by frame to the trigger that brings up the tester's tool, and checks
 * the tool's pages and its log tester. Taps go through InputQueue and reach the trigger when a
 * frame is stepped, where they add to tapCount until the third one shows or hides the tool. The
 * tool is handed over as a template, and myQATool stays empty until it is first shown.
 */
#include "engine/input/InputQueue.h"
#include "engine/ui/UiText.h"
#include "engine/window/Screen.h"
#include "qa/panel/QAConsoleTester.h"
#include "qa/panel/QASceneTrigger.h"
#include "qa/panel/QAToggler.h"
#include "tests/support/Support.h"

namespace {

class QAPanelFrame : public testing::Test {
 protected:
  QAPanelFrame() {
    Scenes::LoadNow("Empty", Data::Array());
    Screen::Set({800, 600});
    tool = Node::Create("QATool");
    trigger = Make<QASceneTrigger>("QATrigger");
    trigger->QATool = tool;
  }
  ~QAPanelFrame() override {
    // Input and window size outlive a scene, so both are put back for the tests that follow.
    InputQueue::Reset();
    Scenes::LoadNow("Empty", Data::Array());
    Screen::Set({});
  }

  /// Puts down `fingers` together, and lifts them four frames later.
  static void Tap(int fingers) {
    for (int finger = 0; finger < fingers; ++finger) InputQueue::FingerDown(finger, {100.f + 40 * finger, 300});
    Frame::Step(4);
    for (int finger = 0; finger < fingers; ++finger) InputQueue::FingerUp(finger);
    // One more frame takes in the lifted fingers, so that the next tap begins with none down.
    Frame::Step();
  }

  Ref<Node> tool;
  Ref<QASceneTrigger> trigger;
};

TEST_F(QAPanelFrame, ThreeTapsOfFiveFingersShowTheToolAndTheNextThreeHideIt) {
  for (int tap = 0; tap < 3; ++tap) Tap(4);
  EXPECT_FALSE(trigger->myQATool) << "four fingers never count";
  for (int tap = 0; tap < 3; ++tap) Tap(5);
  ASSERT_TRUE(trigger->myQATool);
  EXPECT_TRUE(trigger->myQATool->IsActiveSelf());
  // Six fingers count as well: five is the least, not the exact number.
  for (int tap = 0; tap < 3; ++tap) Tap(6);
  EXPECT_FALSE(trigger->myQATool->IsActiveSelf());
  for (int tap = 0; tap < 3; ++tap) Tap(5);
  EXPECT_TRUE(trigger->myQATool->IsActiveSelf());
}

TEST_F(QAPanelFrame, TapsAfterTheWindowClosesStartANewCount) {
  Tap(5);
  Tap(5);
  // Two taps are counted by now; letting the whole interval pass sets them back to zero, so the
  // next tap is number one and not the third.
  Frame::StepSeconds(trigger->TapTimeIntervall);
  EXPECT_EQ(trigger->tapCount, 0);
  Tap(5);
  EXPECT_EQ(trigger->tapCount, 1);
  EXPECT_FALSE(trigger->myQATool);
}

TEST_F(QAPanelFrame, AFrameCountsOnlyWhenTheFirstFingerCameDownInIt) {
  InputQueue::FingerDown(0, {100, 300});
  Frame::Step();
  // Four more fingers make five on the screen, but the first came down a frame earlier, so this is
  // no tap.
  for (int finger = 1; finger < 5; ++finger) InputQueue::FingerDown(finger, {100.f + 40 * finger, 300});
  Frame::Step(4);
  EXPECT_EQ(trigger->tapCount, 0);
}

TEST_F(QAPanelFrame, PagesWrapBothWaysAndTheLabelCountsFromOne) {
  const Ref<UiText> label = Make<UiText>("Page");
  const Ref<QAToggler> toggler = tool->AddComponent<QAToggler>([&](QAToggler& made) {
    made.QATool = tool;
    made.pageText = label;
    for (const char* name : {"First", "Second", "Third"}) made.pages.Add(Node::Create(name, tool));
  });
  Frame::Step();
  EXPECT_EQ(label->Text, "1>");
  EXPECT_TRUE(toggler->pages[0]->IsActiveSelf());
  EXPECT_FALSE(toggler->pages[1]->IsActiveSelf());
  // Back from index 0 wraps to index 2, labelled "3>", and the next turn wraps forward to "1>".
  toggler->TurnBackPage();
  EXPECT_EQ(label->Text, "3>");
  EXPECT_TRUE(toggler->pages[2]->IsActiveSelf());
  toggler->TurnPage();
  EXPECT_EQ(label->Text, "1>");
  // The argument is an index from zero, so 1 opens the second page.
  toggler->TurnToPage(1);
  EXPECT_EQ(label->Text, "2>");
  EXPECT_FALSE(toggler->pages[0]->IsActiveSelf());
}

TEST_F(QAPanelFrame, TheLogTesterNumbersItsMessagesOnFromZero) {
  LogCapture log;
  const Ref<QAConsoleTester> tester = Make<QAConsoleTester>("Tester");
  // A call writes three messages from one running number: an info, an error and a warning. Three
  // calls use 0 to 8, with infos at 0, 3 and 6.
  for (int call = 0; call < 3; ++call) tester->CreateLog();
  // Other infos may be logged alongside, so these need only be among them, while errors and
  // warnings have to match exactly.
  EXPECT_THAT(log.infos, testing::IsSupersetOf({"Log number 0", "Log number 3", "Log number 6"}));
  EXPECT_THAT(log.errors, testing::ElementsAre("Log Error number 1", "Log Error number 4", "Log Error number 7"));
  EXPECT_THAT(log.warnings,
              testing::ElementsAre("Log Warning number 2", "Log Warning number 5", "Log Warning number 8"));
}

}  // namespace
