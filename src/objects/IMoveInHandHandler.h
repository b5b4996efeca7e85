#pragma once

#include "placement/TouchInputParser.h"

/// For a component on an item's node that wants to know when the character holding the item is dragged.
class IMoveInHandHandler {
 public:
  virtual ~IMoveInHandHandler() = default;

  virtual void OnMove(const VTouch& touch) = 0;
};
