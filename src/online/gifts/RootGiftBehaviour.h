#pragma once

#include <string>

#include "frame/CountedBehaviour.h"

/// The base of what ties an item to its gift.
class RootGiftBehaviour : public CountedBehaviour {
 public:
  std::string GiftID;

  /// The item is gone for good, so the gift is to be placed again.
  virtual void Reset() = 0;
};
