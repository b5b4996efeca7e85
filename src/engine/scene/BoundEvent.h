#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine {

/// A call that content asks for: a method of `DESCRIBE_METHODS`, on whichever components of a node have it.
struct BoundCall {
  Ref<Node> Target;
  std::string Method;
  Data Argument;
};

/// An event that both content and code can subscribe to.
class BoundEvent : public Event<> {
 public:
  List<BoundCall> Calls;

  /// Content's calls first, then code's.
  void Raise() const;
  bool Empty() const { return Calls.Empty() && Event<>::Empty(); }
};

}  // namespace engine
