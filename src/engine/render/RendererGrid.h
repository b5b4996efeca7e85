#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"

namespace engine {

class Material;
class Mesh;
class Node;
class Renderer;

namespace detail {

/// The active renderers, with their bounds in the world, filed by where they are, so that a camera finds those
/// that may be in view without reading the rest.
///
/// A renderer's bounds, and its node's layer, are kept until it says they changed (its node moved or changed layer,
/// or what it draws grew or shrank); one that cannot tell is measured again by every camera, as are those too large
/// for one cell of the grid.
class RendererGrid {
 public:
  /// Units: a renderer that is at most half this across in x and y is filed in the cell of its centre.
  static constexpr float kCellSize = 4;

  struct Entry {
    Bounds World;
    Renderer* Subject;
    Node* Place;
    int Cell;  ///< Among `cells_`, or -1 when the renderer is measured by every camera.
    int Slot;  ///< Within its cell's members, or within `loose_`.
    bool Tracked;
    bool Stale;
    uint8_t Layer;  ///< Its node's, measured with the bounds, so that culling need not read the node.
    /// The frame in which a camera last saw it, kept here while it is active, so that culling writes nothing of
    /// the renderer itself; the renderer keeps it while it is not.
    int SeenFrame;
  };

  /// What a renderer of a kind that allows it drew at its last gathering, for the cameras after it to draw again
  /// without reading its mesh or its materials. It holds while the renderer hears of every change to its mesh
  /// (`Watching`), has the same materials (which the gathering compares), and no material anywhere has changed its
  /// queue or shader or been destroyed since (`Material::Round`). A node's move changes none of it: where each draw
  /// goes, its sorting and its properties are read afresh.
  ///
  /// It takes one cache line, and each lies on a line of its own, so that gathering a seen renderer reads one.
  struct alignas(64) KeptDraws {
    static constexpr int kMost = 2;

    struct Made {
      engine::Material* Material;
      int Triangles;
      int16_t Submesh;
      int16_t Queue;
    };

    uint32_t Round = 0;  ///< That of the materials when kept; 0 while nothing is.
    bool Keeps = false;  ///< Whether the renderer's kind allows it.
    bool Watching = false;
    uint8_t Materials = 0;  ///< How many the renderer had.
    uint8_t Count = 0;      ///< Of `Draws`.
    engine::Mesh* Mesh = nullptr;
    ObjectId MaterialIds[kMost];
    Made Draws[kMost];
  };
  static_assert(sizeof(KeptDraws) == 64);

  /// In the order in which a walk of all of them finds them.
  std::span<const Entry> Entries() const { return entries_; }
  /// Notes that a camera saw the renderer at that place among `Entries` in this frame.
  void MarkSeen(int place, int frame) { entries_[place].SeenFrame = frame; }
  int SeenFrame(int place) const { return entries_[place].SeenFrame; }
  /// Of the renderer at that place among `Entries`.
  KeptDraws& Kept(int place) { return kept_[place]; }

  void Add(Renderer& renderer, bool tracked, bool keepsDraws);
  void Remove(Renderer& renderer);
  /// Has the renderer's bounds measured again before the next camera looks.
  void MarkStale(Renderer& renderer);

  /// Brings stale bounds up to date.
  void Refresh();
  /// Marks, by their place in `Entries`, those that may reach into the rectangle of world x and y; the mark is
  /// a bit for each entry. Gives false when everything has to be looked at.
  bool MarkNear(Rect area, std::vector<uint64_t>& marks) const;

 private:
  struct Cell {
    int64_t Key;
    std::vector<int> Members;
  };

  static int64_t KeyOf(int x, int y) { return static_cast<int64_t>(x) << 32 | static_cast<uint32_t>(y); }
  /// Where a renderer with these bounds is filed: a cell's key, or none.
  static std::optional<int64_t> FileOf(const Bounds& bounds);

  void File(int place);
  void Unfile(int place);

  std::vector<Entry> entries_;
  std::vector<KeptDraws> kept_;  ///< Beside `entries_`.
  std::vector<Cell> cells_;
  std::unordered_map<int64_t, int> cellByKey_;
  std::vector<int> loose_;
  std::vector<Ref<Renderer>> stale_;
};

}  // namespace detail
}  // namespace engine
