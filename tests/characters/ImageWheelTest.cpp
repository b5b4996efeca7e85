/*
 * Checks a wheel that shows three images at a time and turns when its buttons are picked or held.
 * The fixture raises the buttons' events by hand and then reads `curIndex`, the image numbers on
 * view. A saved wheel is loaded before its first frame, which decides whether the saved numbers
 * stand.
 */
#include "characters/ImageWheel.h"
#include "frame/ResourcePackageHairsalon.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Support.h"

namespace {

using Triple = ImageWheel::TripleInt;

/// A wheel of three images with its two buttons.
class ImageWheelTest : public testing::Test {
 protected:
  ImageWheelTest() {
    Make<ResourcePackageHairsalon>("Salon");
    wheel.AllImages = Assets::Create<MeshAnimationAsset>();
    wheel.AllImages->frameReferences.Resize(3);
    wheel.ButtonUp = Make<TouchInputParser>("Up");
    wheel.ButtonDown = Make<TouchInputParser>("Down");
    // The wheel is a plain member, not a component of a node, so the fixture enables it itself,
    // after giving it images and buttons.
    wheel.OnEnabled();
  }
  ~ImageWheelTest() override { wheel.OnDisabled(); }

  /// Holds the up button still for so many frames.
  void HoldUp(int frames) {
    for (int frame = 0; frame < frames; ++frame) wheel.ButtonUp->OnHold.Raise({}, true);
  }

  ImageWheel wheel;
};

TEST_F(ImageWheelTest, EachStepTurnsAllThreeViewsRound) {
  const std::tuple<Triple, int, Triple> cases[] = {
      {{2, 0, 1}, 1, {0, 1, 2}}, {{2, 0, 1}, -1, {1, 2, 0}}, {{0, 1, 2}, -1, {2, 0, 1}}};
  for (const auto& [from, step, to] : cases) {
    wheel.curIndex = from;
    wheel.Scroll(step);
    EXPECT_EQ(wheel.curIndex, to);
  }
}

TEST_F(ImageWheelTest, OnlyAWheelNeverTurnedStartsAtTheFirstImage) {
  // Three equal numbers cannot come from turning a wheel of three images, so all zeros mark one
  // never turned, and image 0 goes to the centre.
  const std::pair<Triple, Triple> cases[] = {{{0, 0, 0}, {2, 0, 1}}, {{0, 1, 2}, {0, 1, 2}}, {{1, 2, 0}, {1, 2, 0}}};
  for (const auto& [saved, shown] : cases) {
    ImageWheel::SerializableImageWheel{saved}.Load(wheel);
    wheel.OnFirstFrame();
    EXPECT_EQ(wheel.curIndex, shown);
  }
}

TEST_F(ImageWheelTest, TheButtonsStepOnlyWhenTouchedInside) {
  wheel.curIndex = {2, 0, 1};
  wheel.ButtonUp->OnPick.Raise({}, false);
  EXPECT_EQ(wheel.curIndex, (Triple{2, 0, 1}));
  wheel.ButtonUp->OnPick.Raise({}, true);
  EXPECT_EQ(wheel.curIndex, (Triple{0, 1, 2}));
  wheel.ButtonDown->OnPick.Raise({}, true);
  EXPECT_EQ(wheel.curIndex, (Triple{2, 0, 1}));

  // Up now steps by -1: from {2, 0, 1} each number drops by one, and 0 wraps round to 2.
  wheel.InverseScroll = true;
  wheel.ButtonUp->OnPick.Raise({}, true);
  EXPECT_EQ(wheel.curIndex, (Triple{1, 2, 0}));
}

TEST_F(ImageWheelTest, AHeldButtonRepeatsFasterUntilItIsReleased) {
  wheel.OnFirstFrame();
  const int center = wheel.curIndex.center;
  HoldUp(60);  // Steps after 0.4 s and 0.352 s more.
  EXPECT_EQ(wheel.curIndex.center, (center + 2) % 3);
  HoldUp(30);  // Then after about 0.31 s and 0.27 s.
  EXPECT_EQ(wheel.curIndex.center, (center + 4) % 3);

  wheel.ButtonUp->OnRelease.Raise({}, false);  // Even outside, a release starts the delay afresh.
  // At 60 frames a second this is about 0.33 s, short of the full 0.4 s but longer than the
  // shortened delay that holding on would have reached.
  HoldUp(20);
  EXPECT_EQ(wheel.curIndex.center, (center + 4) % 3);
  HoldUp(5);
  EXPECT_EQ(wheel.curIndex.center, (center + 5) % 3);
}

}  // namespace
