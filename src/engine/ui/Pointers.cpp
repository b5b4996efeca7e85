/*
 * Turns the frame's touches and mouse state into enter, exit, press, click and drag calls on the
 * nodes under each pointer. `DeliverPointers` runs as an input-phase task and keeps one
 * `PointerTracker` per pointer id in `trackers`. A tracker finds the node under its pointer,
 * updates the entered chain, then handles press, drag and release in that order. Targets are
 * chosen when the press starts and kept until it ends, wherever the pointer goes.
 */
#include "engine/ui/Pointers.h"

#include "engine/core/Frame.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"

DESCRIBE_ENUM(engine::PointerEventType, Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag);

namespace engine::Pointers {
namespace {

constexpr int kAfterInputDelivery = 100;

// Gives an empty list for an empty node, so callers can pass a target that was never found. The
// result is a copy, which stays intact when a handler adds or removes components.
template <class Handler>
List<Ref<Handler>> ActiveHandlers(Ref<Node> node) {
  if (!node) return {};
  List<Ref<Handler>> handlers = node->GetComponents<Handler>();
  handlers.RemoveIf([](Ref<Handler> handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
  return handlers;
}

Ref<Node> NearestPressTarget(Ref<Node> node) {
  while (node && ActiveHandlers<IPointerPressHandler>(node).Empty()) node = node->Parent();
  return node;
}

// Handlers that decline drags are passed over, so a drag that starts on a button can reach a
// scrolling ancestor.
Ref<Node> NearestDragTarget(Ref<Node> node) {
  const auto wantsDrags = [](Ref<IDragHandler> handler) { return handler->WantsDrags(); };
  while (node && std::ranges::none_of(ActiveHandlers<IDragHandler>(node), wantsDrags)) node = node->Parent();
  return node;
}

/// Follows one finger or the mouse, and tells the nodes what it does.
class PointerTracker {
 public:
  bool IsOverInterface() const { return overInterface_; }

  // The order matters: moving first gives `Press` the current `Hovered`, and dragging before the
  // release lets the last movement still cross the threshold and rule out a click.
  void Follow(const Touch& touch) {
    event_.PointerId = touch.FingerId;
    MoveTo(touch.Position);
    if (touch.Phase == TouchPhase::Began) Press();
    Drag();
    if (touch.Phase == TouchPhase::Ended) Release(true);
  }

  /// The mouse does this between presses.
  void Hover(Vec2 position) {
    event_.PointerId = Input::kLeftMouseId;
    MoveTo(position);
  }

  // Exits go out before the up here, the reverse of a normal lift. `Enter({})` also empties
  // `Hovered`.
  void Leave() {
    Enter({});
    Release(false);
  }

 private:
  template <class Handler>
  void Send(Ref<Node> node, void (Handler::*method)(const PointerEvent&)) {
    for (const Ref<Handler> handler : ActiveHandlers<Handler>(node)) {
      // The reference is tested again at its turn, since an earlier handler in the loop may have
      // destroyed this one.
      if (handler) Guarded([&] { ((*handler).*method)(event_); });
    }
  }

  void MoveTo(Vec2 position) {
    // The exchange stores the new position and yields the old one: from (10, 10) to (13, 10) the
    // delta is (3, 0).
    event_.Delta = position - std::exchange(event_.Position, position);
    const Ref<Node> node = NodeAt(position);
    overInterface_ = static_cast<bool>(node);
    Enter(node);
  }

  // Compares the target's chain of ancestors with the previous one, and tells only the nodes that
  // differ. Moving from one child to its sibling exits the first and enters the second, while
  // their parent hears nothing. An empty target exits everything.
  void Enter(Ref<Node> target) {
    event_.Hovered = target;
    List<Ref<Node>> chain;
    for (Ref<Node> node = target; node; node = node->Parent()) chain.Add(node);
    const List<Ref<Node>> before = std::exchange(entered_, chain);
    for (const Ref<Node> node : before) {
      if (!chain.Contains(node)) Send(node, &IPointerHoverHandler::OnPointerExit);
    }
    for (const Ref<Node> node : chain) {
      if (!before.Contains(node)) Send(node, &IPointerHoverHandler::OnPointerEnter);
    }
  }

  void Press() {
    const Ref<Canvas> canvas = Canvas::Of(event_.Hovered);
    // A new finger's tracker starts at the default position, so its first delta would be a jump.
    // Zero also keeps `Drag` from acting in the frame of the press.
    event_.Delta = {};
    event_.PressPosition = event_.Position;
    event_.PressCamera = canvas && !canvas->IsOverlay() ? canvas->Camera : nullptr;
    pressed_ = NearestPressTarget(event_.Hovered);
    dragged_ = NearestDragTarget(event_.Hovered);
    Send(pressed_, &IPointerPressHandler::OnPointerDown);
  }

  void Drag() {
    if (!dragged_ || event_.Delta == Vec2()) return;
    if (!event_.Dragging) {
      // Measured from the press and not from the last frame, so slow movement adds up: 6 pixels
      // away does nothing, 12 sends the begin and the first drag in the same frame.
      if (Distance(event_.PressPosition, event_.Position) < kDragThreshold) return;
      event_.Dragging = true;
      Send(dragged_, &IDragHandler::OnBeginDrag);
      // Emptying `pressed_` keeps `Release` from sending a second up, or a click. A node that is
      // both pressed and dragged gets its up at the release.
      if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &IPointerPressHandler::OnPointerUp);
    }
    Send(dragged_, &IDragHandler::OnDrag);
  }

  void Release(bool mayClick) {
    // The members are emptied before any handler runs, so the press is already over for the
    // tracker while the locals still name its targets.
    const Ref<Node> pressed = std::exchange(pressed_, {}), dragged = std::exchange(dragged_, {});
    // Decided before the up is sent, whose handlers may alter the nodes. If both sides are empty
    // this is true, but sending to an empty node does nothing.
    const bool clicks = mayClick && !event_.Dragging && NearestPressTarget(event_.Hovered) == pressed;
    Send(pressed, &IPointerPressHandler::OnPointerUp);
    if (clicks) Send(pressed, &IPointerPressHandler::OnPointerClick);
    if (event_.Dragging) Send(dragged, &IDragHandler::OnEndDrag);
    // Reset last, so that handlers of the up and of the drag's end still see `Dragging` as it was.
    event_.Dragging = false;
  }

  PointerEvent event_;
  List<Ref<Node>> entered_;
  Ref<Node> pressed_;
  Ref<Node> dragged_;
  bool overInterface_ = false;
};

std::map<int, PointerTracker> trackers;
bool pointersEnabled = true;

void SwitchPointersOn(const std::string& /*scene*/) { pointersEnabled = true; }

// While pointers are disabled `present` stays empty, so the loop at the end makes each tracker
// leave, and then all are erased.
void DeliverPointers() {
  std::set<int> present;
  if (pointersEnabled) {
    for (const Touch& touch : Input::Pointers()) {
      if (touch.FingerId == Input::kRightMouseId) continue;
      present.insert(touch.FingerId);
      PointerTracker& tracker = trackers[touch.FingerId];
      // A cancelled touch leaves first, so that what acts on an up while entered does not act.
      if (touch.Phase != TouchPhase::Canceled) tracker.Follow(touch);
      // A lifted finger hovers over nothing, so it exits at once. Its tracker stays in the map
      // until the next frame, when the id is missing.
      if (touch.Phase == TouchPhase::Canceled || (touch.IsOver() && touch.FingerId >= 0)) tracker.Leave();
    }
    // The insertion fails when the left button was already followed above, so the mouse is not
    // moved twice in a frame.
    if (!Input::UsesTouch() && present.insert(Input::kLeftMouseId).second) {
      trackers[Input::kLeftMouseId].Hover(Input::MousePosition());
    }
  }
  for (auto& [id, tracker] : trackers) {
    if (!present.contains(id)) tracker.Leave();
  }
  std::erase_if(trackers, [&](const auto& entry) { return !present.contains(entry.first); });
}

const FrameTask deliverPointers(Phase::Input, kAfterInputDelivery, DeliverPointers);

}  // namespace

bool IsOverInterface(int pointerId) {
  // The right button has no tracker of its own and shares the position of the left one's.
  const auto found = trackers.find(pointerId == Input::kRightMouseId ? Input::kLeftMouseId : pointerId);
  return found != trackers.end() && found->second.IsOverInterface();
}

Ref<Node> NodeAt(Vec2 screenPoint) {
  List<Ref<Canvas>> canvases = Canvas::All();
  canvases.Reverse();
  for (const Ref<Canvas> canvas : canvases) {
    if (const Ref<UiGraphic> graphic = canvas->GraphicAt(screenPoint)) return graphic->node();
  }
  return {};
}

void SetEnabled(bool enabled) {
  pointersEnabled = enabled;
  // Removing first keeps the handler from being subscribed twice when this is called repeatedly
  // with false.
  Scenes::Loaded.Remove(&SwitchPointersOn);
  if (!enabled) Scenes::Loaded.Add(&SwitchPointersOn);
}

bool IsEnabled() { return pointersEnabled; }

}  // namespace engine::Pointers
