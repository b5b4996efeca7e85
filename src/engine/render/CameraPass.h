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

  /// What a pass fills. They are kept from frame to frame, emptied but not freed, so that a crowded frame
  /// allocates none of them anew; a camera drawn within another's pass takes lists of its own.
  struct Lists {
    std::vector<Seen> Seen;
    DrawList Draws;
    std::vector<Place> Order;
  };

  CameraPass(Ref<Camera> camera, Lists& lists);
  /// Empties the lists for the next pass that takes them.
  ~CameraPass();

  void Cull();
  void Collect();
  void Paint();

  Ref<Camera> camera_;
  std::vector<Seen>& seen_;
  DrawList& list_;
  std::vector<Place>& order_;
};

}  // namespace engine
