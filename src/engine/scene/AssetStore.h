#pragma once

#include <optional>
#include <string>

#include "engine/scene/Assets.h"

namespace engine::detail {

/// Loads assets and templates, and remembers them.
class AssetStore {
 public:
  static Ref<Object> Load(const std::string& path);
  /// An asset defined on the spot, of the class `wanted` unless the definition names one.
  static Ref<Object> Define(const Data& definition, const TypeInfo& wanted);
  /// The object itself, or a component on it if it is a template, provided that is a `type`.
  static ObjectId As(Ref<Object> object, const TypeInfo& type);

  /// A JSON file of the package.
  static std::optional<Data> ReadDocument(const std::string& file);
  /// The package's scenes, read once until `Assets::ForgetAll`.
  static const List<std::string>& SceneNames();

 private:
  static Ref<Object> Read(const std::string& path);
  static Ref<Asset> ReadDataAsset(const Data& definition, const TypeInfo& wanted, const std::string& key, bool hasPath);
  static void SetPath(Asset& asset, const std::string& path);
};

}  // namespace engine::detail
