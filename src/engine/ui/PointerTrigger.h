#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Pointers.h"

namespace engine {

/// Turns pointer events into events that content binds and code subscribes to.
class PointerTrigger : public Behaviour, public IPointerHoverHandler, public IPointerPressHandler, public IDragHandler {
 public:
  /// In content: `Bindings: {Down: {Calls: [{Target: ., Method: OnPress}]}}`.
  Table<PointerEventType, BoundEvent> Bindings;

  /// Raised after content's calls.
  Event<const PointerEvent&>& On(PointerEventType type) { return events_.at(static_cast<size_t>(type)); }

  void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventType::Enter, event); }
  void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventType::Exit, event); }
  void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
  /// Only when something listens to them, so that a wobbly finger still clicks.
  bool WantsDrags() const override;
  void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
  void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }

 private:
  void Raise(PointerEventType type, const PointerEvent& event);

  std::array<Event<const PointerEvent&>, 8> events_;
};

}  // namespace engine
