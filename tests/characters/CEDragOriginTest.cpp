/*
 * Checks the pull on a menu icon: a short one stretches it, a longer one upwards tears off a copy,
 * and one sideways turns the page instead. The constructor opens a real menu and takes the first
 * icon of its first page; Press, Move and Lift then play the pointer events of numbered fingers
 * and let frames pass.
 */
#include "engine/render/Camera.h"
#include "tests/characters/Menus.h"

namespace {

/// The first icon of an open bar with two pages, under one finger or two. The screen is 720 pixels high.
class CEDragOriginTest : public Menus {
 protected:
  CEDragOriginTest() {
    Make<Camera>("Main Camera")->IsMain = true;
    menu = MakeMenu(Icons(14));
    Ref<CEMenuAudioFacade> audio = menu->GetComponent<CEMenuAudioFacade>();
    audio->BeginDrag.Clip = Clip("begin");
    audio->DragOut.Clip = Clip("out");
    Frame::StepSeconds(3);
    menu->Open();
    Frame::StepSeconds(1);
    icon = menu->transform()->Find("Page(Clone)")->GetComponentInChildren<CEDragOrigin>();
  }

  // Searches at any depth, so a copy still attached to its icon counts as well; TornOff looks only
  // at direct children, where a copy lands once it is detached.
  int Appliers() const { return icon->DragRect->GetComponentsInChildren<CEDragApplier>().Count(); }
  int TornOff() const {
    int count = 0;
    for (Ref<Node> child : icon->DragRect->transform()->Children())
      count += child->GetComponent<CEDragApplier>() ? 1 : 0;
    return count;
  }

  void Press(int finger, Vec2 at = kStart) const {
    icon->OnPointerDown({.PointerId = finger, .Position = at, .PressPosition = at});
  }
  // The offset is measured from the start of the press, not from the last move: {0, 20} followed
  // by {3, 30} is a pull of 30 pixels up in all, not 50.
  void Move(int finger, Vec2 by) const {
    icon->OnDrag({.PointerId = finger, .Position = kStart + by, .PressPosition = kStart});
    Frame::Step(2);
  }
  void Lift(int finger) const {
    icon->OnPointerUp({.PointerId = finger});
    // Gives the shrinking or springing back a second to finish before anything is counted.
    Frame::StepSeconds(1);
  }

  static constexpr Vec2 kStart{640, 40};

  Ref<CEMenu> menu;
  Ref<CEDragOrigin> icon;
};

}  // namespace

TEST_F(CEDragOriginTest, TearsOffACopyWhenPulledFarEnough) {
  Press(1);
  Move(1, {0, 20});
  EXPECT_EQ(TornOff(), 0) << "20 pixels stretch the icon";
  EXPECT_GT(icon->ConnectedDragMover->AnchoredPosition().y, 5);
  Move(1, {3, 30});
  EXPECT_EQ(TornOff(), 1);
  EXPECT_EQ(Heard(), "begin out");

  Press(2);  // The first copy is off, so a second finger may pull another.
  Move(2, {0, 40});
  EXPECT_EQ(TornOff(), 2);
  Lift(1);
  Lift(2);
  EXPECT_EQ(Appliers(), 0) << "lifted copies shrink away";
}

TEST_F(CEDragOriginTest, ATapChangesNothingAndSpringsBack) {
  Press(1);
  Press(2);
  Move(1, {0, 10});
  EXPECT_EQ(Appliers(), 1) << "one finger at a time pulls";
  Lift(1);
  Lift(2);
  EXPECT_EQ(Appliers(), 0);
  EXPECT_NEAR(icon->ConnectedDragMover->AnchoredPosition().y, 0, 0.01f);
  EXPECT_EQ(Heard(), "begin");
}

TEST_F(CEDragOriginTest, APullSidewaysTurnsThePage) {
  Press(1);
  Move(1, {-30, 0});
  EXPECT_EQ(Appliers(), 1) << "30 pixels are not yet a swipe";
  // A total of 40 pixels to the left, 10 more than before, which is enough to drop the copy and
  // turn the page.
  Move(1, {-40, 0});
  EXPECT_EQ(Appliers(), 0);
  EXPECT_TRUE(menu->IsRunningSwipeAnimation());
  Lift(1);  // Ignored.
  // Lets the slide end, so that the refusal below comes from the last page and not from a running
  // animation. Fourteen icons fill two pages, 12 and 2, and the swipe has reached the second.
  Frame::StepSeconds(1);
  EXPECT_FALSE(menu->Swipe(true)) << "already on the last page";
}
