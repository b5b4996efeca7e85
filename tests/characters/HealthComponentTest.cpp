/*
 * Feeds disease, cure and food tags to a character's or pet's health and checks sickness, face,
 * sound, skin colour and saved records. Adding a tag acts at once on face and sound, while
 * recovery and the end of spiciness happen in the late tick, which LateFrames drives. Tests that
 * wait for either must therefore call LateFrames, since plain frames are not what they rely on.
 */
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class HealthComponentTest : public Faces {
 protected:
  /// The owner's late frames. The skin's colouring is another class's work, which may still be missing: the steps
  /// before it run all the same.
  static void LateFrames(Ref<Character> character, float seconds) {
    for (float t = 0; t < seconds; t += Time::Delta()) {
      try {
        character->Health.LateTick();
      } catch (const Fault& missing) {
        // Any other fault fails the test. The assertion returns from this helper only, so the
        // calling test carries on.
        ASSERT_THAT(missing.what(), testing::HasSubstr("SetBodyShader"));
      }
      Frame::Step(1);
    }
  }
};

std::string Tags(const List<Tag>& tags) {
  std::string names;
  // Each name is followed by a space, the last one too, hence the trailing space in the expected
  // strings.
  for (Tag tag : tags) names += EnumName(tag) + " ";
  return names;
}

}  // namespace

TEST_F(HealthComponentTest, TakesDiseasesAndCuresFromWhatIsEaten) {
  const struct {
    std::vector<Tag> offers;  // Each to `AddHealthState`, not silently.
    bool sick;
    const char* heard;
  } kCases[] = {
      {{Tag::Disease2}, true, "infect"},
      {{Tag::Disease2, Tag::Disease2}, true, "infect"},
      {{Tag::Disease2, Tag::Cure1}, true, "infect cure"},
      {{Tag::Cure1}, false, ""},
      {{Tag::SpicyFood}, false, ""},
      {{Tag::Slime, Tag::Disease7}, true, "infect"},
  };
  for (const auto& [offers, sick, heard] : kCases) {
    // The sounds are shared by all the cases, so each starts with an empty list.
    sounds->clips.Clear();
    Ref<Character> character = MakeCharacter();
    for (Tag tag : offers) character->Health.AddHealthState(tag, false);
    EXPECT_EQ(character->Health.IsSick(), sick) << EnumName(offers.front());
    EXPECT_EQ(character->FaceAnimator->CurrentExpression(), sick ? Sick : Neutral);
    EXPECT_EQ(Heard(), heard) << EnumName(offers.front());
  }
}

TEST_F(HealthComponentTest, SpicyFoodIsADiseaseThatAlwaysSounds) {
  Ref<Character> character = MakeCharacter();
  // An ordinary disease is ignored when it comes in as a food effect; only the SpicyFood below
  // takes hold.
  character->Health.TryAddingFoodEffects(Tag::Disease1, 6, true);
  EXPECT_FALSE(character->Health.IsSick());
  character->Health.TryAddingFoodEffects(Tag::SpicyFood, 6, true);
  EXPECT_TRUE(character->Health.IsSick());
  EXPECT_EQ(Heard(), "spicy");
}

TEST_F(HealthComponentTest, LaterDiseasesWeighMoreInTheSkinColour) {
  Ref<Character> character = MakeCharacter();
  for (Tag tag : {Tag::Disease1, Tag::Disease3, Tag::Disease6}) character->Health.ApplyDisease(tag, true);
  const HealthManager& colors = *HealthManager::Instance;
  const Color expected =
      ((colors.SkinColor_Disease1 + colors.SkinColor_Disease3) * 0.5f + colors.SkinColor_Disease6) * 0.5f;
  EXPECT_EQ(character->Health.CurrentDiseaseColor().ToHex(), expected.ToHex());
}

TEST_F(HealthComponentTest, ACopiedRecordKeepsItsOwnTags) {
  Ref<Character> character = MakeCharacter();
  HealthComponent::SerializableHealthComponent original;
  original.CurrentDiseaseTags = {Tag::Disease5};
  HealthComponent::SerializableHealthComponent copy = original;
  character->Health.ApplyDisease(Tag::Disease4, true);
  character->Health.TryAddingFoodEffects(Tag::SpicyFood, 6, true);
  // Saving replaces the copy's tags. If the two records shared one list, the original would lose
  // its Disease5.
  copy.Save(character->Health);
  EXPECT_EQ(Tags(copy.CurrentDiseaseTags), "Disease4 SpicyFood ");
  EXPECT_EQ(Tags(original.CurrentDiseaseTags), "Disease5 ");

  Ref<Character> loaded = MakeCharacter("Ari");
  sounds->clips.Clear();
  original.Load(loaded->Health);
  EXPECT_TRUE(loaded->Health.IsSick());
  EXPECT_EQ(loaded->FaceAnimator->CurrentExpression(), Sick);
  EXPECT_EQ(Heard(), "") << "a healthy one is loaded unheard";
}

