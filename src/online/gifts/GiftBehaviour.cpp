#include "online/gifts/GiftBehaviour.h"

#include "objects/Item.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"

DESCRIBE(GiftBehaviour, RootGiftBehaviour, ContainerTransform, subGiftIndicesToIgnore);

void GiftBehaviour::OnActivate() {
  // There are no pets yet, so every gift takes the wrappings for things.
  if (owner && GiftSerializationManager::IsWrapped(GiftID)) WrapGift(/*isPet=*/false);
}

void GiftBehaviour::OnFirstFrame() {
  SpawnSubGifts(ContainerTransform, [this](int index) { return !subGiftIndicesToIgnore.Contains(index); });
}

void GiftBehaviour::WrapGift(bool isPet) {
  owner->StartWrappedTemplateReference = GiftSerializationManager::GiftLibrary()->GetWrappingForID(GiftID, isPet);
}

void GiftBehaviour::OnUnwrapped() { GiftSerializationManager::UnwrapGift(GiftID); }

void GiftBehaviour::Reset() { GiftSerializationManager::MarkGiftAsReset(GiftID); }
