/*
 * Stores a character's look as feature ids and optional colours, writes and reads it as a fixed
 * binary record, and lays one look over another. The work is driven by tables of member pointers:
 * one gives the ids in record order, one the colours in record order, one the colours without the
 * repeat, and one maps a category to its id field. Save and Load walk the same two record tables,
 * which keeps them in step. A change to the order or length of those tables therefore changes the
 * file format, while the category table must follow the enum instead.
 */
#include "characters/CharacterFeatureSet.h"

#include <array>

#include "creator/AvatarColorSwatch.h"
#include "persistence/BinaryStream.h"

// This list is separate from the tables below. A new id has to be added both here and in
// kFeatureSetIds, or saving and overriding will pass it by.
DESCRIBE(CharacterFeatureSet, void, Age, HairID, FacialHairID, EyesID, MouthID, BlushID, WrinklesID, FrecklesID, ScarID,
         HeadID, EyebrowsID, EyebrowsAccessoryID, NoseID, NoseAccessoryID, EarsID, EarsAccessoryID, TorsoID,
         TorsoBackID, TorsoAccessoryID, ArmLeftID, ArmLeftAccessoryID, ArmRightID, ArmRightAccessoryID, LegLeftID,
         LegLeftAccessoryID, LegRightID, LegRightAccessoryID, ClothingID, HatID, MaskID, SkinColor, BlushColor,
         NoseColor, FrecklesColor, WrinklesColor, ScarColor, HairColor, EyebrowsColor, ArmHairColor, BodyHairColor,
         FacialHairColor, IsFloating, FloatingBobSpeed, FloatingBobHeight);

namespace {

using Category = CharacterFeatureCategoryEnum;
using Ids = int CharacterFeatureSet::*;
using Colors = OptionalColor CharacterFeatureSet::*;

/// In the order of the binary record.
constexpr std::array<Ids, 29> kFeatureSetIds{
    &CharacterFeatureSet::HairID,
    &CharacterFeatureSet::FacialHairID,
    &CharacterFeatureSet::EyesID,
    &CharacterFeatureSet::MouthID,
    &CharacterFeatureSet::BlushID,
    &CharacterFeatureSet::WrinklesID,
    &CharacterFeatureSet::FrecklesID,
    &CharacterFeatureSet::ScarID,
    &CharacterFeatureSet::HeadID,
    &CharacterFeatureSet::EyebrowsID,
    &CharacterFeatureSet::EyebrowsAccessoryID,
    &CharacterFeatureSet::NoseID,
    &CharacterFeatureSet::NoseAccessoryID,
    &CharacterFeatureSet::EarsID,
    &CharacterFeatureSet::EarsAccessoryID,
    &CharacterFeatureSet::TorsoID,
    &CharacterFeatureSet::TorsoBackID,
    &CharacterFeatureSet::TorsoAccessoryID,
    &CharacterFeatureSet::ArmLeftID,
    &CharacterFeatureSet::ArmLeftAccessoryID,
    &CharacterFeatureSet::ArmRightID,
    &CharacterFeatureSet::ArmRightAccessoryID,
    &CharacterFeatureSet::LegLeftID,
    &CharacterFeatureSet::LegLeftAccessoryID,
    &CharacterFeatureSet::LegRightID,
    &CharacterFeatureSet::LegRightAccessoryID,
    &CharacterFeatureSet::ClothingID,
    &CharacterFeatureSet::HatID,
    &CharacterFeatureSet::MaskID,
};

/// The skin comes twice in the record: avatar files have always held twelve colours for eleven.
constexpr std::array<Colors, 12> kFeatureSetRecordColors{
    &CharacterFeatureSet::SkinColor,    &CharacterFeatureSet::SkinColor,     &CharacterFeatureSet::BlushColor,
    &CharacterFeatureSet::NoseColor,    &CharacterFeatureSet::FrecklesColor, &CharacterFeatureSet::WrinklesColor,
    &CharacterFeatureSet::ScarColor,    &CharacterFeatureSet::HairColor,     &CharacterFeatureSet::EyebrowsColor,
    &CharacterFeatureSet::ArmHairColor, &CharacterFeatureSet::BodyHairColor, &CharacterFeatureSet::FacialHairColor,
};

// Holds each colour once, for work on the set in memory, where the repeated skin of the record has
// no use.
constexpr std::array<Colors, 11> kFeatureSetColors{
    &CharacterFeatureSet::SkinColor,     &CharacterFeatureSet::BlushColor,      &CharacterFeatureSet::NoseColor,
    &CharacterFeatureSet::FrecklesColor, &CharacterFeatureSet::WrinklesColor,   &CharacterFeatureSet::ScarColor,
    &CharacterFeatureSet::HairColor,     &CharacterFeatureSet::EyebrowsColor,   &CharacterFeatureSet::ArmHairColor,
    &CharacterFeatureSet::BodyHairColor, &CharacterFeatureSet::FacialHairColor,
};

/// The field of each category, in the order of the categories.
constexpr std::array<Ids, 28> kFeatureSetCategoryIds{
    &CharacterFeatureSet::BlushID,
    &CharacterFeatureSet::EyebrowsID,
    &CharacterFeatureSet::EyesID,
    &CharacterFeatureSet::FrecklesID,
    &CharacterFeatureSet::MouthID,
    &CharacterFeatureSet::NoseID,
    &CharacterFeatureSet::WrinklesID,
    &CharacterFeatureSet::ScarID,
    &CharacterFeatureSet::HairID,
    &CharacterFeatureSet::FacialHairID,
    &CharacterFeatureSet::EyebrowsAccessoryID,
    &CharacterFeatureSet::NoseAccessoryID,
    &CharacterFeatureSet::LegLeftID,
    &CharacterFeatureSet::LegLeftAccessoryID,
    &CharacterFeatureSet::LegRightID,
    &CharacterFeatureSet::LegRightAccessoryID,
    &CharacterFeatureSet::ArmLeftID,
    &CharacterFeatureSet::ArmLeftAccessoryID,
    &CharacterFeatureSet::ArmRightID,
    &CharacterFeatureSet::ArmRightAccessoryID,
    &CharacterFeatureSet::TorsoID,
    &CharacterFeatureSet::TorsoAccessoryID,
    &CharacterFeatureSet::HeadID,
    &CharacterFeatureSet::EarsID,
    &CharacterFeatureSet::EarsAccessoryID,
    &CharacterFeatureSet::ClothingID,
    &CharacterFeatureSet::HatID,
    &CharacterFeatureSet::MaskID,
};

/// Empty for a value that is no category, which is reported.
std::optional<Ids> FieldOfCategory(Category category) {
  // A negative value would turn into a huge index here, so the one comparison below rejects values
  // on both sides of the table. TorsoBackID has no entry in it and cannot be reached through a
  // category.
  const auto index = static_cast<size_t>(category);
  if (index < kFeatureSetCategoryIds.size()) return kFeatureSetCategoryIds[index];
  Log::Error("{} hasn't been properly implemented yet!", EnumName(category));
  return std::nullopt;
}

}  // namespace

