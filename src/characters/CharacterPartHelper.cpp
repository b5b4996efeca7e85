/*
 * Dresses and colours a character's body by giving its mesh animators the animations of the chosen
 * features. ApplyFeatureSet is the broad entry: it resolves ids through the hub, sends them
 * through SetFeature or the setters for hair, beard and clothes, and then applies the colours that
 * are set. Those setters end in ShowAnimation, which swaps a drawing only when it differs.
 * Visibility is kept apart from the drawings: ears are switched by hair, and legs by a pair of
 * hide flags per side. OnEditorValidate fills empty animator fields from node names, and the
 * drawing code skips animators that are null.
 */
#include "characters/CharacterPartHelper.h"

#include "characters/ArmAnimator.h"
#include "characters/Character.h"
#include "characters/CharacterFeatureAsset.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterFeatureSet.h"
#include "characters/ClothesPool.h"
#include "characters/Clothing.h"
#include "characters/LegAnimator.h"
#include "engine/render/Renderer.h"
#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"

// The hide flags of the legs are not described here, as they are state that calls to
// TrySetLegRenderersEnabled build up.
DESCRIBE(CharacterPartHelper, Behaviour, BlushAnimator, EyebrowsAnimator, EyebrowsAccessoryAnimator, EyesAnimator,
         FrecklesAnimator, MouthAnimator, NoseAnimator, NoseAccessoryAnimator, WrinklesAnimator, ScarAnimator,
         LegLeftAnimator, LegLeftAccessoryAnimator, LegRightAnimator, LegRightAccessoryAnimator, ArmLeftAnimator,
         ArmLeftAccessoryAnimator, ArmRightAnimator, ArmRightAccessoryAnimator, HairFrontAnimator, HairBackAnimator,
         FacialHairFrontAnimator, FacialHairBackAnimator, TorsoAnimator, TorsoBackAnimator, TorsoAccessoryAnimator,
         HeadAnimator, EarsAnimator, EarsAccessoryAnimator, PantLeftAnimator, PantRightAnimator, SleeveLeftAnimator,
         SleeveRightAnimator, ShirtFrontAnimator, ShirtBackAnimator);
DESCRIBE_ENUM(CharacterPartHelper::LegHidePurpose, ParentSurfaceHidesLegs, ClothingHidesLegs);

