/*
 * Checks how a seesaw weighs its seats, tilts its plank and sounds while it moves. MakeSeesaw
 * builds the nodes asleep, lets the caller load the seats, and only then adds the component and
 * wakes it. Put loads a seesaw that is already running, and the tests then run frames until the
 * plank has settled. Tilt reads the outcome: positive with the left side down, negative with the
 * right.
 */
#include "frame/MathUtils.h"
#include "rides/Seesaw.h"
#include "tests/rides/Fairground.h"

namespace {

class SeesawTest : public Fairground {
 protected:
  /// Seats 2 wide at either end of a plank 6 long, each with its sounds.
  Ref<Seesaw> MakeSeesaw(const std::function<void(Ref<VudizSurface>, Ref<VudizSurface>)>& load = {}) {
    const Ref<Node> node = Asleep("Seesaw");
    const Ref<Node> plank = Node::Create("Plank", node);
    const Ref<VudizSurface> left = MakeSurface("Left", SurfaceCollider::SurfaceType::Chair, {-3, 0, 0});
    const Ref<VudizSurface> right = MakeSurface("Right", SurfaceCollider::SurfaceType::Chair, {3, 0, 0});
    left->transform()->SetParent(plank);
    right->transform()->SetParent(plank);
    // Runs before the component exists, so whoever is seated here is already in place when the
    // seesaw first wakes.
    if (load) load(left, right);
    const Ref<Seesaw> seesaw = node->AddComponent<Seesaw>([&](Seesaw& made) {
      made.leftSurface = left;
      made.rightSurface = right;
      made.plank = plank;
      made.SeesawTipping.Enabled = made.SeesawLanding.Enabled = true;
      made.SeesawTipping.AudioClips = {Clip("seesaw-tip")};
      made.SeesawLanding.AudioClips = {Clip("seesaw-land")};
    });
    node->SetActive(true);
    Frame::Step();
    return seesaw;
  }

  /// A thing of that footprint on the seat.
  Ref<Item> Put(Ref<VudizSurface> seat, Vec2 footprint) {
    const Ref<Item> thing = MakeItem("Thing", XY(seat->transform()->Position()) + Vec2{1, 1});
    // A corner and a size, centred on the thing: a footprint of {3, 1} gets the corner {-1.5,
    // -0.5}.
    thing->GroundBox()->BoxTestRect = {-footprint * 0.5f, footprint};
    thing->DepthSorting.AttachToParentDepthSorter(seat->transform());
    // No fall is played out, so the landing is announced by hand, once the thing hangs on the
    // seat.
    seat->OnObjectLandedOnThis.Raise(thing);
    return thing;
  }

  static float Tilt(Ref<Seesaw> seesaw) {
    return Kelo::Utils::MathUtils::NormalizeAngle(seesaw->plank->EulerAngles().z);
  }
};

TEST_F(SeesawTest, ASeatIsAsHeavyAsTheRoundedFootprintsOnIt) {
  // The weight is the area, with halves rounded to the even number: 2.5 becomes 2 but 3.5 becomes
  // 4, and 0.4 counts as nothing.
  const struct {
    Vec2 footprint;
    float weight;
  } kCases[] = {{{1, 0.4f}, 0}, {{1, 2.5f}, 2}, {{1, 3.5f}, 4}, {{2, 1.5f}, 3}};
  for (const auto& c : kCases) {
    const Ref<Seesaw> seesaw = MakeSeesaw();
    Put(seesaw->leftSurface, c.footprint);
    float weight = -1;
    Seesaw::CalculateWeight(weight, seesaw->leftSurface);
    EXPECT_EQ(weight, c.weight) << c.footprint.x << "x" << c.footprint.y;
    DestroyNow(seesaw->node());
  }
}

TEST_F(SeesawTest, TheHeavierSideTipsDownTwentyDegreesWithSoundsAndEqualLoadsLevelIt) {
  const Ref<Seesaw> seesaw = MakeSeesaw();
  Put(seesaw->rightSurface, {3, 1});
  EXPECT_FLOAT_EQ(seesaw->duration, 0.25f);  // The other seat is empty.
  Run(1);
  EXPECT_NEAR(Tilt(seesaw), -20, 0.01f);
  EXPECT_EQ(sounds->Heard(), "seesaw-tip seesaw-land");
  EXPECT_NEAR(seesaw->rightSurface->transform()->EulerAngles().z, 0, 0.01f);  // Seats stay level.

  Put(seesaw->leftSurface, {1, 1});
  Run(1);
  EXPECT_NEAR(Tilt(seesaw), -20, 0.01f);  // Still the heavier side.
  // Joins the thing already there, so the left now holds 1 + 2 against the 3 on the right.
  Put(seesaw->leftSurface, {2, 1});
  EXPECT_FLOAT_EQ(seesaw->duration, 0.75f);  // Three against three.
  Run(1);
  EXPECT_NEAR(Tilt(seesaw), 0, 0.01f);
  // Coming level adds a tip but no landing.
  EXPECT_EQ(sounds->Heard(), "seesaw-tip seesaw-land seesaw-tip");
}

TEST_F(SeesawTest, ASeesawLoadedWithSomeoneOnASeatTipsSilentlyAtItsFirstFrame) {
  const Ref<Seesaw> seesaw = MakeSeesaw([&](Ref<VudizSurface> left, Ref<VudizSurface>) {
    const Ref<Character> lina = MakeCharacter("Lina", {.at = {-3, 0}, .parent = left->transform()});
    (void)lina;
  });
  Run(1);
  EXPECT_NEAR(Tilt(seesaw), 20, 0.01f);
  EXPECT_EQ(sounds->Heard(), "");
}

}  // namespace
