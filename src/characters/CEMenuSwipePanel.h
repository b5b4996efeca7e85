#pragma once

#include "engine/Engine.h"
#include "engine/ui/Pointers.h"

class CEMenu;

/// Turns the expression menu's pages when a finger swipes over it.
class CEMenuSwipePanel : public Behaviour, public IDragHandler {
 public:
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnFirstFrame() override;

 private:
  Ref<CEMenu> menu_;
};
