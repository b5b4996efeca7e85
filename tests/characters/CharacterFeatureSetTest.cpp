/*
 * Checks the set of feature IDs and colours that describes a character's look: its byte layout
 * when saved, its access by category, its unset colours and the way one set overrides another.
 * Most tests start from a set with distinct IDs or from an empty one, change a little and compare
 * whole sets or single bytes. The layout is fixed by offset, so a field that is added or moved in
 * Save must be matched in Load and in these numbers.
 */
#include "characters/CharacterFeatureSet.h"
#include "creator/AvatarColorSwatch.h"
#include "persistence/BinaryStream.h"
#include "tests/support/Support.h"

namespace {

using Category = CharacterFeatureCategoryEnum;

/// Every id different, so that a byte in the wrong place shows.
CharacterFeatureSet NumberedSet() {
  CharacterFeatureSet set;
  set.Age = AgeSetting::Old;
  int id = 100;
  // Steps through the enum by number, so it relies on the categories from Blush to Mask having no
  // gaps; IDs run up from 100.
  for (Category category = Category::Blush; category <= Category::Mask; category = Category(int(category) + 1))
    set.SetFeatureByCategory(category, id++);
  set.TorsoBackID = -7;
  return set;
}

int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t value;
  // Copied byte by byte because offsets such as 1 and 5 are not aligned for an int. The caller
  // must leave four bytes after the offset.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

TEST(CharacterFeatureSet, TheAvatarRecordHasItsFixedLayout) {
  CharacterFeatureSet set = NumberedSet();
  set.SkinColor = Color32(1, 2, 3, 4);
  BinaryWriter writer;
  set.Save(writer);
  const std::string& bytes = writer.Bytes();

  // One byte of age is followed by four-byte IDs up to MaskID at 113, so the colours start at 113
  // + 4 = 117. The 60 bytes left have room for twelve colours of five bytes.
  ASSERT_EQ(bytes.size(), 177u);
  EXPECT_EQ(bytes[0], static_cast<char>(AgeSetting::Old));
  const std::pair<size_t, int> ids[] = {{1, set.HairID}, {5, set.FacialHairID}, {61, set.TorsoID},
                                        {65, -7},        {105, set.ClothingID}, {113, set.MaskID}};
  for (const auto& [offset, id] : ids) EXPECT_EQ(IntAt(bytes, offset), id) << offset;
  // The skin colour is written twice, each time as a byte that says it is set, followed by its
  // four channels.
  for (size_t skin : {117u, 122u}) EXPECT_EQ(bytes.substr(skin, 5), std::string("\1\1\2\3\4", 5)) << skin;
  EXPECT_EQ(bytes[127], 0) << "an unset colour";

  CharacterFeatureSet read;
  BinaryReader reader(bytes);
  read.Load(1, reader);
  EXPECT_EQ(read, set);
  EXPECT_FALSE(read.HairColor.HasValue);
}

TEST(CharacterFeatureSet, OfTheTwoSkinColoursTheSecondIsKept) {
  CharacterFeatureSet set;
  BinaryWriter writer;
  set.Save(writer);
  std::string bytes = writer.Bytes();
  // The escapes are octal: \10 is 8 and \20 is 16, hence the expected 16 in each channel.
  bytes.replace(117, 5, std::string("\1\10\10\10\10", 5));
  bytes.replace(122, 5, std::string("\2\20\20\20\20", 5));  // Any byte but 0 counts as set.

  BinaryReader reader(bytes);
  set.Load(1, reader);
  EXPECT_TRUE(set.SkinColor.HasValue);
  EXPECT_EQ(set.SkinColor.Color, Color32(16, 16, 16, 16));
}

TEST(CharacterFeatureSet, CategoriesStandForTheirFields) {
  CharacterFeatureSet set = NumberedSet();
  const std::pair<Category, int CharacterFeatureSet::*> cases[] = {
      {Category::Torso, &CharacterFeatureSet::TorsoID},
      {Category::Beard, &CharacterFeatureSet::FacialHairID},
      {Category::Clothes, &CharacterFeatureSet::ClothingID},
      {Category::LegRightAccessory, &CharacterFeatureSet::LegRightAccessoryID},
      {Category::EarsAccessory, &CharacterFeatureSet::EarsAccessoryID}};
  for (const auto& [category, field] : cases) EXPECT_EQ(set.GetFeatureByCategory(category), set.*field);

  LogCapture log;
  // A number with no category reads as 0 and writes nothing; the call logs instead of throwing.
  EXPECT_EQ(set.GetFeatureByCategory(Category(40)), 0);
  set.SetFeatureByCategory(Category(40), 5);
  EXPECT_EQ(set, NumberedSet());
  EXPECT_TRUE(log.Contains("40 hasn't been properly implemented yet!"));
}

TEST(CharacterFeatureSet, OnlyTheSkinColourIsAbsentWhenUnset) {
  CharacterFeatureSet set;
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::Hair), Color(0, 0, 0, 0));
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::Skin), std::nullopt);
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::None), std::nullopt);

  set.InitAllColors();
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::Hair), Color::White());
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::Skin), std::nullopt);
  // InitAllColors had already made the skin white but left it marked as unset, so raising the flag
  // is enough to show it.
  set.SkinColor.HasValue = true;
  EXPECT_EQ(set.GetColorByCategory(AvatarColorCategory::Skin), Color::White());
}

TEST(CharacterFeatureSet, AnOverrideReplacesRemovesOrKeeps) {
  CharacterFeatureSet set = NumberedSet();
  set.IsFloating = true;
  set.HairColor = Color32(9, 9, 9);
  CharacterFeatureSet over;
  over.HatID = 55;
  // An ID of 0 in the override means keep, so removal needs a value of its own, which ends up as 0
  // in the result.
  over.MaskID = CharacterFeatureSet::kRemoveFeature;
  over.SkinColor = Color32(1, 1, 1);

  CharacterFeatureSet expected = set;
  expected.HatID = 55;
  expected.MaskID = 0;
  expected.SkinColor = Color32(1, 1, 1);
  set.OverrideWithFeatureSet(over);
  EXPECT_EQ(set, expected) << "age None, ids 0 and unset colours keep what is there";

  over.Age = AgeSetting::Baby;
  set.OverrideWithFeatureSet(over);
  EXPECT_EQ(set.Age, AgeSetting::Baby);
}

}  // namespace