TEST_F(HealthComponentTest, HangsAPetsHeadParticlesFromItsFace) {
  Ref<Pet> pet = MakePet();
  EXPECT_EQ(pet->Health.GetBodyPart(HealthComponent::BodyParts::HeadPivot), pet->FaceAnimator->node());

  Ref<Character> character = MakeCharacter();
  try {
    character->Health.GetBodyPart(HealthComponent::BodyParts::Butt);
    // Reached only if nothing was thrown; it returns from the test rather than throwing, so the
    // catch below does not swallow it.
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Butt hasn't been properly implemented yet or doesn't have a transform!");
  }
}

TEST_F(HealthComponentTest, APetWithoutBodyPartsNeverFallsIll) {
  Ref<Pet> pet = Asleep("Pet")->AddComponent<Pet>();
  pet->FaceAnimator = MakeFace();
  // The node is never woken here, so creation is run by hand. Finding no body parts, the component
  // stays disabled and drops what it is offered.
  pet->Health.OnCreate(pet);
  pet->Health.AddHealthState(Tag::Disease1, false);
  EXPECT_FALSE(pet->Health._Enabled_());
  EXPECT_FALSE(pet->Health.IsSick());
  EXPECT_EQ(Heard(), "");
}

TEST_F(HealthComponentTest, KnowsItsTags) {
  EXPECT_TRUE(HealthComponent::CureTagMatchesDiseaseTag(Tag::Cure3, Tag::Disease3));
  // The cure for all is a cure, but it does not count as the match of any single disease.
  EXPECT_FALSE(HealthComponent::CureTagMatchesDiseaseTag(Tag::CureAllDiseases, Tag::Disease3));
  EXPECT_FALSE(HealthComponent::CureTagMatchesDiseaseTag(Tag::Cure3, Tag::Disease4));
  EXPECT_TRUE(HealthComponent::IsCure(Tag::CureAllDiseases));
  EXPECT_FALSE(HealthComponent::IsDisease(Tag::SpicyFood));
  // The choice is random, so it is drawn many times; the range is inclusive at both ends.
  for (int i = 0; i < 40; ++i) {
    const Tag disease = HealthComponent::GetRandomOrdinaryDisease();
    EXPECT_TRUE(disease >= Tag::Disease1 && disease <= Tag::Disease4) << EnumName(disease);
  }
}

TEST_F(HealthComponentTest, LeavesPlayWellWithoutAShow) {
  Ref<Character> character = MakeCharacter();
  character->Health.ApplyDisease(Tag::Disease1, true);
  character->Health.TryAddingFoodEffects(Tag::SpicyFood, 6, true);
  sounds->clips.Clear();
  character->Health.ResetCharacterChanges();
  EXPECT_FALSE(character->Health.IsSick());
  EXPECT_EQ(Heard(), "");
  // A sick face refuses other expressions, so being accepted shows that the face was released too.
  EXPECT_TRUE(character->FaceAnimator->SetExpressionAndStay(GenericRage)) << "no longer sick";
}

TEST_F(HealthComponentTest, SmilesWhenTheLastDiseaseIsCuredAndThenRestsOnNeutral) {
  Ref<Character> character = MakeCharacter();
  // Set beforehand to show that recovery ends on Neutral and does not bring back the earlier face.
  character->FaceAnimator->SetExpressionAndStay(GenericRage);
  character->Health.ApplyDisease(Tag::Disease2, true);
  character->Health.ApplyCure(Tag::Cure2, false);
  EXPECT_TRUE(character->Health.IsSick()) << "until the next late frame";
  EXPECT_EQ(Heard(), "cure");
  LateFrames(character, 0.1f);
  EXPECT_FALSE(character->Health.IsSick());
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Happy);
  // The smile lasts about two seconds: still there after 0.1, gone by 2.2 in all.
  LateFrames(character, 2.1f);
  EXPECT_EQ(character->FaceAnimator->CurrentExpression(), Neutral);
}

TEST_F(HealthComponentTest, TheEndOfSpicinessCuresEverything) {
  Ref<Character> character = MakeCharacter();
  character->Health.ApplyDisease(Tag::Disease5, true);
  character->Health.TryAddingFoodEffects(Tag::SpicyFood, 0.5f, true);
  LateFrames(character, 0.4f);
  EXPECT_TRUE(character->Health.IsSick());
  // At 0.6 seconds the 0.5 of spiciness is over, and Disease5, which had no cure of its own, goes
  // with it.
  LateFrames(character, 0.2f);
  EXPECT_FALSE(character->Health.IsSick());
  EXPECT_EQ(Heard(), "spicy") << "cured unheard";
}

TEST_F(HealthComponentTest, ASavedSpicinessIsNotLoaded) {
  Ref<Character> character = MakeCharacter();
  HealthComponent::SerializableHealthComponent record;
  record.CurrentDiseaseTags = {Tag::SpicyFood, Tag::Disease3};
  record.Load(character->Health);
  // The late frames come before saving, so that whatever loading left to do is done by then.
  LateFrames(character, 0.1f);
  record.Save(character->Health);
  EXPECT_EQ(Tags(record.CurrentDiseaseTags), "Disease3 ");
}
