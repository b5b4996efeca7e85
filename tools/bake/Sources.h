#pragma once

#include <filesystem>

#include "tools/bake/Blueprint.h"
#include "tools/bake/Drawings.h"

namespace bake {

/// What any definition can name.
struct Sources {
  /// Reads the palette and the templates.
  explicit Sources(std::filesystem::path contentFolder);
  /// With the drawings of the package that the engine is using.
  static Sources WithBakedArt(std::filesystem::path contentFolder);

  std::filesystem::path folder;
  Palette palette;
  Templates templates;
  Drawings drawings;
};

}  // namespace bake
