/*
 * Keeps the colours of a look in step with the swatches they were picked from, and reads and
 * writes a whole avatar. SelectColor records the choice in `selections_` and sets the matching
 * colour of the look through `kSwatchColors`, both by the same index. What the character wears now
 * lies over the created look until ApplyCurrentOverrides folds it in. Save and Load must handle
 * the same fields in the same order and widths, as the values are written without names.
 */
#include "creator/AvatarFeatureSet.h"

#include "frame/PlaysetPlugin.h"
#include "persistence/BinaryStream.h"

namespace {

/// The colours that a swatch can set, by category, from `Skin` on.
constexpr std::array kSwatchColors{&CharacterFeatureSet::SkinColor,     &CharacterFeatureSet::EyebrowsColor,
                                   &CharacterFeatureSet::NoseColor,     &CharacterFeatureSet::FrecklesColor,
                                   &CharacterFeatureSet::WrinklesColor, &CharacterFeatureSet::BlushColor,
                                   &CharacterFeatureSet::HairColor,     &CharacterFeatureSet::FacialHairColor};

std::optional<size_t> IndexOfCategory(AvatarColorCategory category) {
  // `None` is 0, so taking one away wraps round to the largest size_t and fails the range test.
  // `Skin` gives 0 and `FacialHair`, the last, gives 7.
  size_t index = static_cast<size_t>(category) - 1;
  return index < kSwatchColors.size() ? std::optional(index) : std::nullopt;
}

std::optional<IDcomponent> ReadInstantiatedID(BinaryReader& reader) {
  // Zero is what Save writes for no item. The scene is not in the stream, because these IDs share
  // `kInstantiatedScene`.
  auto number = reader.Read<uint32_t>();
  return number != 0 ? std::optional(IDcomponent(IDcomponent::kInstantiatedScene, number)) : std::nullopt;
}

void WriteAvatarColorSelection(BinaryWriter& writer, const std::optional<AvatarColorSelection>& selection) {
  // A swatch that has left the game is forgotten. The colour that it gave stays in the look.
  bool present = selection && selection->ColorSwatch;
  writer.Write<bool>(present);
  if (!present) return;
  writer.Write<int32_t>(selection->ColorSwatch->ID);
  writer.Write<float>(selection->LerpAmount);
}

std::optional<AvatarColorSelection> ReadAvatarColorSelection(BinaryReader& reader) {
  if (!reader.Read<bool>()) return std::nullopt;
  const int id = reader.Read<int32_t>();
  // A package without swatches knows none: the avatar reads as one whose swatch has left the game.
  Ref<AvatarColorSwatchHub> hub = Assets::Load<AvatarColorSwatchHub>(AvatarColorSwatchHub::RESOURCE_PATH);
  // The amount is read even when no swatch is found; otherwise everything after it in the stream
  // would be read from the wrong place.
  return AvatarColorSelection{hub ? hub->FindByID(id) : nullptr, reader.Read<float>()};
}

}  // namespace

void AvatarFeatureSet::SelectColor(const std::optional<AvatarColorSelection>& selection) {
  // GetColor reads through the swatch pointer, so a selection whose swatch was not found must stop
  // here.
  if (!selection || !selection->ColorSwatch) return;
  std::optional<size_t> index = IndexOfCategory(selection->ColorSwatch->Category);
  if (!index) return;
  selections_[*index] = selection;
  CharacterFeatureSet.*kSwatchColors[*index] = selection->GetColor();
}

std::optional<AvatarColorSelection> AvatarFeatureSet::GetSelectedColorByCategory(AvatarColorCategory category) const {
  std::optional<size_t> index = IndexOfCategory(category);
  return index ? selections_[*index] : std::nullopt;
}

void AvatarFeatureSet::OverrideWithFeatureSet(const AvatarFeatureSet& other) {
  CharacterFeatureSet.OverrideWithFeatureSet(other.CharacterFeatureSet);
  // Empty selections are skipped by SelectColor, so choices that only this set has made survive.
  // This follows the features, so a swatch's colour has the last word over the one copied above.
  for (const std::optional<AvatarColorSelection>& selection : other.selections_) SelectColor(selection);
}

void AvatarFeatureSet::ApplyCurrentOverrides() {
  // The getters fall back to the created look, so a part without an override is given its own
  // value again.
  CharacterFeatureSet.HairID = GetCurrentHairID();
  CharacterFeatureSet.ClothingID = GetCurrentClothesID();
  CharacterFeatureSet.HatID = GetCurrentHatID();
  CharacterFeatureSet.MaskID = GetCurrentMaskID();
  if (hairColor_.HasValue) {
    CharacterFeatureSet.HairColor = hairColor_;
    // The worn colour did not come from the swatch, so the hair's choice is dropped; otherwise the
    // selection would disagree with the colour.
    selections_[*IndexOfCategory(AvatarColorCategory::Hair)].reset();
  }
  ResetCurrentOverrides();
}

void AvatarFeatureSet::ResetCurrentOverrides() {
  hairID_ = clothesID_ = hatID_ = maskID_ = 0;
  hairColor_.HasValue = false;
}

void AvatarFeatureSet::Save(BinaryWriter& writer) const {
  writer.Write<uint32_t>(CharacterID.SceneID);
  for (const auto& id : {InstantiatedClothesID, InstantiatedHatID, InstantiatedMaskID})
    writer.Write<uint32_t>(id ? id->SceneID : 0);
  CharacterFeatureSet.Save(writer);
  for (const auto& selection : selections_) WriteAvatarColorSelection(writer, selection);
  for (int id : {hairID_, facialHairID_, clothesID_, hatID_, maskID_}) writer.Write<int32_t>(id);
  hairColor_.Write(writer);
}

AvatarFeatureSet AvatarFeatureSet::Load(int version, BinaryReader& reader) {
  AvatarFeatureSet avatar;
  // Only the number within the scene is stored; created characters get the creator's scene back
  // here.
  avatar.CharacterID = {PlaysetPlugin::CHARACTER_CREATOR_SCENE, reader.Read<uint32_t>()};
  for (auto* id : {&avatar.InstantiatedClothesID, &avatar.InstantiatedHatID, &avatar.InstantiatedMaskID})
    *id = ReadInstantiatedID(reader);
  avatar.CharacterFeatureSet.Load(version, reader);
  for (auto& selection : avatar.selections_) selection = ReadAvatarColorSelection(reader);
  for (int* id : {&avatar.hairID_, &avatar.facialHairID_, &avatar.clothesID_, &avatar.hatID_, &avatar.maskID_})
    *id = reader.Read<int32_t>();
  avatar.hairColor_.Read(reader);
  return avatar;
}
