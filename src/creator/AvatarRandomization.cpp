/*
 * Draws random characters and shows the next one on a button. Init sorts the features into one set
 * of pools per age and the swatches into one list per colour category; RandomizeFeatureSet and
 * RandomizeColors then only read these, so Init has to come first. The button rolls a character,
 * dresses a masked mannequin in it and keeps the set. A tap applies that kept set and then rolls
 * the next.
 */
#include "creator/AvatarRandomization.h"

#include "characters/CharacterFeatureAsset.h"
#include "characters/CharacterFeatureHub.h"
#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarMannequin.h"
#include "creator/CharacterItemHelper.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AvatarRandomizationButton, KeloButton, maskSvgInterface);

using Category = CharacterFeatureCategoryEnum;

namespace {

// The mask, the mannequin's shapes and its worn items all take this one value, which is what ties
// them together in the stencil test.
constexpr int kStencil = 128;

// Random::Int leaves out its upper bound, so Count() is the right limit here. An empty pool gives
// 0, the id for nothing.
int Draw(const List<Ref<CharacterFeatureAsset>>& pool) {
  return pool.Empty() ? 0 : pool[Random::Int(0, pool.Count())]->ID;
}

/// Now and then one of the pool; otherwise none.
int Maybe(float chance, const List<Ref<CharacterFeatureAsset>>& pool) {
  return Random::Value() <= chance && !pool.Empty() ? Draw(pool) : 0;
}

}  // namespace

void AvatarRandomization::Init() {
  // Old characters get no pools of their own. Calling Init again is fine, as both filters empty
  // their targets before filling them.
  const List<Ref<CharacterFeatureAsset>>& all = CharacterFeatureHub::GetSharedInstance()->GetAllCharacterFeatures();
  FilterCharacterFeatures(all, babyFeatures, AgeSetting::Baby);
  FilterCharacterFeatures(all, kidFeatures, AgeSetting::Kid);
  FilterCharacterFeatures(all, adultFeatures, AgeSetting::Adult);
  List<Ref<AvatarColorSwatch>> swatches = AvatarColorSwatchHub::GetSharedInstance()->items;
  // The path order makes a swatch's place in its list independent of the order in which the hub
  // holds them. RandomizeColors relies on those places when it matches hair, eyebrows and facial
  // hair.
  std::stable_sort(swatches.begin(), swatches.end(),
                   [](const auto& a, const auto& b) { return a->ResourcePath() < b->ResourcePath(); });
  FilterColorSwatches(swatches);
}

void AvatarRandomization::FilterCharacterFeatures(const List<Ref<CharacterFeatureAsset>>& sourceFeatures,
                                                  FilteredFeatures& features, AgeSetting bodyType) {
  features = {};
  for (const Ref<CharacterFeatureAsset>& feature : sourceFeatures) {
    if (!feature || !AvatarFeatureFilter::IsOfferedTo(*feature, bodyType)) continue;
    List<Ref<CharacterFeatureAsset>>* pool = nullptr;
    switch (feature->Category) {
      case Category::Blush: pool = &features.Blushes; break;
      case Category::Eyebrows: pool = &features.Eyebrows; break;
      case Category::Eyes: pool = &features.Eyes; break;
      case Category::Freckles: pool = &features.Freckles; break;
      case Category::Mouth: pool = &features.Mouths; break;
      case Category::Nose: pool = &features.Noses; break;
      case Category::Wrinkles: pool = &features.Wrinkles; break;
      case Category::Hair: pool = &features.Hairs; break;
      case Category::Beard: pool = &features.Beards; break;
      // Both sides share one pool, so an asset filed under the left leg can also be drawn for the
      // right one. The arms below work the same way.
      case Category::LegLeft:
      case Category::LegRight: pool = &features.Legs; break;
      case Category::ArmLeft:
      case Category::ArmRight: pool = &features.Arms; break;
      case Category::Clothes: pool = &features.Clothes; break;
      case Category::Hat: pool = &features.Hats; break;
      case Category::Mask: pool = &features.Masks; break;
      default: break;
    }
    if (pool) pool->Add(feature);
  }
}

