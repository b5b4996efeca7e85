#pragma once

#include "engine/Engine.h"

namespace Plux {

/// Marks an item that counts towards the toy lodge's final rewards when it lies on a combination surface.
class CombinationPuzzleItem : public Behaviour {
 public:
  enum class ID : int32_t {};
};

}  // namespace Plux
