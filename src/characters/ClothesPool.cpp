/*
 * Keeps a stock of clothes items and reshapes them into the garment asked for. LoadPoolClothes
 * indexes the cached looks by template path, GetClothes hands out an item, and ReturnClothes takes
 * it back, cut off from its record. Vacant items wait in a list in order of their return, while a
 * dictionary finds those whose look can be used again, so both must be kept in step. The looks
 * must be loaded before an item can be reshaped.
 */
#include "characters/ClothesPool.h"

#include "engine/physics/Collider.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"

DESCRIBE(PooledClothes, PooledLook, ForBabies, BoxCollider2dOffset, BoxCollider2dSize, ClothingAnimations);
DESCRIBE(ClothesPoolCache, Asset, PooledClothes);
DESCRIBE(ClothesPool, CountedBehaviour, clothesBlueprint, clothesPoolCache);

namespace {

/// The record stays in the save; the item no longer speaks for it.
void CutClothesRecordLink(Ref<ComponentContainer> container) {
  // The record's side is cut first, while the container still leads to it.
  if (const auto& record = container->MySICC()) record->MyCC = nullptr;
  container->SetMySICC(nullptr);
}

// The holder is inactive, so an item must leave it to be seen. One that already hangs elsewhere
// keeps its parent.
void LeaveClothesHolder(Ref<Item> item, Ref<Node> holder) {
  if (item->transform()->Parent() == holder) item->transform()->SetParent({});
}

}  // namespace

Ref<ClothesPool> ClothesPool::Instance() {
  if (!instance_)
    throw Fault("ClothesPool's instance has not been set! Add a PoolObjectInstantiator to your startscreen!");
  return instance_;
}

void ClothesPool::LoadPoolClothes() {
  Ref<ClothesPool> pool = Instance();
  // If no cache can be loaded, the registry stays empty and GetPooledClothes throws.
  if (!pool->clothesPoolCache) pool->clothesPoolCache = Assets::Load<ClothesPoolCache>(ClothesPoolCache::RESOURCE_PATH);
  if (!pool->clothesPoolCache) return;
  const List<PooledClothes>& entries = pool->clothesPoolCache->PooledClothes;
  // The registry holds positions in the cache's list, so that list must keep its order from here
  // on.
  for (int index = 0; index < entries.Count(); ++index) pool->poolRegistry_.Set(entries[index].TemplatePath, index);
}

const PooledClothes& ClothesPool::GetPooledClothes(const std::string& templatePath) const {
  if (poolRegistry_.Empty()) throw Fault("clothes pool registry is not initialized!");
  const int* index = poolRegistry_.Find(templatePath);
  if (!index) throw Fault("Clothes " + templatePath + " is missing pool version of itself!");
  return clothesPoolCache->PooledClothes[*index];
}

void ClothesPool::OnCreate() {
  // The first pool stays; a later one removes itself before it makes any items.
  if (instance_ && instance_ != this) {
    Destroy(node());
    return;
  }
  ClothesTransform = Node::Create("Clothes", node());
  ClothesTransform->SetActive(false);
  instance_ = this;
  node()->KeepAcrossScenes();
  // This is a starting stock and no upper limit, as GetClothes makes more when it runs out.
  for (int i = 0; i < MAX_CLOTHES_AMOUNT; ++i) CreateItem();
}

/// An item is made awake, beside the holder, so that it is whole before it is first reshaped.
void ClothesPool::CreateItem() {
  Ref<Item> item = Instantiate(clothesBlueprint, node());
  // The default name marks an item without a look of its own; ClearCache passes over such items.
  item->node()->Name = DEFAULT_CLOTHES_NAME;
  for (Ref<ComponentContainer> saved : item->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
    saved->MySaveState.ignoreSerialize = false;
  item->transform()->SetParent(ClothesTransform);
  vacantClotheses_.Add(item);
}

/// A vacant item that still shows these clothes is taken as it is. Otherwise the one that came in first is reshaped,
/// and a new one is made when every item is in play.
Ref<Node> ClothesPool::GetClothes(const std::string& templatePath) {
  // The key must equal the Name that Morph gives the item, as ReturnClothes files it under that
  // name.
  const std::string key = PooledClothes::NameForPath(templatePath);
  if (Ref<Item> item = clothesPoolDictionary_.GetOr(key)) {
    clothesPoolDictionary_.Remove(key);
    vacantClotheses_.Remove(item);
    LeaveClothesHolder(item, ClothesTransform);
    if (item->TouchParser) item->TouchParser->TouchBusy = false;
    item->DepthSorting.CalculateBaseThickness();
    return item->node();
  }
  const PooledClothes& pooled = GetPooledClothes(templatePath);
  if (vacantClotheses_.Empty()) CreateItem();
  // If A, B and C came back in that order and D is asked for, A is reshaped, and B and C stay
  // ready as they are.
  Ref<Item> item = vacantClotheses_.First();
  vacantClotheses_.RemoveAt(0);
  // Must come before Morph, which changes the name that the dictionary entry is found by.
  Forget(item);
  Morph(item, pooled);
  if (item->TouchParser) item->TouchParser->TouchBusy = false;
  return item->node();
}

void ClothesPool::Forget(Ref<Item> item) {
  const std::string& name = item->node()->Name;
  // Two items with the same look share one entry, which holds the one returned last. Reshaping the
  // other must not remove it, hence the comparison.
  if (clothesPoolDictionary_.GetOr(name) == item) clothesPoolDictionary_.Remove(name);
}

void ClothesPool::Morph(Ref<Item> item, const PooledClothes& pooled) const {
  pooled.LoadLook(item->node()->Subtree(Search::IncludeInactive), false);
  item->node()->Name = pooled.Name;
  item->ClothingComponent.SetClothingAnimations(pooled.ClothingAnimations);
  item->ClothingComponent.ForBabies = pooled.ForBabies;
  // Only the first container's box is fitted to the new clothes.
  if (!item->MyContainers.Empty()) {
    if (auto box = item->MyContainers.First()->GetComponent<BoxCollider>()) {
      box->Offset = pooled.BoxCollider2dOffset;
      box->Size = pooled.BoxCollider2dSize;
    }
  }
  LeaveClothesHolder(item, ClothesTransform);
  item->DepthSorting.CalculateBaseThickness();
}

void ClothesPool::ReturnClothes(Ref<Item> item, bool save) {
  if (vacantClotheses_.Contains(item)) return;  // Listed twice, it would be handed to two wearers.
  if (item->TouchParser) item->TouchParser->ForceRelease();
  if (save) {
    // Saving needs the link to the record, so it comes before the link is cut.
    VimoSerialization::Instance()->SaveCC(item);
    VimoSerialization::RemoveCC(item);
  }
  CutClothesRecordLink(item);
  item->DepthSorting.DetachFromParentDepthSorter();
  item->transform()->SetParent(ClothesTransform);
  item->transform()->SetLocalPosition({});
  // Replaces the entry of an earlier item with the same name; that one stays in the vacant list
  // and can still be reshaped.
  clothesPoolDictionary_.Set(item->node()->Name, item);
  vacantClotheses_.Add(item);
}

void ClothesPool::ClearCache() {
  for (Ref<Item> item : vacantClotheses_) {
    if (item->node()->Name == DEFAULT_CLOTHES_NAME) continue;
    // The old name is needed to find the entry, so the item is forgotten before it is renamed. It
    // stays vacant, and clothes in play are not touched.
    Forget(item);
    item->node()->Name = DEFAULT_CLOTHES_NAME;
    for (Ref<SvgMeshInterface> svg : item->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive))
      svg->ResetMesh();
  }
}
