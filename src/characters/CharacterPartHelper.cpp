// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CharacterPartHelper.h"

auto CharacterPartHelper::ApplyFeatureSet(const CharacterFeatureSet& /*features*/, bool /*onlyColors*/) -> void {
  NotBuiltYet("CharacterPartHelper::ApplyFeatureSet");
}
auto CharacterPartHelper::SetFeature(Category /*category*/, Ref<CharacterFeatureAsset> /*asset*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetFeature");
}
auto CharacterPartHelper::SetHair(Ref<CharacterFeatureHairAsset> /*hair*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetHair");
}
auto CharacterPartHelper::SetBeard(Ref<CharacterFeatureHairAsset> /*beard*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetBeard");
}
auto CharacterPartHelper::SetClothes(Ref<CharacterFeatureClothesAsset> /*clothes*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetClothes");
}
auto CharacterPartHelper::SetClothingAnimations(const ClothingAnimations& /*animations*/, bool /*hasArms*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetClothingAnimations");
}
auto CharacterPartHelper::HideHairAndEars() -> void { NotBuiltYet("CharacterPartHelper::HideHairAndEars"); }
auto CharacterPartHelper::SetSkinColor(Color /*color*/) -> void { NotBuiltYet("CharacterPartHelper::SetSkinColor"); }
auto CharacterPartHelper::SetBlushColor(Color /*color*/) -> void { NotBuiltYet("CharacterPartHelper::SetBlushColor"); }
auto CharacterPartHelper::SetEyebrowsColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetEyebrowsColor");
}
auto CharacterPartHelper::SetNoseColor(Color /*color*/) -> void { NotBuiltYet("CharacterPartHelper::SetNoseColor"); }
auto CharacterPartHelper::SetFrecklesColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetFrecklesColor");
}
auto CharacterPartHelper::SetWrinklesColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetWrinklesColor");
}
auto CharacterPartHelper::SetScarColor(Color /*color*/) -> void { NotBuiltYet("CharacterPartHelper::SetScarColor"); }
auto CharacterPartHelper::SetHairColor(Color /*color*/) -> void { NotBuiltYet("CharacterPartHelper::SetHairColor"); }
auto CharacterPartHelper::SetBodyHairColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetBodyHairColor");
}
auto CharacterPartHelper::SetArmHairColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetArmHairColor");
}
auto CharacterPartHelper::SetFacialHairColor(Color /*color*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetFacialHairColor");
}
auto CharacterPartHelper::TrySetAnimatorMirrorState(Ref<MeshAnimator> /*animator*/, Category /*category*/,
                                                    bool /*mirror*/) -> void {
  NotBuiltYet("CharacterPartHelper::TrySetAnimatorMirrorState");
}
auto CharacterPartHelper::TrySetLegRenderersEnabled(DirectionX /*side*/, bool /*enabled*/, LegHidePurpose /*purpose*/,
                                                    bool /*ignorePants*/) -> void {
  NotBuiltYet("CharacterPartHelper::TrySetLegRenderersEnabled");
}
auto CharacterPartHelper::SetEarsVisible(bool /*visible*/) -> void {
  NotBuiltYet("CharacterPartHelper::SetEarsVisible");
}
auto CharacterPartHelper::UpdateOriginalPositions() -> void {
  NotBuiltYet("CharacterPartHelper::UpdateOriginalPositions");
}
auto CharacterPartHelper::GetPartAnimator(Category /*category*/) const -> Ref<MeshAnimator> {
  NotBuiltYet("CharacterPartHelper::GetPartAnimator");
}
auto CharacterPartHelper::OnEditorValidate() -> void { NotBuiltYet("CharacterPartHelper::OnEditorValidate"); }
auto CharacterPartHelper::GetBackAnimator(Category /*category*/) const -> Ref<MeshAnimator> {
  NotBuiltYet("CharacterPartHelper::GetBackAnimator");
}
