/*
 * Builds display copies of hats and masks and keeps idle ones for reuse. Setup instantiates the
 * asset's template and gathers the shapes, particle systems and local bounds that the other
 * methods work on. AcquireItem takes an idle copy out of the array or sets up a new one, and
 * ReturnItem clears its masking and layer, hides it and puts it back.
 */
#include "creator/AvatarItem.h"

#include "characters/CharacterFeatureAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/RecursiveAdditions.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"

// On a fresh object, a missing asset, template or Item component leaves Item null; GetVudizBounds,
// UpdateMasking and ReturnItem test for that.
void AvatarItem::Setup(Ref<CharacterFeatureItemAsset> asset) {
  Asset = asset;
  if (!asset) return;
  const Ref<Node> original = asset->TemplateReference.GetTemplate();
  if (!original) return;
  const Ref<Node> copy = Instantiate(original);
  for (Ref<ComponentContainer> container : copy->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive))
    container->MySaveState.ignoreSerialize = true;
  Item = copy->GetComponent<::Item>();
  if (!Item) return;
  if (Item->TouchParser) Item->TouchParser->SetEnabled(false);
  if (Item->Attachable.MaskShowTransform) Item->Attachable.MaskShowTransform->SetActive(true);
  if (Item->Attachable.MaskHideTransform) Item->Attachable.MaskHideTransform->SetActive(false);
  for (Ref<MeshAnimator> animator : copy->GetComponentsInChildren<MeshAnimator>(Search::IncludeInactive))
    animator->Jump(1, 0);
  ParticleSystems = copy->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
  MeshInterfaces = copy->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive);
  const Bounds total = RecursiveAdditions::TotalBounds(copy, true, true);
  Vec3 size = total.Size();
  // The least size is applied before the change of space, so it counts in world units: a hat 0.5
  // by 3 becomes 2 by 3.
  size.x = std::max(size.x, kLeastSize);
  size.y = std::max(size.y, kLeastSize);
  LocalBounds =
      Bounds::FromSize(copy->InverseTransformPoint(total.center), glm::abs(copy->InverseTransformVector(size)));
}

Bounds AvatarItem::GetVudizBounds() const {
  if (!Item) return {};
  const Ref<Node> node = Item->node();
  return Bounds::FromSize(node->TransformPoint(LocalBounds.center),
                          glm::abs(node->TransformVector(LocalBounds.Size())));
}

void AvatarItem::SetSVGTolerance(SVGToleranceLevel level) {
  for (Ref<SvgMeshInterface> shape : MeshInterfaces) {
    if (!shape) continue;
    shape->ToleranceLevel = level;
    shape->RefreshMesh();
  }
}

// Particle systems take no stencil reference here, so they stop while masking is on and play again
// once it is off.
void AvatarItem::UpdateMasking(bool useMasking, int stencilReference) {
  if (!Item) return;
  for (Ref<SvgMeshInterface> shape : MeshInterfaces) {
    if (!shape) continue;
    shape->isMasked = useMasking;
    shape->UpdateLightShader(!shape->isUnlit);
    shape->SetStencilReference(stencilReference);
  }
  for (Ref<ParticleSystem> particles : ParticleSystems) {
    if (!particles) continue;
    useMasking ? particles->Stop() : particles->Play();
  }
}

void AvatarItem::SetLayer(int layer) {
  for (Ref<SvgMeshInterface> shape : MeshInterfaces) {
    if (shape) shape->node()->SetLayer(layer);
  }
}

Shared<AvatarItem> AvatarItemCache::AcquireItem(Ref<CharacterFeatureItemAsset> itemAsset) {
  for (int i = 0; i < length; ++i) {
    if (avatarItems[i]->Asset != itemAsset) continue;
    Shared<AvatarItem> item = avatarItems[i];
    // Closing the gap keeps the oldest first. With five idle copies and a match at 1, entries 2 to
    // 4 move to 1 to 3 and slot 4 is cleared.
    std::move(avatarItems.begin() + i + 1, avatarItems.begin() + length, avatarItems.begin() + i);
    avatarItems[--length] = nullptr;
    if (item->Item) item->Item->node()->SetActive(true);
    return item;
  }
  auto item = MakeShared<AvatarItem>();
  item->Setup(itemAsset);
  return item;
}

void AvatarItemCache::ReturnItem(Shared<AvatarItem> avatarItem) {
  if (!avatarItem || !avatarItem->Item) return;
  avatarItem->UpdateMasking(false, 1);
  avatarItem->SetLayer(0);
  // A full cache of 500 destroys its ten oldest copies, moves the other 490 to the front and
  // stores the new one at index 490.
  if (length == CACHE_SIZE) {
    for (int i = 0; i < REMOVE_COUNT_ON_OVERFLOW; ++i) {
      if (avatarItems[i]->Item) Destroy(avatarItems[i]->Item->node());
    }
    std::move(avatarItems.begin() + REMOVE_COUNT_ON_OVERFLOW, avatarItems.end(), avatarItems.begin());
    length -= REMOVE_COUNT_ON_OVERFLOW;
    for (int i = length; i < CACHE_SIZE; ++i) avatarItems[i] = nullptr;
  }
  const Ref<Node> node = avatarItem->Item->node();
  node->SetActive(false);
  node->SetParent({});
  avatarItems[length++] = avatarItem;
}
