/*
 * Finds listeners by event type in content's table and in the code's event array, both to raise
 * them and to decide whether drags are wanted.
 */
#include "engine/ui/PointerTrigger.h"

DESCRIBE(engine::PointerTrigger, engine::Behaviour, Bindings);

namespace engine {

bool PointerTrigger::WantsDrags() const {
  using enum PointerEventType;
  return std::ranges::any_of(std::array{BeginDrag, Drag, EndDrag}, [this](PointerEventType type) {
    return Bindings.Contains(type) || !events_.at(static_cast<size_t>(type)).Empty();
  });
}

void PointerTrigger::Raise(PointerEventType type, const PointerEvent& event) {
  if (const BoundEvent* binding = Bindings.Find(type)) binding->Raise();
  On(type).Raise(event);
}

}  // namespace engine
