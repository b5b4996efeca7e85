#pragma once

#include <filesystem>

#include "tools/bake/Sources.h"

namespace bake {

/// One file of content/scenes. Its title is the file's name, and it is a location if it lies under "Locations".
struct SceneSource {
  SceneSource(const std::filesystem::path& file, const Sources& sources);

  bool IsLocation() const { return path.find("Locations/") != std::string::npos; }
  /// The sidewalk's file only lists who starts there; it is never loaded as a scene.
  bool IsSidewalk() const { return title == "SideWalk"; }
  /// Makes each top-level node with `on: NAME` a child of the node so called, where it stands as placed: a top-level
  /// node, or a path down its children (`ToyChest/Inside`). Its identity is its own, so this comes after numbering.
  void PlaceOnSurfaces();

  std::string title;
  std::string path;      ///< As the product information lists it.
  bool isFirst = false;  ///< The game starts here.
  Data elevator;         ///< The title of its cabin's scene, or null.
  std::vector<Blueprint> nodes;
};

/// Sorted by title, but with the first scene first.
std::vector<SceneSource> ReadScenes(const Sources& sources);

}  // namespace bake
