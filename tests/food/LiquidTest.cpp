/*
 * Checks how liquids mix, boil, react, smoke and are saved. Most cases pour a Liquid into a basin
 * through its LiquidContainer and read the mixture back from LiquidComponent. Colour is a mean
 * weighted by units, while the clear and smoke amounts decide the kind, the boil time and the
 * particles. Boiling runs on frame time, so those tests step the frames to just before and just
 * after an expected change.
 */
#include <chrono>

#include "engine/particles/ParticleSystem.h"
#include "tests/food/Kitchen.h"

TEST_F(Kitchen, PouringGivesTheMeanOfEveryColourPouredIn) {
  const struct {
    std::vector<Color> pours;
    Color expected;
    int amount;
  } kCases[] = {
      {{kRed}, kRed, 1},
      {{kRed, kBlue}, Color(0.5f, 0, 0.5f), 2},
      {{kRed, kBlue, kRed}, Color(2 / 3.f, 0, 1 / 3.f), 3},
      {{kRed, kRed}, kRed, 1},  // The same liquid again adds nothing.
  };
  for (const auto& [pours, expected, amount] : kCases) {
    const Ref<LiquidHolderSimple> basin = Basin();
    for (Color color : pours) {
      Liquid drink = Drink(color);
      basin->LiquidHolder.AddLiquid(drink);
    }
    const Liquid& held = basin->LiquidHolder.LiquidComponent;
    EXPECT_TRUE(Near(held.LiquidColor, expected)) << pours.size();
    EXPECT_EQ(held.AllAmount(), amount) << pours.size();
  }
}

// A tap pours into what stands under it in every frame, for as long as it stands there: each pour must cost the same,
// not more for every one before it.
TEST_F(Kitchen, PouringStaysAsQuickAfterThousandsOfPours) {
  const Ref<LiquidHolderSimple> basin = Basin();
  Liquid red = Drink(kRed), blue = Drink(kBlue, /*clear=*/0, /*smoke=*/1);
  basin->LiquidHolder.AddLiquid(red);
  constexpr int kPours = 20'000;
  const auto start = std::chrono::steady_clock::now();
  // Add() is called on the liquid itself, without the container around it. Blue is smoke and the
  // basin began with clear water, so the pour never equals the mixture and is not refused.
  for (int i = 0; i < kPours; ++i) basin->LiquidHolder.LiquidComponent.Add(blue);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took.count(), 1.0);  // It takes some milliseconds.
  const float n = kPours;
  EXPECT_TRUE(Near(basin->LiquidHolder.LiquidComponent.LiquidColor, Color(1 / (n + 1), 0, n / (n + 1))));
}

TEST_F(Kitchen, PouringDecidesTheKindByTheClearWater) {
  using Kind = Combineable::CombineIDEnum;
  // Clear water in the basin keeps its say: milk with orange poured in becomes None, and milk with
  // milk stays milk. Without clear water, be it smoke alone or nothing at all, the poured kind
  // takes over.
  const struct {
    int clear, smoke;
    Kind held, poured, expected;
  } kCases[] = {
      {1, 0, Kind::Milk, Kind::Orange, Kind::None},
      {1, 0, Kind::Milk, Kind::Milk, Kind::Milk},
      {0, 2, Kind::Milk, Kind::Orange, Kind::Orange},
      {0, 0, Kind::None, Kind::Orange, Kind::Orange},
  };
  for (const auto& [clear, smoke, held, poured, expected] : kCases) {
    const Ref<LiquidHolderSimple> basin = Basin();
    Liquid& liquid = basin->LiquidHolder.LiquidComponent;
    liquid.LiquidColor = kRed;
    liquid.ClearAmount = clear;
    liquid.SmokeAmount = smoke;
    liquid.CombineID = held;
    // The same colour and amounts: the pour is refused, but not its kind and science.
    Liquid drink = Drink(kRed, clear, smoke);
    drink.CombineID = poured;
    drink.ContainsScience = true;
    basin->LiquidHolder.AddLiquid(drink);
    EXPECT_EQ(liquid.CombineID, expected) << clear << smoke;
    EXPECT_TRUE(liquid.ContainsScience);
    EXPECT_EQ(liquid.AllAmount(), clear + smoke);
  }
}

