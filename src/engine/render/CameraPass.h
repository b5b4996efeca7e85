#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"

namespace engine {

class Camera;

enum class Pixels { Made, Skipped };

/// One camera's part of a frame: culling, the render hooks, sorting and drawing.
class CameraPass {
 public:
  static RenderStatistics Run(Ref<Camera> camera, Pixels pixels);
  static Ref<Camera> CurrentCamera();

 private:
  /// A draw's place in the order, most significant first.
  struct Place {
    bool Translucent;
    SortingLayer Layer;
    int Order;
    int Queue;
    float Depth;
    uint32_t Birth;
    int Draw;

    auto operator<=>(const Place&) const = default;
  };

  /// Nothing is freed during a pass, so these stay readable, if perhaps destroyed.
  struct Seen {
    Renderer* Subject;
    Node* Place;
    Vec3 Center;
  };

  explicit CameraPass(Ref<Camera> camera) : camera_(camera) {}

  void Cull();
  void Collect();
  void Paint();

  Ref<Camera> camera_;
  std::vector<Seen> seen_;
  DrawList list_;
  std::vector<Place> order_;
};

}  // namespace engine