namespace {

using PartCategory = CharacterFeatureCategoryEnum;
using UserType = SvgMeshInterface::UserType;

// The names of the body's parts in a character template.
constexpr const char* BLUSH = "Blush";
constexpr const char* EYEBROWS = "Eyebrows";
constexpr const char* EYEBROWS_ACCESSORY = "EyebrowsAccessory";
constexpr const char* EYES = "Eyes";
constexpr const char* FRECKLES = "Freckles";
constexpr const char* MOUTH = "Mouth";
constexpr const char* NOSE = "Nose";
constexpr const char* NOSE_ACCESSORY = "NoseAccessory";
constexpr const char* WRINKLES = "Wrinkles";
constexpr const char* SCAR = "Scar";
constexpr const char* LEG_LEFT = "LegLeftMesh";
constexpr const char* LEG_LEFT_ACCESSORY = "LegLeftAccessory";
constexpr const char* LEG_RIGHT = "LegRightMesh";
constexpr const char* LEG_RIGHT_ACCESSORY = "LegRightAccessory";
constexpr const char* ARM_LEFT = "ArmLeftMesh";
constexpr const char* ARM_LEFT_ACCESSORY = "ArmLeftAccessory";
constexpr const char* ARM_RIGHT = "ArmRightMesh";
constexpr const char* ARM_RIGHT_ACCESSORY = "ArmRightAccessory";
constexpr const char* HAIR_FRONT = "HairFront";
constexpr const char* HAIR_BACK = "HairBack";
constexpr const char* FACIALHAIR_FRONT = "HairFacialFront";
constexpr const char* FACIALHAIR_BACK = "HairFacialBack";
constexpr const char* TORSO = "Torso";
constexpr const char* TORSO_BACK = "TorsoBack";
constexpr const char* TORSO_ACCESSORY = "TorsoAccessory";
constexpr const char* HEAD = "Head";
constexpr const char* EARS = "Ears";
constexpr const char* EARS_ACCESSORY = "EarsAccessory";
// The four limb names below are looked up for the leg or arm animator above the drawing, not for a
// MeshAnimator like the other names.
constexpr const char* PANT_LEFT = "LeftPant";
constexpr const char* PANT_RIGHT = "RightPant";
constexpr const char* SLEEVE_LEFT = "LeftSleeve";
constexpr const char* SLEEVE_RIGHT = "RightSleeve";
constexpr const char* SHIRT_FRONT = "ShirtFront";
constexpr const char* SHIRT_BACK = "ShirtBack";

/// Starts a changed animation from its first frame, and tells whether it changed.
bool ShowAnimation(Ref<MeshAnimator> animator, Ref<MeshAnimationAsset> animation) {
  // An animation that is already shown is left to play on, so applying the same feature set again
  // does not restart it. A null animation is a valid argument and empties the part.
  if (!animator || animator->Animation() == animation) return false;
  animator->SetAnimation(animation);
  animator->Jump(0);
  return true;
}

// A missing feature gives a null animation, which is how setting a null feature clears a part.
Ref<MeshAnimationAsset> FrontOf(Ref<CharacterFeatureAsset> asset) { return asset ? asset->FrontAnimation : nullptr; }
Ref<MeshAnimationAsset> BackOf(Ref<CharacterFeatureAsset> asset) { return asset ? asset->BackAnimation : nullptr; }

/// A limb drawn for the other side faces the other way.
void MirrorByAsset(Ref<CharacterFeatureAsset> asset, Ref<MeshAnimator> animator, PartCategory category, bool mirror) {
  // Without a feature there is no drawn side to compare with, so the scale stays as it was last
  // set.
  if (!animator || !asset) return;
  const bool ownSide = asset->Category == category;
  // The two conditions cancel out. A left arm's drawing on the right arm gets -1, and with mirror
  // also asked for it gets 1 again. A drawing on its own side gets 1, or -1 when mirrored.
  CSTransform::SetLocalScaleX(animator->transform(), ownSide != mirror ? 1.f : -1.f);
}

// Only the renderers are switched. The animator keeps its animation, so showing the part again
// does not need the feature to be set anew.
void SetRenderersShown(Ref<MeshAnimator> animator, bool shown) {
  if (!animator) return;
  for (Ref<Renderer> renderer : animator->GetComponents<Renderer>()) renderer->SetEnabled(shown);
}

// One animator can be given several colours under different user types: the arms take skin,
// freckle and hair colours in separate calls.
void ColorParts(std::initializer_list<Ref<MeshAnimator>> animators, Color color, UserType userType) {
  for (Ref<MeshAnimator> animator : animators) {
    if (animator) animator->SetAlternateColor(color, userType, true);
  }
}

// The name must match exactly, and the first match in the order of Subtree wins, so a repeated
// name further on is ignored.
Ref<Node> FindPart(Ref<Node> root, std::string_view name) {
  for (Ref<Node> node : root->Subtree()) {
    if (node->Name == name) return node;
  }
  return nullptr;
}

template <class T>
void FindUnset(Ref<T>& field, Ref<Node> root, std::string_view name) {
  // A field that is already assigned is kept, so links made by hand survive validation.
  if (field) return;
  // The named node may be a drawing below the component, hence the search through its parents.
  // Inactive nodes count too, since a part can be switched off in the template. A name that is not
  // found leaves the field null.
  if (Ref<Node> node = FindPart(root, name)) field = node->GetComponentInParent<T>(Search::IncludeInactive);
}

}  // namespace

