/*
 * Tests what a held container does each time OnHold runs: tilting over a basin and pouring into
 * it, or drawing from a tap. Jug builds the pouring side, and Hold alternates hold steps with
 * frames so that the tilt can build up over time. The tests then read the tilt, colors and fill
 * state on both sides.
 */
#include "tests/food/Kitchen.h"

namespace {

class Pouring : public Kitchen {
 protected:
  /// A jug whose spout is its own unit box, at `x`.
  static Ref<Item> Jug(float x, bool infinite = false) {
    return Thing("Jug", {x, 0}, [&](Item& jug, Ref<Node> node) {
      LiquidContainer& holder = jug.LiquidHolder;
      holder.Enabled = holder.CanFillOthers = true;
      holder.Infinite = infinite;
      holder.PouringArea = holder.MouthDetectionArea = node->GetComponent<CollisionArea>();
      holder.LiquidComponent.ClearAmount = 1;
      holder.LiquidComponent.LiquidColor = kRed;
    });
  }

  /// Holds it still, a hold step in every frame, for this long.
  static void Hold(Ref<Item> item, float seconds) {
    // One step is a sixtieth of a second, so 0.7 seconds is about 42 holds.
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      item->LiquidHolder.OnHold();
      Frame::Step();
    }
  }
};

}  // namespace

TEST_F(Pouring, AJugTiltsOverABasinAndPoursWhenTheTiltIsReached) {
  for (bool infinite : {false, true}) {
    const Ref<Item> jug = Jug(0.2f, infinite);
    const Ref<LiquidHolderSimple> basin = Basin();
    // A container pours only some time after it was last filled, and the clock of a new scene starts at zero.
    Frame::StepSeconds(LiquidContainer::TIME_TO_POUR);
    // After 0.7 seconds the jug leans past 40 degrees but has not poured; another 0.2 seconds
    // takes it over the pouring tilt.
    Hold(jug, 0.7f);
    EXPECT_FALSE(basin->LiquidHolder.Filled());
    EXPECT_GT(jug->ScaleComponent.ScaleTransform->EulerAngles().z, 40);
    Hold(jug, 0.2f);
    EXPECT_TRUE(Near(basin->LiquidHolder.LiquidComponent.LiquidColor, kRed));
    // A finite jug is emptied by the pour, while an infinite one stays full.
    EXPECT_EQ(jug->LiquidHolder.Filled(), infinite);
    jug->LiquidHolder.OnRelease();
    Frame::StepSeconds(1);
    // DeltaAngle measures around the circle, so a reading of 359.8 counts as 0.2 from upright.
    EXPECT_NEAR(DeltaAngle(jug->ScaleComponent.ScaleTransform->EulerAngles().z, 0), 0, 0.5f);
    DestroyNow(jug->node());
    DestroyNow(basin->node());
  }
}

TEST_F(Pouring, AnUnfillableBasinIsNeverPouredInto) {
  const Ref<Item> jug = Jug(0.2f);
  Basin(0, [](LiquidContainer& basin) { basin.Unfillable = true; });
  Frame::Step();
  // Longer than the 0.9 seconds that suffice for a fillable basin.
  Hold(jug, 2);
  EXPECT_TRUE(jug->LiquidHolder.Filled());
  EXPECT_NEAR(DeltaAngle(jug->ScaleComponent.ScaleTransform->EulerAngles().z, 0), 0, 0.5f);
}

TEST_F(Pouring, ACupUnderATapTurnsItOnForAMomentAndFillsOnce) {
  const Ref<LiquidSource> tap = Tap(kBlue);
  const Ref<Item> cup = Thing("Cup", {0.2f, 0}, [](Item& cup, Ref<Node> node) {
    cup.LiquidHolder.Enabled = true;
    cup.LiquidHolder.MouthDetectionArea = node->GetComponent<CollisionArea>();
  });
  int fills = 0;
  cup->LiquidHolder.OnFilled.Add([&] { ++fills; });
  Frame::StepSeconds(2);
  cup->LiquidHolder.OnHold();
  EXPECT_TRUE(tap->IsTurnedOn);
  EXPECT_TRUE(Near(cup->LiquidHolder.LiquidComponent.LiquidColor, kBlue));
  // The cup is already full here, so these sixty holds must not raise OnFilled again.
  for (int i = 0; i < 60; ++i) {
    cup->LiquidHolder.OnHold();
    Frame::Step();
  }
  EXPECT_EQ(fills, 1);
  Frame::StepSeconds(0.6f);
  EXPECT_FALSE(tap->IsTurnedOn);
  EXPECT_EQ(cup->LiquidHolder.LiquidComponent.AllAmount(), 1);
}
