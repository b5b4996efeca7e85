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
  /// A draw's place in the order, most significant first: opaque before translucent, then sorting layer, sorting
  /// order, queue, depth, age and the draw's own place, packed into words that compare as the numbers do.
  struct Place {
    Place(bool translucent, SortingLayer layer, int order, int queue, float depth, uint32_t birth, int draw);

    uint64_t First;   ///< Translucent, and the sorting layer.
    uint64_t Second;  ///< The sorting order, and the queue.
    uint64_t Third;   ///< Depth, and age.
    int Draw;

    bool operator<(const Place& other) const {
      if (First != other.First) return First < other.First;
      if (Second != other.Second) return Second < other.Second;
      if (Third != other.Third) return Third < other.Third;
      return Draw < other.Draw;
    }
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
    std::vector<Place> Reordered;  ///< The order as the last pass left it, to sort from.
  };

  CameraPass(Ref<Camera> camera, Lists& lists);
  /// Empties the lists for the next pass that takes them.
  ~CameraPass();

  void Cull();
  void Collect();
  /// Sorts the draws, starting from the order of the camera's last pass.
  void Sort();
  void Paint();

  Ref<Camera> camera_;
  std::vector<Seen>& seen_;
  DrawList& list_;
  std::vector<Place>& order_;
  std::vector<Place>& reordered_;
};

}  // namespace engine