void AvatarRandomization::FilterColorSwatches(const List<Ref<AvatarColorSwatch>>& sourceSwatches) {
  swatchesByCategory.Clear();
  for (const Ref<AvatarColorSwatch>& swatch : sourceSwatches) {
    if (!swatch) continue;
    // A linear search is enough for so few groups. Swatches keep their incoming order within each
    // group, so the sorting done in Init survives.
    const int group = swatchesByCategory.FindIndex([&](const auto& entry) { return entry.first == swatch->Category; });
    if (group >= 0) {
      swatchesByCategory[group].second.Add(swatch);
    } else {
      swatchesByCategory.Add({swatch->Category, List<Ref<AvatarColorSwatch>>{swatch}});
    }
  }
  // Becomes the length of the shortest hair list, so that one index fits them all: with 12, 9 and
  // 10 swatches it is 9, and the shared index runs from 0 to 8. The flag lets the first count
  // replace the starting 0, which would otherwise win every comparison.
  hairCategoriesMaxIndex = 0;
  bool any = false;
  for (const auto& [category, swatches] : swatchesByCategory) {
    if (!IsHairCategory(category)) continue;
    hairCategoriesMaxIndex = any ? std::min(hairCategoriesMaxIndex, swatches.Count()) : swatches.Count();
    any = true;
  }
}

bool AvatarRandomization::IsHairCategory(AvatarColorCategory colorCategory) {
  return colorCategory == AvatarColorCategory::Hair || colorCategory == AvatarColorCategory::Eyebrows ||
         colorCategory == AvatarColorCategory::FacialHair;
}

void AvatarRandomization::RandomizeFeatureSet(AvatarFeatureSet& featureSet, AgeSetting age) const {
  // The upper bound is left out, so this gives 1, 2 or 3.
  if (age == AgeSetting::None) age = static_cast<AgeSetting>(Random::Int(1, 4));
  // Any age other than baby or kid draws from the adult pools, including Old when a caller asks
  // for it.
  const FilteredFeatures& pools = age == AgeSetting::Baby  ? babyFeatures
                                  : age == AgeSetting::Kid ? kidFeatures
                                                           : adultFeatures;
  CharacterFeatureSet& set = featureSet.CharacterFeatureSet;
  set.Age = age;
  // Defaults go in before the draws, because the draws overwrite them. Only the limbs below can
  // keep their default; the other ids are set whatever comes out, even to 0.
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->AddDefaultFeatures(featureSet);
  set.EyebrowsID = Draw(pools.Eyebrows);
  set.EyesID = Draw(pools.Eyes);
  set.MouthID = Draw(pools.Mouths);
  set.NoseID = Draw(pools.Noses);
  set.HairID = Draw(pools.Hairs);
  set.ClothingID = Draw(pools.Clothes);
  set.BlushID = Maybe(BLUSH_PROBABILITY, pools.Blushes);
  set.FrecklesID = Maybe(FRECKLES_PROBABILITY, pools.Freckles);
  set.WrinklesID = Maybe(WRINKLES_PROBABILITY, pools.Wrinkles);
  set.HatID = Maybe(HAT_PROBABILITY, pools.Hats);
  set.MaskID = Maybe(MASK_PROBABILITY, pools.Masks);
  // Each side rolls for itself, so a character can have two different arms. With a chance of 0.1 a
  // side, about 81 in 100 get no drawn arm at all (0.9 × 0.9). A result of 0 must not be stored,
  // or the default limb would be lost.
  for (int* limb : {&set.ArmLeftID, &set.ArmRightID}) {
    if (const int drawn = Maybe(LIMBS_PROBABILITY, pools.Arms)) *limb = drawn;
  }
  for (int* limb : {&set.LegLeftID, &set.LegRightID}) {
    if (const int drawn = Maybe(LIMBS_PROBABILITY, pools.Legs)) *limb = drawn;
  }
  set.FacialHairID = 0;
  RandomizeColors(featureSet);
}

void AvatarRandomization::RandomizeColors(AvatarFeatureSet& featureSet) const {
  // Drawn once, before the loop, so that the hair categories agree on a place. The shade is still
  // drawn for each category, so matching swatches may differ in tone.
  const int shared = Random::Int(0, hairCategoriesMaxIndex);
  for (const auto& [category, swatches] : swatchesByCategory) {
    if (swatches.Empty()) continue;
    const int index = IsHairCategory(category) ? shared : Random::Int(0, swatches.Count());
    if (!swatches.HasIndex(index)) continue;
    featureSet.SelectColor(AvatarColorSelection{swatches[index], Random::Value()});
  }
}

