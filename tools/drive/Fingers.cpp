/*
 * Turns a script's targets into screen points and sends touches at them to the game. Aim finds a
 * node by its path, then projects it through its rect, its touch area or its position, and throws
 * where that gives no point. Down, Move and Up keep the finger's last point in `where_` and pass
 * the same event to InputQueue, so the map and the queue change together. A finger has to go down
 * before it moves or lifts, and those calls throw otherwise.
 */
#include "tools/drive/Fingers.h"

#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Screen.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

namespace drive {
namespace {

bool Shows(Ref<Camera> camera, Ref<Node> node) {
  // A camera that draws into a Target is passed over, as its picture has no place on the screen.
  // `Layers` holds one bit for a layer: layer 5 is seen when bit 5 is set, and `& 31` keeps the
  // shift within 32 bits.
  return camera && !camera->Target && (camera->Layers >> (node->Layer() & 31) & 1);
}

/// The main camera if it shows the node, or else the last camera on the screen that does.
Ref<Camera> CameraShowing(Ref<Node> node) {
  if (Shows(Camera::Main(), node)) return Camera::Main();
  const List<Ref<Camera>> cameras = Camera::All();
  for (int i = cameras.Count() - 1; i >= 0; --i) {
    if (Shows(cameras[i], node)) return cameras[i];
  }
  return {};
}

std::optional<Vec2> OnScreen(Vec2 point) {
  if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(point)) return std::nullopt;
  return point;
}

/// The nodes below `node` that the path of names leads to, in the order of its children.
void AddAlongPath(Ref<Node> node, std::string_view path, List<Ref<Node>>& found) {
  const size_t slash = path.find('/');
  for (const Ref<Node> child : node->Children()) {
    // On the path's last name `slash` is npos, and substr then gives the whole of it, so one
    // comparison serves both cases.
    if (child->Name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) {
      found.Add(child);
    } else {
      AddAlongPath(child, path.substr(slash + 1), found);
    }
  }
}

List<Ref<Node>> NodesCalled(std::string_view path, Search search) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  List<Ref<Node>> ends;
  for (const Ref<Node> root : Scenes::Roots()) {
    // Only the path's first name is looked for at any depth. The names after it must be direct
    // children, one below the other: "Row/Anna" does not find an Anna two levels under Row.
    for (const Ref<Node> node : root->Subtree(search)) {
      if (node->Name != first) continue;
      if (slash == std::string_view::npos) {
        ends.Add(node);
      } else {
        AddAlongPath(node, path.substr(slash + 1), ends);
      }
    }
  }
  // AddAlongPath takes children without asking whether they are active, so the inactive ends are
  // dropped here.
  ends.RemoveIf([&](Ref<Node> node) { return search == Search::ActiveOnly && !node->IsActiveInHierarchy(); });
  return ends;
}

}  // namespace

Ref<Node> Fingers::FindNode(std::string_view path, int nth, Search search) {
  const List<Ref<Node>> nodes = NodesCalled(path, search);
  return nth >= 1 && nth <= nodes.Count() ? nodes[nth - 1] : Ref<Node>();
}

std::string Fingers::Missing(std::string_view path, int nth, Search search) {
  const std::string_view active = search == Search::ActiveOnly ? "active " : "";
  if (nth == 1) return fmt::format("there is no {}node called {}", active, path);
  // Counts with the same search as FindNode, so that the number fits what it saw.
  return fmt::format("there is no {}#{}: the {}nodes called {} are {}", path, nth, active, path,
                     NodesCalled(path, search).Count());
}

std::optional<Vec2> Fingers::ScreenPointOf(Ref<Node> node, Vec2 share) {
  // A node with a UiRect is settled here: no camera is asked, and `share` plays no part.
  if (const Ref<UiRect> rect = node->GetComponent<UiRect>()) {
    return OnScreen(rect->LocalToScreen(rect->LocalRect().Center()));
  }
  Ref<Camera> camera = CameraShowing(node);
  Vec3 point = node->Position();
  Ref<CollisionArea> area = node->GetComponent<CollisionArea>();
  if (const Ref<TouchInputParser> parser = node->GetComponent<TouchInputParser>()) {
    // The parser's own area and camera, where set, go before those found from the node.
    if (parser->GetActiveArea()) area = parser->GetActiveArea();
    if (parser->TargetCamera) camera = parser->TargetCamera;
  }
  // The area gives x and y alone; the depth stays the node's.
  if (area) point = WithZ(area->GetVudizCenter(), point.z);
  // Only a box has a width and height to take shares of, and its middle is found already. With
  // BlPos (-2, -1) and Size (4, 2), a share of (0.25, 0.5) is the local point (-1, 0), which the
  // area's node then transforms.
  if (area && area->TestType == AreaTestType::BOX && share != Vec2{0.5f, 0.5f}) {
    const Rectangle& box = area->BoxTestRect;
    point = WithZ(XY(area->node()->TransformPoint(WithZ(box.BlPos + box.Size * share))), point.z);
  }
  if (!camera) return std::nullopt;
  return OnScreen(XY(camera->WorldToScreen(point)));
}

Vec2 Fingers::Aim(const Target& target) { return AimWithoutOffset(target) + target.offset; }

Vec2 Fingers::AimWithoutOffset(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Pixels: return target.point;
    // On a screen of 1280 by 720, shares of (0.5, 0.25) give the point (640, 180).
    case Target::Kind::Shares: return target.point * Screen::Size();
    case Target::Kind::World: {
      const Ref<Camera> camera = Camera::Main();
      if (!camera) throw std::runtime_error("there is no main camera to place a point of the world");
      return XY(camera->WorldToScreen(WithZ(target.point)));
    }
    case Target::Kind::Node: break;
    case Target::Kind::Sidewalk: {
      // This looks at the page now shown and turns none; Runner::Aim turns the pages before it
      // asks here.
      const Ref<Node> person = FindNode(RowPath(target), 1);
      const std::optional<Vec2> point = person ? ScreenPointOf(person) : std::nullopt;
      if (!point)
        throw std::runtime_error(fmt::format("{} does not stand in the sidewalk's row on the screen", target.node));
      return *point;
    }
  }
  const Ref<Node> node = FindNode(target.node, target.nth);
  if (!node) throw std::runtime_error(Missing(target.node, target.nth));
  const std::optional<Vec2> point = ScreenPointOf(node);
  if (!point) {
    const std::string name = target.nth == 1 ? target.node : fmt::format("{}#{}", target.node, target.nth);
    throw std::runtime_error(fmt::format("{} is not on the screen", name));
  }
  return *point;
}

void Fingers::Down(int finger, Vec2 point) {
  if (IsDown(finger)) throw std::runtime_error(fmt::format("finger {} is down already", finger));
  where_[finger] = point;
  InputQueue::FingerDown(finger, point);
}

void Fingers::Move(int finger, Vec2 point) {
  if (!IsDown(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  where_[finger] = point;
  InputQueue::FingerMove(finger, point);
}

void Fingers::Up(int finger) {
  if (!IsDown(finger)) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  where_.erase(finger);
  InputQueue::FingerUp(finger);
}

// Up erases its entry, so the first one is looked up afresh in each round; an iterator kept across
// the call would be invalid.
void Fingers::LiftAll() {
  while (!where_.empty()) Up(where_.begin()->first);
}

Vec2 Fingers::Where(int finger) const {
  const auto found = where_.find(finger);
  if (found == where_.end()) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  return found->second;
}

}  // namespace drive
