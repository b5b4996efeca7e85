/*
 * Tests the home button's appearance and its two ways back to the start scene, a tap and the back
 * key. Showing, hiding and pressing all animate the node's scale, so the tests step time forward
 * and read the scale to see how far an animation has come. Both ways home run the same action
 * delegate, which is counted, and then change the scene after some time.
 */
#include "engine/input/InputQueue.h"
#include "frame/BehaviourUpdater.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "globemap/HomeButton.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class HomeButtonTest : public testing::Test {
 protected:
  HomeButtonTest() {
    TestWorld::Enter("GlobeMap");
    Make<BehaviourUpdater>("Updater");
    button_ = Make<HomeButton>("Home");
    button_->ActionDelegate = [this] { ++actions_; };
  }
  // The lock is static, so a test that ends early must not leave it set for the next one.
  ~HomeButtonTest() override { LoadingManager::LockGuiInteractions = false; }

  float Scale() const { return button_->transform()->LocalScale().x; }
  // Key down and key up are queued together and handled in a single frame, which makes one full
  // press.
  static void PressBackKey() {
    InputQueue::KeyDown(Key::Escape);
    InputQueue::KeyUp(Key::Escape);
    Frame::Step();
  }

  TestWorld world_;
  Ref<HomeButton> button_;
  int actions_ = 0;
};

TEST_F(HomeButtonTest, ShowingWhatIsShownOrHidingWhatIsHiddenChangesNothing) {
  button_->Hide(false);  // Never shown.
  Frame::StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1);

  button_->Show(true);
  button_->Hide(false);
  Frame::StepSeconds(0.2f);
  // The first Hide began 0.2 s ago and ends within 0.35 s in all. Had this call started it over,
  // only 0.15 s would have passed at the check and the scale would still be above 0.
  button_->Hide(false);  // Must not start the shrinking over.
  Frame::StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(Scale(), 0);
  EXPECT_FALSE(button_->IsVisible());

  button_->Show(false);
  Frame::StepSeconds(0.5f);
  button_->Show(false);
  Frame::StepSeconds(1.5f);
  EXPECT_NEAR(Scale(), 1, 0.01f);
  EXPECT_TRUE(button_->IsVisible());
}

TEST_F(HomeButtonTest, ItSwellsUnderTheFingerAndShrinksWhenTheFingerSlidesOff) {
  button_->Show(true);
  button_->OnPress();
  Frame::StepSeconds(1.5f);
  EXPECT_NEAR(Scale(), GlobeMapUIBaseButton::BIG_SCALE, 0.01f);
  // The exit comes before the release, as when a finger slides off, and that is what keeps the
  // release from counting as a tap.
  button_->OnExit();
  button_->OnRelease();
  Frame::StepSeconds(1.5f);
  EXPECT_NEAR(Scale(), GlobeMapUIBaseButton::DEFAULT_SCALE, 0.01f);
  EXPECT_EQ(actions_, 0) << "a finger that slid off taps nothing";
}

TEST_F(HomeButtonTest, ATapGoesHomeUnlessTheInterfaceIsLocked) {
  button_->OnPress();
  // The lock is checked when the finger lifts, not when it goes down. The refused release does not
  // use up the press either, so a second release after unlocking still counts.
  LoadingManager::LockGuiInteractions = true;
  button_->OnRelease();
  EXPECT_EQ(actions_, 0);
  LoadingManager::LockGuiInteractions = false;
  button_->OnRelease();
  EXPECT_EQ(actions_, 1);
  Frame::StepSeconds(3);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GetStartScene()->Title);
}

TEST_F(HomeButtonTest, TheBackKeyGoesHomeOnceEvenWhileTheButtonIsHiddenAndLocked) {
  button_->Hide(true);
  LoadingManager::LockGuiInteractions = true;
  PressBackKey();
  // The first press already started the way home, so the second one adds no action. Neither the
  // hidden button nor the lock holds the key back.
  PressBackKey();
  EXPECT_EQ(actions_, 1);
  LoadingManager::LockGuiInteractions = false;
  Frame::StepSeconds(3);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GetStartScene()->Title);
}

}  // namespace
