/*
 * Formats colours and layer masks as text, finds nodes by name and tests screen points against a
 * camera's view.
 */
#include "frame/Extensions.h"

#include "engine/render/Camera.h"

std::string Extensions::RemovePrefix(std::string_view text, std::string_view prefix) {
  // Only the prefix's length is used, so the text must begin with it; `substr` throws if the text
  // is shorter.
  return std::string(text.substr(prefix.size()));
}

std::string Extensions::Color(std::string_view text, engine::Color color) {
  return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

// Cuts the alpha digits off "RRGGBBAA".
std::string Extensions::ToHex(engine::Color color) { return color.ToHex().substr(0, 6); }

std::string Extensions::GetBinaryString(LayerMask mask) { return fmt::format("{:032b}", mask); }

Ref<Node> Extensions::FindRecursively(Ref<Node> transform, std::string_view name) {
  for (Ref<Node> node : transform->Subtree()) {
    if (node->Name == name) return node;
  }
  return {};
}

bool Extensions::IsScreenPosInsideCameraView(Ref<Camera> camera, Vec2 screenPosition) {
  // In a view 1000 pixels wide, this accepts x from 10 to 990.
  auto isInside = [](float coordinate) { return coordinate >= 0.01f && coordinate <= 0.99f; };
  Vec3 point = camera->ScreenToViewport(WithZ(screenPosition));
  return isInside(point.x) && isInside(point.y);
}
