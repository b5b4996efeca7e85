#include "online/gifts/RootGiftBehaviour.h"

#include "frame/Extensions.h"
#include "frame/LoadingManager.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "online/gifts/Gift.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/SubGiftBehaviour.h"

DESCRIBE(RootGiftBehaviour, CountedBehaviour, GiftID);

/// Frames for the sub-gift's own start (landing, containers) to run before its place is set again.
constexpr int kCorrectionFrames = 3;

void RootGiftBehaviour::OnCreate() {
  owner = GetComponent<Item>();
  if (!owner) Log::Error("Owner is null for sub-gift: {}", Extensions::HierarchyName(node()));
}

void RootGiftBehaviour::OnDestroyed() {
  CountedBehaviour::OnDestroyed();
  if (ApplicationQuitting || LoadingManager::IsLoadingScene || (owner && owner->DestroyedBySidewalk)) return;
  Reset();
}

void RootGiftBehaviour::TrySpawnSubGiftUnderTransform(const Gift& gift, int index, Ref<Node> container) {
  if (GiftSerializationManager::IsSubGiftActive(GiftID, index)) return;
  const Gift::SubGiftInfo& info = gift.ContainerGiftContents[index];
  const Ref<Node> spawned = VimoExtensions::SpawnUniqueAt(info.Template.GetTemplate(), node()->Position(), {1, 0, 0, 0},
                                                          info.Template.KeloTemplateGUID);
  const Ref<Item> subGift = spawned ? spawned->GetComponent<Item>() : nullptr;
  if (!subGift) throw ContentError(fmt::format("The sub-gift {} of {} is no item", index, gift.Name));
  subGift->LoadedThis = ComponentContainer::LoadType::LOADING;
  spawned->SetParent(container);
  spawned->SetLocalPosition({info.OnResetLocalPosition.x, info.OnResetLocalPosition.y, spawned->LocalPosition().z});
  spawned->SetLocalEulerAngles({0, 0, info.OnResetLocalRotation});
  subGift->DepthSorting.AttachToParentDepthSorter(container, /*processLater=*/false);
  GiftSerializationManager::MarkSubGiftAsActive(GiftID, index);
  StartCountedRoutine(PostStartSubGiftPositionCorrection(subGift, info.OnResetLocalPosition, index, container));
  if (const Ref<Item> holder = container->GetComponentInParent<Item>(Search::IncludeInactive))
    holder->Tappable.SetState(holder->Tappable.State, /*silently=*/true, /*remotely=*/false);
}

Routine RootGiftBehaviour::PostStartSubGiftPositionCorrection(Ref<Item> subGift, Vec2 resetPosition, int index,
                                                              Ref<Node> container) {
  for (int frame = 0; frame < kCorrectionFrames; ++frame) co_await NextFrame();
  if (!subGift || !container) co_return;
  const auto place = [&](Ref<Node> node) {
    node->SetLocalPosition({resetPosition.x, resetPosition.y, node->LocalPosition().z});
  };
  if (subGift->transform()->Parent() == container) {
    place(subGift->transform());
  } else {
    for (Ref<Item> item : container->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
      for (Ref<SubGiftBehaviour> marker : item->GetComponentsInChildren<SubGiftBehaviour>(Search::IncludeInactive)) {
        if (marker->SubGiftIndex == index) place(item->transform());
      }
    }
  }
  subGift->LoadedThis = ComponentContainer::LoadType::LOADED;
}

void RootGiftBehaviour::SpawnSubGifts(Ref<Node> container, const std::function<bool(int)>& picks) {
  // Without a record there is nowhere to note what came out, and a sub-gift inside a sub-gift would come forever.
  if (!GiftSerializationManager::SaveData().Gifts.Contains(GiftID)) return;
  const Ref<Gift> gift = GiftSerializationManager::GetGiftFromID(GiftID);
  if (!gift) return;
  try {
    for (int index = 0; index < gift->ContainerGiftContents.Count(); ++index) {
      if (picks(index)) TrySpawnSubGiftUnderTransform(*gift, index, container);
    }
  } catch (const std::exception& error) {
    Log::Error("Tried spawning subgifts for {} with GiftID {} but failed! {}", gift->Name, GiftID, error.what());
  }
}