TEST_F(Kitchen, BoilTimeShortensWithTheShareOfSmoke) {
  // The times fit 3 s times the share of clear water, with 1 s as the least: 3 clear to 1 smoke
  // gives 3 × 0.75 = 2.25, while 1 to 3 would give 0.75 and is held at 1.
  const struct {
    int clear, smoke;
    float seconds;
  } kCases[] = {{1, 0, 3}, {0, 1, 1}, {3, 1, 2.25f}, {1, 3, 1}};
  for (const auto& [clear, smoke, seconds] : kCases) {
    const Ref<LiquidHolderSimple> basin = Basin();
    Liquid drink = Drink(kRed, clear, smoke);
    basin->LiquidHolder.AddLiquid(drink);
    EXPECT_FLOAT_EQ(basin->LiquidHolder.LiquidComponent.BoilTime, seconds) << clear << smoke;
  }
}

TEST(Liquids, TasteBadFromFourUnitsOn) {
  for (int amount : {3, 4}) EXPECT_EQ(Kitchen::Drink(kRed, amount).IsShittyBlend(), amount > 3);
}

TEST(Liquids, RandomMixesAreNeverEmpty) {
  Random::Seed(7);
  Liquid liquid;
  for (int i = 0; i < 400; ++i) {
    // Even rounds pass a colour with alpha 0, yet the result must still have at least 0.75, so the
    // given alpha cannot be taken over as it is. The fixed seed makes all 400 rounds repeatable.
    i % 2 ? liquid.Randomize() : liquid.RandomizeWithColor(Color(0.2f, 0.3f, 0.4f, 0));
    EXPECT_GT(liquid.AllAmount(), 0);
    EXPECT_GE(liquid.LiquidColor.a, 0.75f);
  }
}

TEST(Liquids, SaveTheirColourInBytes) {
  Liquid liquid = Kitchen::Drink(Color(0.5f, 1.5f, -1, 1), 2, 1);
  liquid.CombineID = Combineable::CombineIDEnum::Cocoa;
  Liquid::SerializableLiquid record;
  record.Save(liquid);
  // Channels are held to 0 to 1 and then cut, not rounded: 0.5 × 255 = 127.5 becomes 127, 1.5
  // becomes 255 and -1 becomes 0. Half red therefore comes back as about 0.498.
  EXPECT_EQ(record.ColorR, 127);
  EXPECT_EQ(record.ColorG, 255);
  EXPECT_EQ(record.ColorB, 0);

  Liquid loaded;
  record.Load(loaded);
  EXPECT_FLOAT_EQ(loaded.LiquidColor.r, 127 / 255.f);
  EXPECT_EQ(loaded.AllAmount(), 3);
  EXPECT_EQ(loaded.CombineID, Combineable::CombineIDEnum::Cocoa);
}

TEST_F(Kitchen, ABoilEndsInAReactionThatEmpties) {
  const struct {
    int clear, smoke;
    bool science;
    float boil;    ///< Seconds.
    float vanish;  ///< Seconds after the boil.
  } kCases[] = {
      {1, 0, false, 3, 0.5f},  // It fades.
      {1, 0, true, 3, 0.5f},
      {0, 1, true, 1, 0},  // Smoke goes up at once.
  };
  // For the first row the checks fall at 2.9 s, still full; at 3.35 s, halfway through the fade
  // and still counted as filled; and at 3.85 s, empty. In the smoke row nothing is left as early
  // as 1.1 s.
  for (const auto& [clear, smoke, science, boil, vanish] : kCases) {
    const Ref<LiquidHolderSimple> basin = Basin();
    Liquid drink = Drink(kRed, clear, smoke);
    drink.ContainsScience = science;
    basin->LiquidHolder.AddLiquid(drink);
    basin->LiquidHolder.Boil();
    Frame::StepSeconds(boil - 0.1f);
    EXPECT_TRUE(basin->LiquidHolder.Filled());
    Frame::StepSeconds(0.2f + vanish / 2);
    EXPECT_EQ(basin->LiquidHolder.Filled(), vanish > 0) << clear << smoke;
    Frame::StepSeconds(vanish);
    EXPECT_FALSE(basin->LiquidHolder.Filled()) << clear << smoke;
  }
}

