#include "online/gifts/GiftBehaviour.h"

#include "objects/Item.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "puzzles/Pet.h"

DESCRIBE(GiftBehaviour, RootGiftBehaviour, ContainerTransform, subGiftIndicesToIgnore);

void GiftBehaviour::OnActivate() {
  // A gift made without a record of its own (by a testers' spawner, say) was never handed out, and is not wrapped.
  if (!owner || !GiftSerializationManager::SaveData().Gifts.Contains(GiftID)) return;
  if (GiftSerializationManager::IsWrapped(GiftID)) WrapGift(/*isPet=*/static_cast<bool>(GetComponent<Pet>()));
}

void GiftBehaviour::OnFirstFrame() {
  SpawnSubGifts(ContainerTransform, [this](int index) { return !subGiftIndicesToIgnore.Contains(index); });
}

void GiftBehaviour::WrapGift(bool isPet) {
  owner->StartWrappedTemplateReference = GiftSerializationManager::GiftLibrary()->GetWrappingForID(GiftID, isPet);
}

void GiftBehaviour::OnUnwrapped() { GiftSerializationManager::UnwrapGift(GiftID); }

void GiftBehaviour::Reset() { GiftSerializationManager::MarkGiftAsReset(GiftID); }
