#pragma once

#include <string>

#include "engine/Engine.h"

namespace engine {
class Sprite;
}

/// Names a sprite without loading it.
class ResourceFolderAsset : public Asset {
 public:
  std::string assetPath;

  Ref<Sprite> Load() const;
};

/// Names one picture in several resolutions.
class MultiResolutionResourceFolderAsset : public Asset {
 public:
  List<std::string> assetPaths;

  int NumberOfAssets() const { return assetPaths.Count(); }
  template <class T>
  Ref<T> Load(int index) const {
    return Assets::Load<T>(assetPaths[index]);
  }
};