void CharacterPartHelper::OnEditorValidate() {
  const Ref<Node> root = transform();
  // The table holds pointers to the fields so that the loop can write to them. Trousers and
  // sleeves are bound after it because their fields have other types than MeshAnimator.
  const std::pair<Ref<MeshAnimator>*, const char*> parts[] = {
      {&BlushAnimator, BLUSH},
      {&EyebrowsAnimator, EYEBROWS},
      {&EyebrowsAccessoryAnimator, EYEBROWS_ACCESSORY},
      {&EyesAnimator, EYES},
      {&FrecklesAnimator, FRECKLES},
      {&MouthAnimator, MOUTH},
      {&NoseAnimator, NOSE},
      {&NoseAccessoryAnimator, NOSE_ACCESSORY},
      {&WrinklesAnimator, WRINKLES},
      {&ScarAnimator, SCAR},
      {&LegLeftAnimator, LEG_LEFT},
      {&LegLeftAccessoryAnimator, LEG_LEFT_ACCESSORY},
      {&LegRightAnimator, LEG_RIGHT},
      {&LegRightAccessoryAnimator, LEG_RIGHT_ACCESSORY},
      {&ArmLeftAnimator, ARM_LEFT},
      {&ArmLeftAccessoryAnimator, ARM_LEFT_ACCESSORY},
      {&ArmRightAnimator, ARM_RIGHT},
      {&ArmRightAccessoryAnimator, ARM_RIGHT_ACCESSORY},
      {&HairFrontAnimator, HAIR_FRONT},
      {&HairBackAnimator, HAIR_BACK},
      {&FacialHairFrontAnimator, FACIALHAIR_FRONT},
      {&FacialHairBackAnimator, FACIALHAIR_BACK},
      {&TorsoAnimator, TORSO},
      {&TorsoBackAnimator, TORSO_BACK},
      {&TorsoAccessoryAnimator, TORSO_ACCESSORY},
      {&HeadAnimator, HEAD},
      {&EarsAnimator, EARS},
      {&EarsAccessoryAnimator, EARS_ACCESSORY},
      {&ShirtFrontAnimator, SHIRT_FRONT},
      {&ShirtBackAnimator, SHIRT_BACK},
  };
  for (auto [field, name] : parts) FindUnset(*field, root, name);
  // Clothes hang on the limbs whose first drawings they are.
  FindUnset(PantLeftAnimator, root, PANT_LEFT);
  FindUnset(PantRightAnimator, root, PANT_RIGHT);
  FindUnset(SleeveLeftAnimator, root, SLEEVE_LEFT);
  FindUnset(SleeveRightAnimator, root, SLEEVE_RIGHT);
}

