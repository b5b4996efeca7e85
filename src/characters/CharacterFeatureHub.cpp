// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CharacterFeatureHub.h"

auto Kelo::Hub::CharacterFeatureHub::GetSharedInstance() -> Ref<CharacterFeatureHub> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetSharedInstance");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeature(int /*id*/) -> Ref<CharacterFeatureAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeature");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeature(std::string_view /*bodyType*/, std::string_view /*name*/,
                                                         std::string_view /*category*/) const
    -> Ref<CharacterFeatureAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeature");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureHair(HairManager::Style /*style*/, int /*index*/) const
    -> Ref<CharacterFeatureHairAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureHair");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureClothes(std::string_view /*templatePath*/) const
    -> Ref<CharacterFeatureClothesAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureClothes");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureItem(std::string_view /*templatePath*/) const
    -> Ref<CharacterFeatureItemAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureItem");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureMask(std::string_view /*name*/) const
    -> Ref<CharacterFeatureAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureMask");
}
auto Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureHat(std::string_view /*name*/) const
    -> Ref<CharacterFeatureAsset> {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::GetCharacterFeatureHat");
}
auto Kelo::Hub::CharacterFeatureHub::MakeRandomUniqueID() const -> int {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::MakeRandomUniqueID");
}
auto Kelo::Hub::CharacterFeatureHub::BuildLookup() -> void {
  NotBuiltYet("Kelo::Hub::CharacterFeatureHub::BuildLookup");
}
