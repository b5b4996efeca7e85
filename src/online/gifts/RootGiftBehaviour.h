#pragma once

#include <functional>
#include <string>

#include "frame/CountedBehaviour.h"

class Gift;
class Item;

/// The base of what ties an item to its gift: it spawns the sub-gifts that are not in the world, and marks the gift
/// or sub-gift as gone when its item is destroyed for good.
class RootGiftBehaviour : public CountedBehaviour {
 public:
  std::string GiftID;
  bool ApplicationQuitting = false;

  /// The item is gone for good, so the gift is to be placed again.
  virtual void Reset() = 0;

  /// Spawns that sub-gift into the container, unless it is in the world already.
  void TrySpawnSubGiftUnderTransform(const Gift& gift, int index, Ref<Node> container);

 protected:
  void OnCreate() override;
  void OnAppQuit() override { ApplicationQuitting = true; }
  void OnDestroyed() override;

  /// Spawns each sub-gift of `GiftID` whose index `picks` takes, in ascending order.
  void SpawnSubGifts(Ref<Node> container, const std::function<bool(int)>& picks);

  Ref<Item> owner;

 private:
  Routine PostStartSubGiftPositionCorrection(Ref<Item> subGift, Vec2 resetPosition, int index, Ref<Node> container);
};