// With onlyColors the drawings stay as they are and the hub is not needed. Otherwise the listed
// parts are set even when their id is 0, so that nothing of an earlier look lingers. HatID, MaskID
// and TorsoBackID are not read here: the torso's back comes from the back animation of the torso
// feature.
void CharacterPartHelper::ApplyFeatureSet(const CharacterFeatureSet& features, bool onlyColors) {
  if (!onlyColors) {
    Ref<CharacterFeatureHub> hub = CharacterFeatureHub::GetSharedInstance();
    // An id of 0 means no feature and skips the hub. The null it gives travels on to the setters
    // and clears the part.
    auto feature = [&](int id) { return id ? hub->GetCharacterFeature(id) : nullptr; };
    const std::pair<Category, int> parts[] = {
        {Category::Blush, features.BlushID},
        {Category::Eyebrows, features.EyebrowsID},
        {Category::EyebrowsAccessory, features.EyebrowsAccessoryID},
        {Category::Eyes, features.EyesID},
        {Category::Freckles, features.FrecklesID},
        {Category::Mouth, features.MouthID},
        {Category::Nose, features.NoseID},
        {Category::NoseAccessory, features.NoseAccessoryID},
        {Category::Wrinkles, features.WrinklesID},
        {Category::Scar, features.ScarID},
        {Category::LegLeft, features.LegLeftID},
        {Category::LegLeftAccessory, features.LegLeftAccessoryID},
        {Category::LegRight, features.LegRightID},
        {Category::LegRightAccessory, features.LegRightAccessoryID},
        {Category::ArmLeft, features.ArmLeftID},
        {Category::ArmLeftAccessory, features.ArmLeftAccessoryID},
        {Category::ArmRight, features.ArmRightID},
        {Category::ArmRightAccessory, features.ArmRightAccessoryID},
        {Category::Torso, features.TorsoID},
        {Category::TorsoAccessory, features.TorsoAccessoryID},
        {Category::Head, features.HeadID},
        {Category::Ears, features.EarsID},
        {Category::EarsAccessory, features.EarsAccessoryID},
    };
    for (auto [category, id] : parts) SetFeature(category, feature(id));
    // Hair, beard and clothes need their own asset types, so they are cast first and go straight
    // to their setters. An asset of the wrong kind becomes null here and the part is cleared,
    // after an error that names the id from the set.
    SetHair(TakenAs<CharacterFeatureHairAsset>(feature(features.HairID), features.HairID));
    SetBeard(TakenAs<CharacterFeatureHairAsset>(feature(features.FacialHairID), features.FacialHairID));
    SetClothes(TakenAs<CharacterFeatureClothesAsset>(feature(features.ClothingID), features.ClothingID));
  }
  // Each colour is paired with the setter that knows which animators it tints, so a new colour
  // needs a line here as well as its setter.
  const std::pair<const OptionalColor*, void (CharacterPartHelper::*)(Color)> colors[] = {
      {&features.SkinColor, &CharacterPartHelper::SetSkinColor},
      {&features.BlushColor, &CharacterPartHelper::SetBlushColor},
      {&features.EyebrowsColor, &CharacterPartHelper::SetEyebrowsColor},
      {&features.NoseColor, &CharacterPartHelper::SetNoseColor},
      {&features.FrecklesColor, &CharacterPartHelper::SetFrecklesColor},
      {&features.WrinklesColor, &CharacterPartHelper::SetWrinklesColor},
      {&features.ScarColor, &CharacterPartHelper::SetScarColor},
      {&features.HairColor, &CharacterPartHelper::SetHairColor},
      {&features.BodyHairColor, &CharacterPartHelper::SetBodyHairColor},
      {&features.ArmHairColor, &CharacterPartHelper::SetArmHairColor},
      {&features.FacialHairColor, &CharacterPartHelper::SetFacialHairColor},
  };
  for (auto [color, set] : colors) {
    // A colour that is not set is skipped, and the parts keep the tint they had. The check also
    // makes it valid to dereference the optional.
    if (color->HasValue) (this->*set)(*color->ToOptional());
  }
}

// Casts a feature to the kind a setter needs. A null asset passes through silently as "nothing
// chosen", while an asset of another kind is logged and also becomes null.
template <class Kind>
Ref<Kind> CharacterPartHelper::TakenAs(Ref<CharacterFeatureAsset> asset, int id) const {
  auto taken = asset.As<Kind>();
  if (asset && !taken) Log::Error("Feature {} is no {}, on {}", id, TypeName<Kind>(), NodeName());
  return taken;
}

// Routes a feature by category to the setter that fits it. Passing null clears the part, except
// for hats and masks, which are ignored here.
void CharacterPartHelper::SetFeature(Category category, Ref<CharacterFeatureAsset> asset) {
  switch (category) {
    case Category::Hair: return SetHair(TakenAs<CharacterFeatureHairAsset>(asset, asset ? asset->ID : 0));
    case Category::Beard: return SetBeard(TakenAs<CharacterFeatureHairAsset>(asset, asset ? asset->ID : 0));
    case Category::Clothes: return SetClothes(TakenAs<CharacterFeatureClothesAsset>(asset, asset ? asset->ID : 0));
    case Category::Hat:
    case Category::Mask: return;  // These are worn things, not drawings of the body.
    // A limb may use a drawing made for the other side, so these four skip the category check and
    // are mirrored instead. They have no back animator. Limb accessories fall to the default and
    // must match their category exactly.
    case Category::LegLeft:
    case Category::LegRight:
    case Category::ArmLeft:
    case Category::ArmRight: return SetDirectionalFeature(asset, category, GetPartAnimator(category), nullptr);
    default: return SetSimpleFeature(asset, category, GetPartAnimator(category), GetBackAnimator(category));
  }
}