void AvatarRandomizationButton::OnFirstFrame() {
  KeloButton::OnFirstFrame();
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  // Leaving here also skips AddListener, so without a mannequin the button doesn't answer taps
  // through this class.
  if (!manager || !manager->MannequinPool.HasTemplate()) return;
  previewMannequin = manager->MannequinPool.AcquireObject(node());
  previewMannequin->DepthSorting.AttachToParentDepthSorter(node());
  // Gathered once and reused by each roll. Inactive shapes are included because a later outfit may
  // show what is hidden now.
  mannequinSvgInterfaces = previewMannequin->node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive);
  if (maskSvgInterface) {
    maskSvgInterface->isLakeMask = true;
    maskSvgInterface->SetStencilReference(kStencil);
    maskSvgInterface->SetStencilWriteMask(kStencil);
  }
  ReRollFeatureSet();
  AddListener(this);
}

void AvatarRandomizationButton::ReRollFeatureSet() {
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  if (!manager || !previewMannequin) return;
  // Items of the last roll go back before the mannequin is dressed again.
  if (previewMannequin->ItemHelper) previewMannequin->ItemHelper->ReturnItems();
  featureSet = AvatarFeatureSet{};
  manager->GetRandomizer().RandomizeFeatureSet(featureSet, AgeSetting::None);
  CharacterFeatureSet& set = featureSet.CharacterFeatureSet;
  // The set will be applied as a change, where 0 means "leave alone". Without this, a roll with no
  // hat would leave the character's old hat on, unlike the preview.
  for (int* id : {&set.BlushID, &set.FrecklesID, &set.WrinklesID, &set.FacialHairID, &set.HatID, &set.MaskID}) {
    if (*id == 0) *id = CharacterFeatureSet::kRemoveFeature;
  }
  previewMannequin->ScaleTransform->SetLocalScale(Vec3(1));
  // The mannequin is dressed from a copy in which the removal marker is 0 again, while featureSet
  // keeps the marker for the tap.
  CharacterFeatureSet shown = set;
  for (int* id :
       {&shown.BlushID, &shown.FrecklesID, &shown.WrinklesID, &shown.FacialHairID, &shown.HatID, &shown.MaskID}) {
    if (*id == CharacterFeatureSet::kRemoveFeature) *id = 0;
  }
  previewMannequin->Dress(shown);
  // Masking is set anew after each Dress, and the mesh is refreshed last so that it picks up both
  // settings.
  for (Ref<SvgMeshInterface> shape : mannequinSvgInterfaces) {
    if (!shape) continue;
    shape->isMasked = true;
    shape->SetStencilReference(kStencil);
    shape->RefreshMesh();
  }
  if (previewMannequin->ItemHelper) previewMannequin->ItemHelper->UpdateMasking(true, kStencil);
  previewMannequin->ScaleTransform->SetLocalScale({kPreviewScale, kPreviewScale, 1});
  // The drop is scaled with the figure: 2.2 × 0.41 puts it 0.902 below the parent's origin. Its
  // depth is kept.
  previewMannequin->node()->SetLocalPosition(
      {0, -kPreviewDrop * kPreviewScale, previewMannequin->node()->LocalPosition().z});
}

bool AvatarRandomizationButton::WantsTouch(Vec3 touchPosition) {
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  // The button's own touch test comes first. A touch is then refused in the colour picker, without
  // an open category, or in one that doesn't show the button.
  if (!KeloButton::WantsTouch(touchPosition) || !manager) return false;
  const Ref<AvatarFeatureCategory> category = manager->GetCurrentCategory();
  return category && category->ShouldShowRandomizationButton && !manager->IsCurrentlyInColorPicker();
}

void AvatarRandomizationButton::ButtonTapped(Ref<KeloButton> /*button*/) {
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  if (!manager) return;
  // Must come before the new roll, which overwrites featureSet; the player gets the character that
  // was on show.
  manager->ApplyRandomizedFeatureSet(featureSet);
  ReRollFeatureSet();
  if (ResourcePackageCharacterCreatorUI::IsPresent()) {
    if (const Ref<SoundClip> clip = ResourcePackageCharacterCreatorUI::Instance()->SFX_ButtonRandom)
      AudioManager::Play(AudioParams::Create(clip));
  }
}
