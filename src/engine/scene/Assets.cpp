/*
 * Finds assets by path or by definition and keeps them in `loadedAssets`, so that asking again
 * gives the same object. `Load` looks there first, and `Read` then tries a template, a data asset
 * and the registered loaders, in that order. Documents come through `ReadDocument`, which can be
 * redirected with `SetDocumentSource`. Templates and data assets enter the map before their fields
 * are read, so a reference that leads back to one finds it instead of loading it again without
 * end.
 */
#include "engine/scene/Assets.h"

#include <map>
#include <unordered_map>

#include "engine/scene/AssetStore.h"
#include "engine/scene/DocumentReader.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using AssetLoaders = std::map<std::string, Ref<Asset> (*)(const std::string&)>;

// A static within the function is made on first use. `AssetLoader` objects are static themselves,
// and may be constructed before the variables of this namespace.
AssetLoaders& LoadersByExtension() {
  static AssetLoaders loaders;
  return loaders;
}

/// By resource path or, for one defined on the spot, by its definition.
std::unordered_map<std::string, Ref<Object>> loadedAssets;
std::function<std::optional<Data>(const std::string&)> documentSource;
std::optional<List<std::string>> sceneNames;
uint64_t timesForgotten = 0;

}  // namespace

DESCRIBE(Asset, void);

AssetLoader::AssetLoader(const char* extension, Ref<Asset> (*load)(const std::string&)) {
  LoadersByExtension()[extension] = load;
}

namespace detail {

std::optional<Data> AssetStore::ReadDocument(const std::string& file) {
  if (documentSource) {
    // When the source has no such document, the package is still asked.
    if (std::optional<Data> document = documentSource(file)) return document;
  }
  std::optional<std::string> json = Files::ReadPackage(file);
  return json ? std::optional(Data::FromJson(*json, file.c_str())) : std::nullopt;
}

const List<std::string>& AssetStore::SceneNames() {
  // A missing file counts as an empty list, which is remembered like any other.
  if (!sceneNames) sceneNames = FromData<List<std::string>>(ReadDocument("scenes.json").value_or(Data::Array()));
  return *sceneNames;
}

Ref<Object> AssetStore::Load(const std::string& path) {
  // An entry whose reference has become null counts as absent, and the asset is read again.
  if (auto found = loadedAssets.find(path); found != loadedAssets.end() && found->second) return found->second;
  try {
    return Read(path);
  } catch (const std::exception& error) {
    // `Read` may have entered the object before it failed. Left there, it could be taken for a
    // whole one by the next call.
    loadedAssets.erase(path);
    if (documentSource) throw;
    Log::Error("The asset {} is damaged: {}", path, error.what());
    return {};
  }
}

Ref<Object> AssetStore::Read(const std::string& path) {
  std::string stem = "assets/" + path;
  if (std::optional<Data> tree = ReadDocument(stem + ".template")) {
    // Known before its fields are read, since they may lead back to it.
    return DocumentReader::BuildTemplate(*tree, [&](Ref<Node> root) { loadedAssets[path] = root; });
  }
  if (std::optional<Data> definition = ReadDocument(stem + ".json")) {
    return ReadDataAsset(*definition, TypeOf<Asset>(), path, true);
  }
  // The map is sorted, so extensions are tried in alphabetical order and the first file that
  // exists wins.
  for (const auto& [extension, load] : LoadersByExtension()) {
    std::optional<std::string> bytes = Files::ReadPackage(stem + extension);
    if (!bytes) continue;
    Ref<Asset> asset = load(*bytes);
    SetPath(*asset, path);
    return loadedAssets[path] = asset;
  }
  // A miss is not remembered: the next `Load` of this path searches again.
  return {};
}

Ref<Object> AssetStore::Define(const Data& definition, const TypeInfo& wanted) {
  // The class name is part of the key, so the same fields wanted as two classes give two assets,
  // while equal definitions of one class share one.
  std::string key = std::string(wanted.name) + definition.ToJson();
  if (auto found = loadedAssets.find(key); found != loadedAssets.end() && found->second) return found->second;
  return ReadDataAsset(definition, wanted, key, false);
}

Ref<Asset> AssetStore::ReadDataAsset(const Data& definition, const TypeInfo& wanted, const std::string& key,
                                     bool hasPath) {
  const TypeInfo& type = DocumentReader::ClassOf(definition, wanted);
  if (!type.isAsset || !type.makeObject) definition.Fail(fmt::format("{} is not a data asset", type.name));
  auto* asset = static_cast<Asset*>(type.makeObject());
  if (hasPath) SetPath(*asset, key);
  // Entered before its fields are read. An asset that leads back to this one meanwhile gets it
  // unfinished, before its hooks have run.
  loadedAssets[key] = asset;
  try {
    DocumentReader().ReadObject(type, *asset, definition);
    asset->OnAfterAssetLoad();
    asset->OnEditorValidate();
  } catch (...) {
    Lifetime::Bury(asset);
    throw;
  }
  return asset;
}

void AssetStore::SetPath(Asset& asset, const std::string& path) {
  asset.resourcePath_ = path;
  // For "items/sword" the name is "sword". Without a slash `rfind` gives npos, which plus 1 wraps
  // to 0, and the whole path is the name.
  asset.Name = path.substr(path.rfind('/') + 1);
}

// Tries the object itself before its components. A node is searched on its own, not below, and
// inactive components count. The id is empty when nothing fits.
ObjectId AssetStore::As(Ref<Object> object, const TypeInfo& type) {
  if (!object) return {};
  if (type.fromObject(object.Get())) return object.Id();
  Ref<Node> node = object.As<Node>();
  return node ? node->FindOne(type, Node::Reach::Self, Search::IncludeInactive) : ObjectId();
}

}  // namespace detail

namespace Assets {

Ref<Object> Load(std::string_view path) { return detail::AssetStore::Load(std::string(path)); }

ObjectId Load(std::string_view path, const TypeInfo& type) { return detail::AssetStore::As(Load(path), type); }

List<std::string> PathsUnder(std::string_view folder) {
  // The slash keeps "items" from matching "items2/axe". An empty folder matches every path.
  std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
  // Read anew on each call, and in the order of the file, since nothing is sorted here. Assets
  // that were only registered are not listed.
  auto paths = FromData<List<std::string>>(detail::AssetStore::ReadDocument("assets.json").value_or(Data::Array()));
  paths.RemoveIf([&](const std::string& path) { return !path.starts_with(prefix); });
  return paths;
}

// Replaces whatever the path led to. The asset's own `ResourcePath` is left as it was.
void Register(std::string_view path, Ref<Object> asset) { loadedAssets[std::string(path)] = asset; }

// The loaders and the document source stay.
void ForgetAll() {
  loadedAssets.clear();
  sceneNames.reset();
  ++timesForgotten;
}

uint64_t TimesForgotten() { return timesForgotten; }

void SetDocumentSource(std::function<std::optional<Data>(const std::string& file)> source) {
  documentSource = std::move(source);
}

}  // namespace Assets
}  // namespace engine