void CharacterPartHelper::SetSimpleFeature(Ref<CharacterFeatureAsset> asset, Category category, Ref<MeshAnimator> front,
                                           Ref<MeshAnimator> back) {
  // A feature of the wrong category leaves the part unchanged: an eyes feature offered as a mouth
  // logs a warning and the old mouth stays. A null feature passes this test and clears both
  // animators.
  if (asset && asset->Category != category) {
    Log::Warning("Trying to set a {} as {} on {}", asset->Name, EnumName(category), NodeName());
    return;
  }
  ShowAnimation(front, FrontOf(asset));
  ShowAnimation(back, BackOf(asset));
}

// There is no category check here, because the difference between the asset's category and the
// requested one is what decides the mirroring. A null animator, such as the back that SetFeature
// passes, is skipped by both helpers.
void CharacterPartHelper::SetDirectionalFeature(Ref<CharacterFeatureAsset> asset, Category category,
                                                Ref<MeshAnimator> front, Ref<MeshAnimator> back) {
  ShowAnimation(front, FrontOf(asset));
  ShowAnimation(back, BackOf(asset));
  MirrorByAsset(asset, front, category, false);
  MirrorByAsset(asset, back, category, false);
}

void CharacterPartHelper::SetHair(Ref<CharacterFeatureHairAsset> hair) {
  SetSimpleFeature(hair, Category::Hair, HairFrontAnimator, HairBackAnimator);
  // Visibility is worked out anew with each call, so taking the hair off or changing to one that
  // leaves the ears free brings them back.
  SetEarsVisible(!hair || !hair->HidesEars);
}

void CharacterPartHelper::SetBeard(Ref<CharacterFeatureHairAsset> beard) {
  SetSimpleFeature(beard, Category::Beard, FacialHairFrontAnimator, FacialHairBackAnimator);
}

void CharacterPartHelper::SetClothes(Ref<CharacterFeatureClothesAsset> clothes) {
  const std::string path = clothes ? clothes->TemplateReference.GetPath() : std::string();
  // No clothes and clothes without a path both lead to an empty set of animations, which strips
  // the sleeves, trousers and shirt. The pool is asked only when there is a path.
  SetClothingAnimations(path.empty() ? ClothingAnimations{} : ClothesPool::Instance()->GetClothingAnimations(path),
                        true);
}

void CharacterPartHelper::SetClothingAnimations(const ClothingAnimations& animations, bool hasArms) {
  auto dressLimb = [](auto limb, Ref<MeshAnimationAsset> animation) {
    // The limb is refreshed only when its clothing drawing really changed. The lambda is generic
    // because sleeves and trousers hang on different animator types that both offer
    // GetClothingAnimator and Refresh.
    if (limb && ShowAnimation(limb->GetClothingAnimator(), animation)) limb->Refresh();
  };
  // Without arms the sleeves are left as they are, not cleared.
  if (hasArms) {
    dressLimb(SleeveLeftAnimator, animations.LeftSleeveAnimation);
    dressLimb(SleeveRightAnimator, animations.RightSleeveAnimation);
  }
  dressLimb(PantLeftAnimator, animations.LeftPantAnimation);
  dressLimb(PantRightAnimator, animations.RightPantAnimation);
  ShowAnimation(ShirtFrontAnimator, animations.ShirtFrontAnimation);
  ShowAnimation(ShirtBackAnimator, animations.ShirtBackAnimation);
  for (DirectionX side : {DirectionX::Left, DirectionX::Right}) {
    // Only the bare legs and their accessories are hidden under the clothes. The last argument
    // keeps the trousers out of it, since they are the very drawings that cover the legs.
    TrySetLegRenderersEnabled(side, !animations.HidesLegs, LegHidePurpose::ClothingHidesLegs, true);
  }
}

