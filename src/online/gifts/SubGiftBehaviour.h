#pragma once

#include "online/gifts/RootGiftBehaviour.h"

/// On a thing that comes inside a gift.
class SubGiftBehaviour : public RootGiftBehaviour {
 public:
  int SubGiftIndex = 0;  ///< In its gift's `ContainerGiftContents`.

  /// It is to be spawned again, at its reset place, the next time its gift starts.
  void Reset() override;
};
