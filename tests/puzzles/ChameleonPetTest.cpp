/*
 * Feeds a pet through its mouth handlers and checks the colours it shows as time passes. Food and
 * drink set target colours that the shown ones move towards, while anything rainbow stops that
 * shift and lets the hue cycle instead. MakeChameleon() applies its settings before the pet wakes,
 * which is how a test puts a saved state in place, and has already stepped one frame when it
 * returns. The last test adds a PetMorpher to the same pet and taps through its forms.
 */
#include "food/Liquid.h"
#include "puzzles/ChameleonPet.h"
#include "puzzles/PetMorpher.h"
#include "tests/puzzles/Yard.h"

namespace {

class Chameleon : public Yard {
 protected:
  Ref<ChameleonPet> MakeChameleon(const std::function<void(ChameleonPet&)>& configure = {}) {
    const Ref<Node> root = Asleep("Chameleon");
    const Ref<ChameleonPet> pet = ItemOn<ChameleonPet>(root, AreaOn(root, {-0.5f, 0}, {1, 1}), [&](ChameleonPet& made) {
      if (configure) configure(made);
    });
    root->SetActive(true);
    Frame::Step();
    return pet;
  }

  /// Food of two colours, or a thing without any that is called so.
  static Ref<Item> Food(const std::string& name, std::optional<std::pair<Color, Color>> colours) {
    const Ref<Node> node = Asleep(name);
    return node->AddComponent<Item>([&](Item& made) {
      // Without colours the item keeps its default settings, and its name is all that sets it
      // apart.
      if (!colours) return;
      made.Trashable.Enabled = true;
      made.Trashable.FoodPrimary = colours->first;
      made.Trashable.FoodSecondary = colours->second;
    });
  }

  static void ExpectColour(Color shown, Color expected, const char* what) {
    EXPECT_NEAR(shown.r, expected.r, 1e-3f) << what;
    EXPECT_NEAR(shown.g, expected.g, 1e-3f) << what;
    EXPECT_NEAR(shown.b, expected.b, 1e-3f) << what;
    // The colours may be off by a thousandth a channel, but alpha has to be 1 whatever `expected`
    // holds.
    EXPECT_FLOAT_EQ(shown.a, 1) << what;
  }
};

TEST_F(Chameleon, ItTakesOnTheColoursOfItsFoodASecondAfterEatingIt) {
  const Ref<ChameleonPet> pet = MakeChameleon();
  const Color before = pet->CurrentPrimaryColor();
  const Color blue = ColorHSV(0.6f, 0.8f, 0.9f), pink = ColorHSV(0.9f, 0.5f, 1);
  pet->HandleMouthEat(Food("Berry", std::pair{blue, pink}));
  EXPECT_EQ(pet->targetPrimaryColor, blue) << "the colours to come are set at once, and saved so";
  // At 0.9 s the wait of one second before the shift is not over yet. The 20 s that follow cover
  // the rest of it and the whole shift.
  Frame::StepSeconds(0.9f);
  ExpectColour(pet->CurrentPrimaryColor(), before, "still its own a moment after");
  Frame::StepSeconds(20);
  EXPECT_FALSE(pet->IsShifting());
  ExpectColour(pet->CurrentPrimaryColor(), blue, "primary");
  ExpectColour(pet->CurrentSecondaryColor(), pink, "secondary");
}

TEST_F(Chameleon, ADrinkGivesItTheDrinksColourAndATurnedOneBesideIt) {
  const Ref<ChameleonPet> pet = MakeChameleon();
  Liquid juice;
  juice.LiquidColor = Color(1, 0, 0, 1);
  pet->HandleMouthDrink(juice);
  Frame::StepSeconds(20);
  ExpectColour(pet->CurrentPrimaryColor(), Color(1, 0, 0, 1), "primary");
  const ColorHSV secondary(pet->CurrentSecondaryColor());
  // Pure red has hue 0, so a secondary hue of 0.2 is the drink's own hue turned by a fifth of the
  // circle.
  EXPECT_NEAR(secondary.Hue, 0.2f, 1e-3f);
}

TEST_F(Chameleon, AnythingRainbowMakesItCycleHuesFromWhatItShows) {
  const Ref<ChameleonPet> pet = MakeChameleon();
  pet->HandleMouthEat(Food("Boot", std::nullopt));
  EXPECT_FALSE(pet->IsShifting()) << "what is neither food nor rainbow changes nothing";
  // The berry starts a shift, so that there is one under way for the candy to stop.
  pet->HandleMouthEat(Food("Berry", std::pair{Color(0, 0, 1, 1), Color(0, 1, 0, 1)}));
  // This item has no colours, so its name alone brings on the rainbow.
  pet->HandleMouthEat(Food("RAINBOW_candy", std::nullopt));
  EXPECT_TRUE(pet->isRainbow);
  EXPECT_FALSE(pet->IsShifting()) << "the shift under way stops";
  const float hue = ColorHSV(pet->CurrentPrimaryColor()).Hue;
  Frame::StepSeconds(1);
  // The hue advances by 0.15 a second and wraps at 1: from 0.95 it would come to 0.1.
  EXPECT_NEAR(ColorHSV(pet->CurrentPrimaryColor()).Hue, std::fmod(hue + 0.15f, 1.f), 0.01f);
}

TEST_F(Chameleon, OneBackFromASaveInRainbowModeCyclesFromItsSavedColours) {
  const Color saved = ColorHSV(0.5f, 0.9f, 0.9f);
  const Ref<ChameleonPet> pet = MakeChameleon([&](ChameleonPet& made) {
    made.targetPrimaryColor = saved;
    made.isRainbow = true;
  });
  // One frame of a sixtieth of a second has run since waking, so the hue is already 0.15 / 60 =
  // 0.0025 past the saved 0.5. The tolerance of 0.001 is fine enough to tell the two apart.
  EXPECT_NEAR(ColorHSV(pet->CurrentPrimaryColor()).Hue, 0.5f + 0.15f / 60, 1e-3f);
  Frame::StepSeconds(1);
  EXPECT_NEAR(ColorHSV(pet->CurrentPrimaryColor()).Hue, 0.65f, 0.01f);
}

TEST_F(Chameleon, EachTapOnAMorphingPetGivesItsNextForm) {
  const Ref<ChameleonPet> pet = MakeChameleon([](ChameleonPet& made) { made.StepTappable.Enabled = true; });
  const Ref<PetMorpher> morpher = pet->node()->AddComponent<PetMorpher>([](PetMorpher& made) {
    for (float pitch : {1.f, 1.2f, 0.8f}) made.forms.Add({.AudioPitch = pitch});
  });
  morpher->OnEditorValidate();
  Frame::Step();
  std::vector<float> pitches;
  for (int tap = 0; tap < 4; ++tap) {
    pet->StepTappable.OnTap();
    Frame::Step();
    pitches.push_back(pet->OnTouchSound.Parameters.Pitch);
  }
  // The pet starts in its first form, pitch 1, so the first tap gives 1.2. The third tap wraps
  // round to the first form and the fourth goes on from there.
  EXPECT_EQ(pitches, (std::vector<float>{1.2f, 0.8f, 1, 1.2f}));
}

}  // namespace
