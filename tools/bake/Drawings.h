#pragma once

#include <map>
#include <string>

#include "engine/Engine.h"

namespace bake {

/// What content may ask about one frame of a drawing. Lengths are in world units.
struct FrameFacts {
  uint32_t Hash = 0;
  Rect Extent;
  Table<std::string, Vec2> Pivots;
};

struct DrawingFacts {
  std::string Bundle;
  List<FrameFacts> Frames;
};

/// The colours of content/palette.yaml, as "red.base" and so on.
class Palette {
 public:
  explicit Palette(const Data& ramps);

  /// "red" means "red.base", and "red.base/0.5" is half see-through. Fails on an unknown name.
  Color Find(const Data& name) const;
  bool Has(uint32_t rgb) const;

 private:
  std::map<std::string, Color> colors_;
};

/// Every baked drawing, by name.
struct Drawings {
  /// The package's file for this, so that tests need not bake the art again.
  static constexpr const char* kFile = "drawings.json";

  Table<std::string, DrawingFacts> ByName;

  /// By a text such as "fridge", "fridge#2" or "fridge#0-3". Fails on an unknown name.
  const DrawingFacts& Find(const Data& name) const;
  const FrameFacts& FindFrame(const Data& name) const;
  /// A marked pivot, or "center", "top", "bottom", "left" or "right" of what is drawn.
  Vec2 FindPivot(const Data& drawing, const std::string& pivot, const Data& place) const;
};

}  // namespace bake