TEST_F(Kitchen, ABoilThatIsStoppedKeepsTheLiquidEvenAfterATopUp) {
  const Ref<LiquidHolderSimple> basin = Basin();
  Liquid red = Drink(kRed), blue = Drink(kBlue);
  basin->LiquidHolder.AddLiquid(red);
  basin->LiquidHolder.Boil();
  Frame::StepSeconds(1);
  basin->LiquidHolder.AddLiquid(blue);
  basin->LiquidHolder.Boil();  // As a pot on the heat does when it is topped up.
  // Boil() has been called twice by now, and this one stop must end both. The 6 s that follow are
  // longer than a whole boil of 3 s and its fade, so a forgotten one would empty the basin.
  basin->LiquidHolder.StopBoil();
  Frame::StepSeconds(6);
  EXPECT_EQ(basin->LiquidHolder.LiquidComponent.AllAmount(), 2);
  EXPECT_FALSE(basin->LiquidHolder.IsBoiling);
}

TEST_F(Kitchen, AJarThatHoldsACreatureKeepsItsWater) {
  LogCapture log;  // Until items can be made whole, a creature is only partly one.
  const Ref<Node> parent = Node::Create("Creatures");
  // The creature is put under its parent before the jar's first frame, in which the jar finds it.
  // No water was given to the jar, so that it is filled afterwards comes from the creature alone.
  Thing("Fish", {}, [](Item&, Ref<Node>) {})->transform()->SetParent(parent);
  const Ref<LiquidHolderSimple> jar = Basin(0, nullptr);
  jar->LiquidHolder.CanFish = true;
  jar->LiquidHolder.FishedItemParent = parent;
  Frame::Step();
  LiquidContainer& holder = jar->LiquidHolder;
  EXPECT_TRUE(holder.Infinite);
  EXPECT_TRUE(holder.Filled());
  holder.Empty();
  EXPECT_TRUE(holder.Filled());
  DestroyNow(parent);
}

TEST_F(Kitchen, ParticlesRiseByTheShareOfTheirIngredient) {
  const Ref<LiquidManager> manager = LiquidManager::Instance();
  for (Ref<ParticleSystem>* slot :
       {&manager->SmokeParticles, &manager->FizzParticles, &manager->FoamParticles, &manager->IceParticles}) {
    *slot = Make<ParticleSystem>("Template");
    (*slot)->PlayOnActivate = false;
    (*slot)->RateOverTime = 10;
    (*slot)->Lifetime = 2;
  }
  // With the template's rate of 10, equal parts give 10 × 1.4 × 0.5 = 7, and forty units of smoke
  // stop at 60. Without smoke the rate is 0 and the particles do not play.
  const struct {
    int clear, smoke;
    float smokeRate, fizzRate;
    bool smokes;
  } kCases[] = {
      {2, 2, 10 * 1.4f * 0.5f, 0, true},  // Half smoke.
      {0, 40, 60, 0, true},               // Held to the largest rate.
      {3, 0, 0, 0, false},
  };
  for (const auto& [clear, smoke, smokeRate, fizzRate, smokes] : kCases) {
    const Ref<LiquidHolderSimple> basin = Basin();
    Frame::Step();
    Liquid drink = Drink(kRed, clear, smoke);
    basin->LiquidHolder.AddLiquid(drink);
    const Liquid& held = basin->LiquidHolder.LiquidComponent;
    ASSERT_TRUE(held.SmokeParticles && held.FizzParticles);
    EXPECT_NEAR(held.SmokeParticles->RateOverTime.Max, smokeRate, 1e-4f) << clear << smoke;
    EXPECT_NEAR(held.FizzParticles->RateOverTime.Max, fizzRate, 1e-4f);
    EXPECT_EQ(held.SmokeParticles->IsPlaying(), smokes);
    EXPECT_FALSE(held.FizzParticles->IsPlaying());
    // The smoke is the liquid's red moved two thirds of the way to white.
    EXPECT_TRUE(Near(held.SmokeParticles->StartColor.Min, Color(1, 2 / 3.f, 2 / 3.f)));
  }
}

TEST_F(Kitchen, ABasinThatGoesWhileItBoilsIsForgottenQuietly) {
  const Ref<LiquidHolderSimple> basin = Basin();
  Liquid drink = Drink(kRed);
  basin->LiquidHolder.AddLiquid(drink);
  basin->LiquidHolder.Boil();
  Frame::Step();
  Destroy(basin->node());
  // Longer than the 3 s boil and the fade after it, so anything still waiting on the destroyed
  // basin would have come due by then.
  Frame::StepSeconds(5);  // Nothing is logged.
}
