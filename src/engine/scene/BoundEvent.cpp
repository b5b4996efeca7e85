/*
 * Sends an event to the methods that content names on nodes, then to the code that subscribed.
 */
#include "engine/scene/BoundEvent.h"

namespace engine {

DESCRIBE(BoundCall, void, Target, Method, Argument);
DESCRIBE(BoundEvent, void, Calls);

void BoundEvent::Raise() const {
  // Walks a copy, since a call may change `Calls`. A call without a target is passed over
  // silently.
  for (const BoundCall& call : Calls.Copy()) {
    if (call.Target && !call.Target->Send(call.Method, call.Argument)) {
      Log::Error("No component of {} has the method {}", call.Target->Path(), call.Method);
    }
  }
  Event<>::Raise();
}

}  // namespace engine