void CharacterFeatureSet::Save(BinaryWriter& writer) const {
  // The record is one byte of age, 29 ids of four bytes (116) and twelve colours. With the 177
  // bytes in total, that leaves 60 for the colours, or five for each.
  writer.Write<uint8_t>(static_cast<uint8_t>(Age));
  for (Ids id : kFeatureSetIds) writer.Write<int32_t>(this->*id);
  for (Colors color : kFeatureSetRecordColors) (this->*color).Write(writer);
}

void CharacterFeatureSet::Load(int /*version*/, BinaryReader& reader) {
  Age = static_cast<AgeSetting>(reader.Read<uint8_t>());
  // The reads must follow the order of Save exactly, because the record holds no field names or
  // markers to recover by.
  for (Ids id : kFeatureSetIds) this->*id = reader.Read<int32_t>();
  // SkinColor is read twice, and the second copy is the one that stays.
  for (Colors color : kFeatureSetRecordColors) (this->*color).Read(reader);
}

int CharacterFeatureSet::GetFeatureByCategory(CharacterFeatureCategoryEnum category) const {
  const std::optional<Ids> field = FieldOfCategory(category);
  // The inner star takes the member pointer out of the optional, and the arrow-star then picks
  // that field of this object. An unknown category gives 0, which callers cannot tell from a
  // category with no feature.
  return field ? this->**field : 0;
}

void CharacterFeatureSet::SetFeatureByCategory(CharacterFeatureCategoryEnum category, int featureID) {
  // An unknown category is logged by FieldOfCategory and changes nothing.
  if (const std::optional<Ids> field = FieldOfCategory(category)) this->** field = featureID;
}

std::optional<Color> CharacterFeatureSet::GetColorByCategory(AvatarColorCategory category) const {
  switch (category) {
    case AvatarColorCategory::Skin: return SkinColor.ToOptional();
    // From here on HasValue is not looked at, so a colour that was never set still comes back as a
    // value. Scar, arm hair and body hair have no case of their own in this switch.
    case AvatarColorCategory::Eyebrows: return Color(EyebrowsColor.Color);
    case AvatarColorCategory::Nose: return Color(NoseColor.Color);
    case AvatarColorCategory::Freckles: return Color(FrecklesColor.Color);
    case AvatarColorCategory::Wrinkles: return Color(WrinklesColor.Color);
    case AvatarColorCategory::Blush: return Color(BlushColor.Color);
    case AvatarColorCategory::Hair: return Color(HairColor.Color);
    case AvatarColorCategory::FacialHair: return Color(FacialHairColor.Color);
    default: return std::nullopt;
  }
}

void CharacterFeatureSet::InitAllColors() {
  // Only the stored colour changes and HasValue stays as it was, so a set prepared this way still
  // overrides no colours in OverrideWithFeatureSet.
  for (Colors color : kFeatureSetColors) (this->*color).Color = Color32(255, 255, 255, 255);
}

// An id in the other set has three meanings. If this set has HairID 5, then 0 in the other keeps
// 5, 42 replaces it with 42, and -1 clears it to 0. The floating fields are not touched.
void CharacterFeatureSet::OverrideWithFeatureSet(const CharacterFeatureSet& other) {
  if (other.Age != AgeSetting::None) Age = other.Age;
  for (Ids id : kFeatureSetIds) {
    if (other.*id == kRemoveFeature) {
      // The marker is turned into 0 and not copied, so the result holds a plain "none" that can be
      // shown or saved.
      this->*id = 0;
    } else if (other.*id != 0) {
      this->*id = other.*id;
    }
  }
  for (Colors color : kFeatureSetColors) {
    // The whole OptionalColor is copied, so the colour counts as set here too.
    if ((other.*color).HasValue) this->*color = other.*color;
  }
}
