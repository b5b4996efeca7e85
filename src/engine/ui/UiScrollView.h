#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointers.h"

namespace engine {

class UiRect;

/// Lets one finger drag `Content` about within `Viewport`. It coasts when let go, and springs back from beyond its
/// ends. Content smaller than the viewport stays at its upper left.
class UiScrollView : public Behaviour, public IDragHandler {
 public:
  Ref<UiRect> Content;
  Ref<UiRect> Viewport;  ///< The content's parent; this node's rectangle when empty.
  bool Horizontal = false;
  bool Vertical = true;
  float Elasticity = 0.1f;      ///< Seconds.
  float Deceleration = 0.135f;  ///< The part of the speed that is left after a second.

  Vec2 Velocity;  ///< The canvas's units a second.
  Event<> OnScrolled;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnDeactivate() override;

 private:
  void LateTick() override;

  const UiRect& View() const;
  Vec2 OverflowAt(Vec2 contentPosition) const;
  void MoveContent(Vec2 position);

  std::optional<int> pointer_;
  Vec2 grabOffset_;
  Vec2 lastPosition_;
};

}  // namespace engine
