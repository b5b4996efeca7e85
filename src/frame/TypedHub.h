#pragma once

#include "engine/Engine.h"

namespace Kelo::Hub {

/// A data asset that lists assets of one kind. A subclass names `items` in its own `DESCRIBE`, with `Asset` as base.
template <class T>
class TypedHub : public Asset {
 public:
  List<Ref<T>> items;
};

}  // namespace Kelo::Hub
