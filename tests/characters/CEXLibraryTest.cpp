/*
 * Checks which look a character gets for an expression, chosen by the expression's group, the
 * character's age and a catalog of overrides that carries the character's name, and what happens
 * when there is none. The looks are told apart by the first drawing of the mouth.
 */
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class CEXLibraryTest : public Faces {};

}  // namespace

TEST_F(CEXLibraryTest, ChoosesByGroupAgeAndCatalog) {
  Ref<CEOverrideCatalog> catalog = Assets::Create<CEOverrideCatalog>();
  // Matches the name of a character made below; only that one gets these overrides.
  catalog->Name = "Zadava";
  catalog->Overrides.Add({GenericSob, Look("ownmouth", 11)});
  catalog->Overrides.Add({Happy, Look("ownmouth", 2)});
  library->OverrideCatalogs.Add(catalog);
  library->ExpressionsAdult.Insert(0, {GenericSmug, Look("ownmouth", 21)});  // The first of two counts.

  // Happy belongs to the base group, so neither a baby's age nor Zadava's override changes it. An
  // age of None is treated as adult, and an expression that the catalog lacks, such as GenericSad,
  // falls back to the common look.
  const struct {
    const char* name;
    AgeSetting age;
    CharacterExpression expression;
    const char* look;
  } kCases[] = {
      {"Lina", AgeSetting::Adult, GenericRage, "mouth#6"},    {"Lina", AgeSetting::None, GenericRage, "mouth#6"},
      {"Lina", AgeSetting::Baby, GenericRage, "babymouth#6"}, {"Lina", AgeSetting::Baby, Happy, "mouth#2"},
      {"Zadava", AgeSetting::Old, GenericSob, "ownmouth#11"}, {"Zadava", AgeSetting::Old, GenericSad, "mouth#24"},
      {"Zadava", AgeSetting::Kid, Happy, "mouth#2"},          {"Lina", AgeSetting::Kid, GenericSmug, "ownmouth#21"},
  };
  for (const auto& [name, age, expression, look] : kCases) {
    Ref<Character> character = MakeCharacter(name);
    character->FeatureSet.Age = age;
    Ref<CEXConfig> config = CharacterExpressionHelper::GetFeatureForOwner(character, expression);
    EXPECT_EQ(config->Mouth.LoopingFeatureAnimation.First(), Drawing(look)) << name << " " << EnumName(expression);
  }
}

TEST_F(CEXLibraryTest, NamesTheExpressionThatIsMissing) {
  library->ExpressionsAdult.Clear();
  try {
    CharacterExpressionHelper::GetFeatureForOwner(MakeCharacter(), GenericRage);
    // Reached only when nothing was thrown.
    FAIL();
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "GenericRage");
  }
  EXPECT_TRUE(CharacterExpressionHelper::IsBaseFeature(Sick));
  EXPECT_FALSE(CharacterExpressionHelper::IsBaseFeature(GenericRage));
}