void CharacterPartHelper::HideHairAndEars() {
  // This call also switches the ear renderers on, as no hair hides them. That is why the ears are
  // emptied below by removing their animations, and the ear features must be set again to bring
  // them back.
  SetHair(nullptr);
  ShowAnimation(EarsAnimator, nullptr);
  ShowAnimation(EarsAccessoryAnimator, nullptr);
}

// The ears and their accessory are switched together, so that an earring is not left hanging
// without an ear.
void CharacterPartHelper::SetEarsVisible(bool visible) {
  SetRenderersShown(EarsAnimator, visible);
  SetRenderersShown(EarsAccessoryAnimator, visible);
}

void CharacterPartHelper::SetSkinColor(Color color) {
  // Accessories are not in this list, so a skin colour leaves them alone.
  ColorParts(
      {LegLeftAnimator, LegRightAnimator, ArmLeftAnimator, ArmRightAnimator, TorsoAnimator, HeadAnimator, EarsAnimator},
      color, UserType::Skin);
}
void CharacterPartHelper::SetBlushColor(Color color) { ColorParts({BlushAnimator}, color, UserType::Blush); }
void CharacterPartHelper::SetEyebrowsColor(Color color) { ColorParts({EyebrowsAnimator}, color, UserType::Hair); }
void CharacterPartHelper::SetNoseColor(Color color) { ColorParts({NoseAnimator}, color, UserType::Nose); }
// The arms are included because freckles can be drawn on them as well as on the face.
void CharacterPartHelper::SetFrecklesColor(Color color) {
  ColorParts({FrecklesAnimator, ArmLeftAnimator, ArmRightAnimator}, color, UserType::Freckle);
}
void CharacterPartHelper::SetWrinklesColor(Color color) { ColorParts({WrinklesAnimator}, color, UserType::Wrinkle); }
void CharacterPartHelper::SetScarColor(Color color) { ColorParts({ScarAnimator}, color, UserType::Scar); }
// Eyebrows, beard, body and arms use the same Hair user type but have setters of their own, so
// their colours can differ from that of the head.
void CharacterPartHelper::SetHairColor(Color color) {
  ColorParts({HairFrontAnimator, HairBackAnimator}, color, UserType::Hair);
}
// Covers torso and legs. The arms have a separate colour, set by SetArmHairColor.
void CharacterPartHelper::SetBodyHairColor(Color color) {
  ColorParts({TorsoAnimator, TorsoBackAnimator, LegLeftAnimator, LegRightAnimator}, color, UserType::Hair);
}
void CharacterPartHelper::SetArmHairColor(Color color) {
  ColorParts({ArmRightAnimator, ArmLeftAnimator}, color, UserType::Hair);
}
void CharacterPartHelper::SetFacialHairColor(Color color) {
  ColorParts({FacialHairFrontAnimator, FacialHairBackAnimator}, color, UserType::Hair);
}

// Turns a limb at run time without changing its feature. Whether the drawing belongs to this side
// is read from the feature set of the Character on the same node, and without a Character nothing
// happens.
void CharacterPartHelper::TrySetAnimatorMirrorState(Ref<MeshAnimator> animator, Category category, bool mirror) {
  if (!animator) return;
  auto owner = GetComponent<Character>();
  if (!owner) return;
  const int id = owner->FeatureSet.GetFeatureByCategory(category);
  // An id of 0 gives a null asset, for which MirrorByAsset keeps the current scale.
  MirrorByAsset(id ? CharacterFeatureHub::GetSharedInstance()->GetCharacterFeature(id) : nullptr, animator, category,
                mirror);
}

