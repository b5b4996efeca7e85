/*
 * Wakes an x-ray machine with a saved picture and frame and checks that its screen shows them,
 * then steps the screen by hand. The fixture's builder creates the pictures, the screen and the
 * machine anew and keeps the first two in its fields for the tests to compare against. A saved
 * picture outside the list must come up as the first one.
 */
#include "machines/XRayDentist.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

class Scanners : public Yard {
 protected:
  /// An x-ray of six pictures and one screen, woken with `savedPicture` and `savedFrame` as a load leaves them.
  Ref<XRayDentist> XRay(int savedPicture, int savedFrame) {
    const Ref<MeshAnimationAsset> frames = MakeSquaresAnimation(24, "xray");
    for (int i = 0; i < 6; ++i) {
      const Ref<MeshAnimationAsset> picture = Assets::Create<MeshAnimationAsset>();
      // Deals the 24 frames out in fours, so that no two pictures share one: picture 1 gets frames
      // 4 to 7.
      for (int frame = 0; frame < 4; ++frame) picture->frameReferences.Add(frames->frameReferences[i * 4 + frame]);
      pictures.Add(picture);
    }
    const Ref<Node> screenNode = Asleep("Screen");
    screen = screenNode->AddComponent<EffectObject>([&](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.StepTappable.Enabled = true;
      // The screen starts on picture 2, which no saved value in these tests names, so any other
      // picture on it was put there by the x-ray.
      made.StepTappable.Animator = AddAnimator(screenNode, pictures[2]);
      made.StepTappable.Animation = pictures[2];
    });
    const Ref<Node> node = Asleep("XRay");
    const Ref<XRayDentist> xray = node->AddComponent<XRayDentist>([&](XRayDentist& made) {
      made.MySaveState.ignoreSerialize = true;
      made.xRayPictures = pictures;
      made.screens = {screen};
      made.chair = Node::Create("Chair", node);
      made.animation = savedPicture;
      made.animationIndex = savedFrame;
    });
    // The screen wakes first, so it is ready when the x-ray wakes and sets its picture.
    screenNode->SetActive(true);
    node->SetActive(true);
    Frame::Step();
    return xray;
  }

  List<Ref<MeshAnimationAsset>> pictures;
  Ref<EffectObject> screen;
};

TEST_F(Scanners, AnXRayShowsItsSavedPictureAtItsSavedFrameAgain) {
  XRay(4, 2);
  EXPECT_EQ(screen->StepTappable.Animator->Animation(), pictures[4]);
  EXPECT_EQ(screen->StepTappable.Animator->CurrentFrame, 2);
  EXPECT_EQ(screen->StepTappable.CurrentFrame, 2);
}

TEST_F(Scanners, ASavedPictureBeyondTheListFallsBackToTheFirst) {
  // The valid places are 0 to 5: 6 is the first beyond them, 44 is far beyond and -1 lies below.
  for (const int saved : {6, 44, -1}) {
    const Ref<XRayDentist> xray = XRay(saved, 1);
    EXPECT_EQ(screen->StepTappable.Animator->Animation(), pictures[0]) << saved;
    EXPECT_EQ(xray->animation, 0) << saved;
    DestroyNow(xray->node());
    DestroyNow(screen->node());
    // XRay() appends to this list, so without the clearing the next round would have twelve
    // pictures, the first six left from this one.
    pictures.Clear();
  }
}

TEST_F(Scanners, EachPictureStepsTheScreensOnAFrame) {
  const Ref<XRayDentist> xray = XRay(0, 0);
  xray->CycleScreens(pictures[1]);
  xray->CycleScreens(pictures[1]);
  EXPECT_EQ(screen->StepTappable.Animator->Animation(), pictures[1]);
  EXPECT_EQ(xray->animationIndex, 2);
  // Every call moves on one frame, even one that changes the picture: 0, 1, 2, then 3, the last of
  // a picture's four.
  xray->CycleScreens(pictures[2]);
  EXPECT_EQ(screen->StepTappable.Animator->Animation(), pictures[2]);
  EXPECT_EQ(xray->animationIndex, 3) << "A new picture goes on from the frame shown";
}

}  // namespace
