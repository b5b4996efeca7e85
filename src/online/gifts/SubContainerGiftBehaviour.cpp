#include "online/gifts/SubContainerGiftBehaviour.h"

DESCRIBE(SubContainerGiftBehaviour, SubGiftBehaviour, ContainerTransform, subGiftIndices);

void SubContainerGiftBehaviour::OnFirstFrame() {
  SpawnSubGifts(ContainerTransform, [this](int index) { return subGiftIndices.Contains(index); });
}
