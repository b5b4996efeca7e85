#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Camera;

enum class PointerEventType { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

/// A finger, or the mouse's left button, on the interface. Positions are screen pixels.
struct PointerEvent {
  int PointerId = 0;  ///< As in `Input::Pointers`.
  Vec2 Position;
  Vec2 Delta;  ///< Since the previous frame.
  Vec2 PressPosition;
  bool Dragging = false;
  Ref<Node> Hovered;                ///< The node of the graphic that it is over.
  Ref<engine::Camera> PressCamera;  ///< That of the pressed canvas; none for an overlay.
};

// A component that implements one of these hears the events of its own node's graphic, and of those below it that no
// nearer component wants.

/// Enter and exit reach every ancestor of the graphic. A lifted finger exits after its up and click.
class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

/// A click follows the up, when the pointer is still over the node and no drag has begun. When another node begins
/// to drag, the up comes at once.
class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// False lets drags pass on to the parents.
  virtual bool WantsDrags() const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// Delivers the frame's input to the canvases, before any `Tick`.
namespace Pointers {

inline constexpr float kDragThreshold = 10;  ///< Pixels.

/// Whether an element is under the pointer. It is right from the pointer's first frame to its last.
bool IsOverInterface(int pointerId);
/// The node of the uppermost graphic that takes pointers there.
Ref<Node> NodeAt(Vec2 screenPoint);

/// Switching off ends presses without a click, and holds until the next scene is loaded.
void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace Pointers
}  // namespace engine
