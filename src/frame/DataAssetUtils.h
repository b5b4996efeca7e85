#pragma once

#include "engine/Engine.h"

namespace DataAssetUtils {

/// Throws when there is no such asset.
template <class T>
Ref<T> GetDataAssetFromResourcePath(std::string_view path) {
  Ref<T> asset = Assets::Load<T>(path);
  if (!asset) throw ContentError(fmt::format("Failed to load scriptable object at path {}", path));
  return asset;
}

}  // namespace DataAssetUtils