// Records one reason for hiding a leg and then shows the leg only if no reason is left. If both
// the parent surface and the clothes hide it, enabling it for the clothes clears one flag, the
// other is still true, and the leg stays hidden.
void CharacterPartHelper::TrySetLegRenderersEnabled(DirectionX side, bool enabled, LegHidePurpose purpose,
                                                    bool ignorePants) {
  const bool left = side == DirectionX::Left;
  std::array<bool, 2>& hiddenBy = left ? leftLegHiddenBy_ : rightLegHiddenBy_;
  // The purpose is used directly as an index into an array of two, so a further purpose needs a
  // longer array.
  hiddenBy[static_cast<size_t>(purpose)] = !enabled;
  const bool shown = std::ranges::none_of(hiddenBy, [](bool hidden) { return hidden; });
  SetRenderersShown(left ? LegLeftAnimator : LegRightAnimator, shown);
  SetRenderersShown(left ? LegLeftAccessoryAnimator : LegRightAccessoryAnimator, shown);
  // When the trousers are ignored, their renderers keep whatever state an earlier call gave them.
  if (ignorePants) return;
  if (Ref<LegAnimator> pants = left ? PantLeftAnimator : PantRightAnimator) {
    // The trousers follow the combined result and not just this call's argument, so they too stay
    // hidden while another reason holds.
    SetRenderersShown(pants->GetClothingAnimator(), shown);
  }
}

void CharacterPartHelper::UpdateOriginalPositions() {
  // The trouser fields hold the LegAnimators of the limbs themselves, so this reaches the legs
  // whether or not any trousers are worn.
  for (Ref<LegAnimator> leg : {PantLeftAnimator, PantRightAnimator}) {
    if (leg) leg->InitOriginalPositions();
  }
}

Ref<MeshAnimator> CharacterPartHelper::GetPartAnimator(Category category) const {
  // There is no default case, so a compiler can warn when a new category is not handled. The error
  // after the switch is reached by a value without a case.
  switch (category) {
    case Category::Blush: return BlushAnimator;
    case Category::Eyebrows: return EyebrowsAnimator;
    case Category::EyebrowsAccessory: return EyebrowsAccessoryAnimator;
    case Category::Eyes: return EyesAnimator;
    case Category::Freckles: return FrecklesAnimator;
    case Category::Mouth: return MouthAnimator;
    case Category::Nose: return NoseAnimator;
    case Category::NoseAccessory: return NoseAccessoryAnimator;
    case Category::Wrinkles: return WrinklesAnimator;
    case Category::Scar: return ScarAnimator;
    case Category::Hair: return HairFrontAnimator;
    case Category::Beard: return FacialHairFrontAnimator;
    case Category::LegLeft: return LegLeftAnimator;
    case Category::LegLeftAccessory: return LegLeftAccessoryAnimator;
    case Category::LegRight: return LegRightAnimator;
    case Category::LegRightAccessory: return LegRightAccessoryAnimator;
    case Category::ArmLeft: return ArmLeftAnimator;
    case Category::ArmLeftAccessory: return ArmLeftAccessoryAnimator;
    case Category::ArmRight: return ArmRightAnimator;
    case Category::ArmRightAccessory: return ArmRightAccessoryAnimator;
    case Category::Torso:
    // Worn things answer with the part of the body they sit on: clothes with the torso, hats and
    // masks with the head.
    case Category::Clothes: return TorsoAnimator;
    case Category::TorsoAccessory: return TorsoAccessoryAnimator;
    case Category::Head:
    case Category::Hat:
    case Category::Mask: return HeadAnimator;
    case Category::Ears: return EarsAnimator;
    case Category::EarsAccessory: return EarsAccessoryAnimator;
  }
  Log::Error("{} hasn't been properly implemented yet!", EnumName(category));
  return nullptr;
}

// Names the parts that are drawn in two layers. For the rest the null makes SetSimpleFeature show
// the front alone.
Ref<MeshAnimator> CharacterPartHelper::GetBackAnimator(Category category) const {
  switch (category) {
    case Category::Hair: return HairBackAnimator;
    case Category::Beard: return FacialHairBackAnimator;
    case Category::Torso: return TorsoBackAnimator;
    default: return nullptr;
  }
}
