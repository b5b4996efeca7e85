#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "placement/VTouch.h"
#include "tests/support/Scrolling.h"
#include "tests/support/Support.h"

namespace {

/// A scene far wider than the view, with the camera in its middle.
class ScrollingBackgroundTest : public testing::Test {
 protected:
  ScrollingBackgroundTest() {
    Scenes::LoadNow("Empty", Data::Array());
    camera = Make<Camera>("Main Camera");
    camera->IsMain = true;
    camera->node()->AddComponent<BehaviourUpdater>();
    scroller = MakeScrollingBackground();
    scroller->OnBackGroundTap.Add([this] { ++taps; });
    Frame::Step(2);
  }
  ~ScrollingBackgroundTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  static VTouch Finger(int id, float x, TouchPhase phase) {
    VTouch touch;
    touch.TouchId = id;
    touch.Position = {x, 300, 0};
    touch.Phase = phase;
    return touch;
  }
  float CameraX() const { return camera->node()->Position().x; }

  Ref<Camera> camera;
  Ref<ScrollingBackground> scroller;
  int taps = 0;
};

// The system takes a finger away (a call comes in, a gesture of the system's own): that touch ends there, and the
// next finger scrolls again.
TEST_F(ScrollingBackgroundTest, ACanceledTouchIsForgottenWithoutAMoveOrATapAndTheNextFingerScrolls) {
  const float start = CameraX();
  scroller->OnPick(Finger(1, 600, TouchPhase::Began), true);
  scroller->OnRelease(Finger(1, 900, TouchPhase::Canceled), true);
  EXPECT_FALSE(scroller->HasTouch());
  EXPECT_EQ(taps, 0);
  Frame::Step(10);
  EXPECT_FLOAT_EQ(CameraX(), start);

  scroller->OnPick(Finger(2, 600, TouchPhase::Began), true);
  EXPECT_TRUE(scroller->HasTouch());
  scroller->OnMove(Finger(2, 500, TouchPhase::Moved), true);
  EXPECT_GT(CameraX(), start);
  Frame::Step(10);
  scroller->OnRelease(Finger(2, 500, TouchPhase::Ended), true);
  EXPECT_FALSE(scroller->HasTouch());
  EXPECT_EQ(taps, 0);
}

}  // namespace
