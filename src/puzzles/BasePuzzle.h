#pragma once

#include "engine/Engine.h"
#include "puzzles/BasePuzzleItem.h"

class Item;

namespace Plux {

/// A puzzle character's pair: with both items in its hands, one in each, it is given the reward.
class BasePuzzle {
 public:
  Ref<::Item> Reward;  ///< Found in the reward holder at the first frame; none once given.
  std::string CharacterName;
  List<BasePuzzleItem::ID> ItemIDs;  ///< The first two are the pair.
  std::string RewardName;            ///< What the reward's name starts with.
};

}  // namespace Plux
