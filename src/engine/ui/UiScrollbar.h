#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Pointers.h"

namespace engine {

class UiRect;

/// A bar with a handle that a finger drags, or puts down where it touches, from the left (0) to the right (1).
class UiScrollbar : public Behaviour, public IPointerPressHandler, public IDragHandler {
 public:
  Ref<UiRect> Handle;  ///< A child, placed by its anchors along the bar.
  float Value = 0;     ///< 0 to 1.
  BoundEvent OnValueChanged;

  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { OnPointerDown(event); }
  void OnDrag(const PointerEvent& event) override { OnPointerDown(event); }

 protected:
  void OnActivate() override { PlaceHandle(); }

 private:
  void PlaceHandle();
};

}  // namespace engine
