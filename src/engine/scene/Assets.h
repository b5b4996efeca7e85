#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace engine {

namespace detail {
class AssetStore;
class SceneGraph;
}  // namespace detail

/// Something that scenes share: a data asset, a sound, a mesh. One that is loaded lasts as long as the game; one
/// made with `Assets::Create` lasts until it, or the component that `Own`s it, is destroyed.
class Asset : public Object {
 public:
  using EngineOwned = void;

  /// The last word of its path.
  std::string Name;
  /// Empty unless it was loaded by path.
  const std::string& ResourcePath() const { return resourcePath_; }

 protected:
  /// After a data asset's fields are read.
  virtual void OnAfterAssetLoad() {}
  virtual void OnEditorValidate() {}
  /// Release anything large here: the object itself lingers for a while.
  virtual void OnDestroyed() {}

 private:
  friend class detail::AssetStore;
  friend class detail::SceneGraph;

  std::string resourcePath_;
};

/// The package keeps an asset under "assets/", at its resource path plus an extension that tells its kind: ".json"
/// for a data asset (a map of `class` and described fields), ".template" for a tree of nodes, or one of a loader.
namespace Assets {

/// Null when there is no such asset, or when it is damaged (which is logged).
Ref<Object> Load(std::string_view path);
ObjectId Load(std::string_view path, const TypeInfo& type);

/// Loads once, and gives the same object ever after. T is an asset class, `Node` for a template, or the class of a
/// component on a template's top node. Null when there is no such asset or it is not a T.
template <class T>
Ref<T> Load(std::string_view path) {
  return Ref<T>::FromId(Load(path, TypeOf<T>()));
}

/// The resource paths of everything in a folder and below it, sorted.
List<std::string> PathsUnder(std::string_view folder);

template <class T, class... Args>
Ref<T> Create(Args&&... args) {
  static_assert(std::is_base_of_v<Asset, T>);
  return detail::Lifetime::New<T>(std::forward<Args>(args)...);
}

/// Makes `Load` answer with an asset or template that is not in the package.
void Register(std::string_view path, Ref<Object> asset);

/// Forgets every asset and template that was loaded, defined or registered, and the package's list of scenes, as a
/// new launch finds them: the next `Load` reads the package again. What holds one keeps it, as it was. For tools and
/// tests that begin again within one process.
void ForgetAll();
/// How many times `ForgetAll` has run: one that keeps a loaded asset for itself loads it again when this moves.
uint64_t TimesForgotten();

/// For the baker: documents (the scenes, templates and data assets, by their file name in the package) are asked of
/// `source` before the package, and a damaged one throws instead of being logged.
void SetDocumentSource(std::function<std::optional<Data>(const std::string& file)> source);

}  // namespace Assets

/// A static one of these teaches `Assets::Load` a kind of file. `load` throws when the bytes are damaged.
struct AssetLoader {
  AssetLoader(const char* extension, Ref<Asset> (*load)(const std::string& bytes));
};

}  // namespace engine
