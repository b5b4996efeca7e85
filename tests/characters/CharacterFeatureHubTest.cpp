/*
 * Checks how character features are looked up by name, by style and number, and by ID, in the hub
 * and in the library, and how the sort order ranks them. The two lookups treat a shared ID
 * differently: the hub logs the clash and throws, while the library keeps the first holder. The
 * hub fixture holds seven features whose positions the tests use as expected results, so a new
 * entry belongs at the end.
 */
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterFeatureLibrary.h"
#include "tests/support/Support.h"

namespace {

template <class Kind = CharacterFeatureAsset>
Ref<Kind> Feature(const std::string& name, int id) {
  Ref<Kind> feature = Assets::Create<Kind>();
  feature->Name = name;
  feature->ID = id;
  return feature;
}

class CharacterFeatureHubTest : public testing::Test {
 protected:
  CharacterFeatureHubTest() {
    // Name and ID disagree on purpose: Short007 has ID -70, so finding it with 7 proves that the
    // hair lookup reads the name.
    hub->items = {Feature<CharacterFeatureHairAsset>("Long012", 12),
                  Feature<CharacterFeatureHairAsset>("Long1234", 1234),
                  Feature<CharacterFeatureHairAsset>("Short007", -70),
                  Feature("Long013", 13),
                  Feature("TruckerCapHat", 501),
                  Feature("PartyMask", 601),
                  Feature("MaskHat", 502)};
  }

  Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
};

TEST_F(CharacterFeatureHubTest, HairIsFoundByItsStyleAndAtLeastThreeDigits) {
  // The number is padded to three digits, so 12 looks for Long012, while 1234 is used as it is.
  EXPECT_EQ(hub->GetCharacterFeatureHair(HairManager::Style::Long, 12), hub->items[0]);
  EXPECT_EQ(hub->GetCharacterFeatureHair(HairManager::Style::Long, 1234), hub->items[1]);
  EXPECT_EQ(hub->GetCharacterFeatureHair(HairManager::Style::Short, 7), hub->items[2]);
  EXPECT_FALSE(hub->GetCharacterFeatureHair(HairManager::Style::Crazy, 12));
  hub->items[0]->Name = "long012";
  EXPECT_FALSE(hub->GetCharacterFeatureHair(HairManager::Style::Long, 12)) << "hair names match in case";
  // Long013 exists but is a plain feature, so this throws, whereas a name that no feature has
  // gives null.
  EXPECT_THROW(hub->GetCharacterFeatureHair(HairManager::Style::Long, 13), ContentError) << "no hair feature";
}

TEST_F(CharacterFeatureHubTest, HatsMasksAndWholeNamesMatchInAnyCase) {
  EXPECT_EQ(hub->GetCharacterFeatureHat("truckercap"), hub->items[4]);
  EXPECT_EQ(hub->GetCharacterFeatureMask("PARTY"), hub->items[5]);
  // MaskHat holds both words; the hat lookup takes it because Hat comes last.
  EXPECT_EQ(hub->GetCharacterFeatureHat("Mask"), hub->items[6]) << "the name must end in hat";
  EXPECT_FALSE(hub->GetCharacterFeatureMask("Trucker"));
  EXPECT_EQ(hub->GetCharacterFeature("TRUCKER", "cap", "hat"), hub->items[4]);
}

TEST_F(CharacterFeatureHubTest, IdsFindTheirFeatureUntilTwoShareOne) {
  EXPECT_EQ(hub->GetCharacterFeature(-70), hub->items[2]);
  EXPECT_FALSE(hub->GetCharacterFeature(99));

  Ref<CharacterFeatureHub> broken = Assets::Create<CharacterFeatureHub>();
  // ID 1 belongs to A, C and D. C and D each log an error, which makes two a try and four over
  // both tries, and even the unshared ID 2 cannot be looked up.
  broken->items = {Feature("A", 1), Feature("B", 2), Feature("C", 1), Feature("D", 1)};
  LogCapture log;
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(broken->GetCharacterFeature(2), ContentError);
  EXPECT_EQ(log.errors.size(), 4u) << "one for each later feature of a shared id, at each try";
  // The message names the later feature first and then the first holder, so D is paired with A and
  // not with C.
  EXPECT_TRUE(log.Contains("Two assets with the same ID 1: D and A"));
}

TEST_F(CharacterFeatureHubTest, NewIdsAreUnusedAndAtLeastTenFromZero) {
  for (int draw = 0; draw < 50; ++draw) {
    const int id = hub->MakeRandomUniqueID();
    // The sign is dropped before the check, so 10 and -10 pass, while -9 to 9 fail.
    EXPECT_GE(std::abs(id), 10);
    EXPECT_FALSE(hub->GetCharacterFeature(id));
  }
}

TEST(CharacterFeaturesSortOrder, ListedFeaturesComeFirstInTheirOrder) {
  Ref<CharacterFeaturesSortOrder> order = Assets::Create<CharacterFeaturesSortOrder>();
  CharacterFeatureAsset a, b, unlisted, alsoUnlisted;
  a.ID = 5, b.ID = 9, unlisted.ID = 1, alsoUnlisted.ID = 2;
  EXPECT_EQ(order->SortComparer(a, b), 0) << "an empty order leaves all equal";

  // ID 9 counts at its first place, 0, and 5 at place 1, so a sorts after b. Had the repeated 9
  // counted at place 2, the result would be reversed.
  order->sortOrder = {9, 5, 9};
  EXPECT_GT(order->SortComparer(a, b), 0);
  EXPECT_LT(order->SortComparer(b, unlisted), 0);
  EXPECT_EQ(order->SortComparer(unlisted, alsoUnlisted), 0);
}

}  // namespace

namespace {

TEST(CharacterFeatureLibrary, TheFirstOfFeaturesThatShareAnIdIsKept) {
  Ref<CharacterFeatureLibrary> library = Assets::Create<CharacterFeatureLibrary>();
  // The rebuild drops the null and leaves three entries. Other stays in the list, but ID 7 still
  // leads to Short007, which came first.
  library->CharacterFeatures = {Feature<CharacterFeatureHairAsset>("Short007", 7), nullptr, Feature("Other", 7),
                                Feature("Nose", 8)};
  library->RebuildGUIDLookup();
  EXPECT_EQ(library->CharacterFeatures.Count(), 3) << "the empty entry is gone";
  EXPECT_EQ(library->GetCharacterFeature(7)->Name, "Short007");
  EXPECT_EQ(library->GetCharacterFeatureHair(HairManager::Style::Short, 7), library->CharacterFeatures[0]);
  EXPECT_FALSE(library->GetCharacterFeatureHair(HairManager::Style::Long, 7));

  Ref<CharacterFeatureAsset> again = Feature("Again", 8), fresh = Feature("Fresh", 9);
  // Again has the ID of Nose, 8, so it is turned away, while Fresh brings the unused 9.
  library->AddCharacterFeature(again);
  library->AddCharacterFeature(fresh);
  EXPECT_FALSE(library->CharacterFeatures.Contains(again));
  EXPECT_TRUE(fresh->NewlyCreated);
  EXPECT_FALSE(library->GetCharacterFeature(9)) << "adding leaves the map as it is";
  EXPECT_FALSE(library->guidLookup.Contains(library->GenerateUniqueID()));
}

}  // namespace
