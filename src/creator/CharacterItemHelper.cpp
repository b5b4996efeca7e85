/*
 * Keeps one hat and one mask instance for a mannequin, borrowed from the creator's item cache and
 * hung on two spots of the head. Applying a feature set swaps the instances whose asset has
 * changed and then places both again. Detaching leaves the instances with the helper, while
 * ReturnItems gives them up.
 */
#include "creator/CharacterItemHelper.h"

#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterFeatureSet.h"
#include "characters/HatSpot.h"
#include "characters/MaskSpot.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarItem.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"

DESCRIBE(CharacterItemHelper, Behaviour, HatSpotSceneObject, MaskSpotSceneObject);

namespace {

Ref<CharacterFeatureItemAsset> ItemAsset(int id) {
  // Ids of zero and below stand for no item, so the hub is not asked for them.
  if (id <= 0) return {};
  return CharacterFeatureHub::GetSharedInstance()->GetCharacterFeature(id).As<CharacterFeatureItemAsset>();
}

void AttachSorter(const Shared<AvatarItem>& item, Ref<Node> spot) {
  if (item && item->Item && spot) item->Item->DepthSorting.AttachToParentDepthSorter(spot);
}

void Place(const Shared<AvatarItem>& item, Ref<Node> spot, void (*settle)(Ref<Item>)) {
  if (!item || !item->Item || !spot) return;
  // The order matters: parent first, then clear the local transform, and let the spot's own
  // function set the final pose last.
  item->Item->node()->SetParent(spot, Keep::LocalPose);
  CSTransform::Reset(item->Item->node());
  settle(item->Item);
}

AvatarItemCache* Cache() {
  return AvatarInterfaceManager::Instance ? &AvatarInterfaceManager::Instance->GetAvatarItemCache() : nullptr;
}

}  // namespace

void CharacterItemHelper::OnEditorValidate() {
  if (!HatSpotSceneObject) HatSpotSceneObject = node()->Find("HeadPivot/HatSpot");
  if (!MaskSpotSceneObject) MaskSpotSceneObject = node()->Find("HeadPivot/MaskSpot");
}

void CharacterItemHelper::ApplyItemsFromFeatureSet(const CharacterFeatureSet& featureSet, bool showHat, bool showMask) {
  // A hidden hat is treated like a missing one: the null asset sends the current instance back to
  // the cache.
  hatInstance = UpdatedAvatarItem(showHat ? ItemAsset(featureSet.HatID) : nullptr, hatInstance);
  maskInstance = UpdatedAvatarItem(showMask ? ItemAsset(featureSet.MaskID) : nullptr, maskInstance);
  AttachSorter(hatInstance, HatSpotSceneObject);
  AttachSorter(maskInstance, MaskSpotSceneObject);
  AttachToHierarchy();
}

// The caller must replace its reference with the result, as the old instance may already be back
// in the cache. Without a cache, a change of asset gives null.
Shared<AvatarItem> CharacterItemHelper::UpdatedAvatarItem(Ref<CharacterFeatureItemAsset> itemAsset,
                                                          Shared<AvatarItem> currentItem) {
  AvatarItemCache* cache = Cache();
  if (!currentItem) return itemAsset && cache ? cache->AcquireItem(itemAsset) : nullptr;
  if (currentItem->Asset == itemAsset) return currentItem;
  if (cache) cache->ReturnItem(currentItem);
  return itemAsset && cache ? cache->AcquireItem(itemAsset) : nullptr;
}

void CharacterItemHelper::AttachToHierarchy() {
  Place(hatInstance, HatSpotSceneObject, &HatSpot::SetHatPositionAndRotationImmediately);
  Place(maskInstance, MaskSpotSceneObject, &MaskSpot::SetMaskPositionAndRotationImmediate);
}

// The instances are kept, so AttachToHierarchy can put the same ones back.
void CharacterItemHelper::DetachFromHierarchy() {
  for (const Shared<AvatarItem>& item : {hatInstance, maskInstance}) {
    if (item && item->Item) item->Item->node()->SetParent({});
  }
}

void CharacterItemHelper::ReturnItems() {
  if (AvatarItemCache* cache = Cache()) {
    cache->ReturnItem(hatInstance);
    cache->ReturnItem(maskInstance);
  }
  // Cleared even without a cache, so the helper never holds on to instances it has given back.
  hatInstance = maskInstance = nullptr;
}

bool CharacterItemHelper::ShouldShowHairAndEars() const {
  using enum AttachableComponent::ThingsToShow;
  // Without a hat the answer starts as true. A mask set to Both leaves it alone, one set to Hair
  // keeps it only if it was already true, and the other settings make it false. So a hat that
  // hides hair wins over a mask that shows it.
  bool show = !hatInstance || !hatInstance->Item || hatInstance->Item->Attachable.ShouldHatShowHairAndEars;
  if (maskInstance && maskInstance->Item) {
    const AttachableComponent::ThingsToShow shows = maskInstance->Item->Attachable.ShowWhenMaskIsOn;
    if (shows != Both) show = show && shows == Hair;
  }
  return show;
}

// Without an instance the result is a default Bounds, which callers should expect when nothing is
// worn.
Bounds CharacterItemHelper::GetHatBounds() const { return hatInstance ? hatInstance->GetVudizBounds() : Bounds{}; }
Bounds CharacterItemHelper::GetMaskBounds() const { return maskInstance ? maskInstance->GetVudizBounds() : Bounds{}; }

void CharacterItemHelper::SetSVGTolerance(SVGToleranceLevel level) {
  for (const Shared<AvatarItem>& item : {hatInstance, maskInstance}) {
    if (item) item->SetSVGTolerance(level);
  }
}

void CharacterItemHelper::UpdateMasking(bool useMasking, int stencilReference) {
  for (const Shared<AvatarItem>& item : {hatInstance, maskInstance}) {
    if (item) item->UpdateMasking(useMasking, stencilReference);
  }
}

void CharacterItemHelper::SetLayer(int layer) {
  for (const Shared<AvatarItem>& item : {hatInstance, maskInstance}) {
    if (item) item->SetLayer(layer);
  }
}
