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
  return camera && !camera->Target && (camera->Layers >> (node->Layer & 31) & 1);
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

}  // namespace

std::optional<Vec2> Fingers::ScreenPointOf(Ref<Node> node) {
  if (const Ref<UiRect> rect = node->GetComponent<UiRect>()) {
    return OnScreen(rect->LocalToScreen(rect->LocalRect().Center()));
  }
  Ref<Camera> camera = CameraShowing(node);
  Vec3 point = node->Position();
  Ref<CollisionArea> area = node->GetComponent<CollisionArea>();
  if (const Ref<TouchInputParser> parser = node->GetComponent<TouchInputParser>()) {
    if (parser->GetActiveArea()) area = parser->GetActiveArea();
    if (parser->TargetCamera) camera = parser->TargetCamera;
  }
  if (area) point = WithZ(area->GetVudizCenter(), point.z);
  if (!camera) return std::nullopt;
  return OnScreen(XY(camera->WorldToScreen(point)));
}

Vec2 Fingers::Aim(const Target& target) { return AimWithoutOffset(target) + target.offset; }

Vec2 Fingers::AimWithoutOffset(const Target& target) {
  switch (target.kind) {
    case Target::Kind::Pixels: return target.point;
    case Target::Kind::Shares: return target.point * Screen::Size();
    case Target::Kind::World: {
      const Ref<Camera> camera = Camera::Main();
      if (!camera) throw std::runtime_error("there is no main camera to place a point of the world");
      return XY(camera->WorldToScreen(WithZ(target.point)));
    }
    case Target::Kind::Node: break;
  }
  const Ref<Node> node = Scenes::FindNode(target.node);
  if (!node) throw std::runtime_error(fmt::format("there is no active node called {}", target.node));
  const std::optional<Vec2> point = ScreenPointOf(node);
  if (!point) throw std::runtime_error(fmt::format("{} is not on the screen", target.node));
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

void Fingers::LiftAll() {
  while (!where_.empty()) Up(where_.begin()->first);
}

Vec2 Fingers::Where(int finger) const {
  const auto found = where_.find(finger);
  if (found == where_.end()) throw std::runtime_error(fmt::format("finger {} is not down", finger));
  return found->second;
}

}  // namespace drive
