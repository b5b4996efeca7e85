#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"

class Item;

namespace Plux {

/// A final reward, placed where it belongs once enough combination items lie together.
class CombinationPuzzle {
 public:
  Ref<::Item> Reward;
  PlayRandomClip Sound;
  std::string ItemName;  ///< What the reward's name starts with.
  Vec3 SpawnPosition;
};

}  // namespace Plux
