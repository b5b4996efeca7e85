#pragma once

#include "online/gifts/SubGiftBehaviour.h"

/// A thing inside a gift that holds further things of the same gift.
class SubContainerGiftBehaviour : public SubGiftBehaviour {
 public:
  Ref<Node> ContainerTransform;
  List<int> subGiftIndices;  ///< The sub-gifts that it spawns.

 protected:
  void OnFirstFrame() override;
};
