#pragma once

#include "online/gifts/RootGiftBehaviour.h"

/// On a gift's item: it starts wrapped while the gift is unopened, and brings the gift's sub-gifts.
class GiftBehaviour : public RootGiftBehaviour {
 public:
  Ref<Node> ContainerTransform;      ///< Where its sub-gifts are placed.
  List<int> subGiftIndicesToIgnore;  ///< Those that a sub-container spawns instead.

  /// Gives the item the wrapper that it starts in.
  void WrapGift(bool isPet);
  /// The item came out of its wrapper: the gift is opened. Before the item starts, so a reload never wraps it again.
  void OnUnwrapped();
  void Reset() override;

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
};
