#include "tools/bake/Baker.h"

#include "engine/storage/Files.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetSceneMetadata.h"
#include "frame/TemplatePathLookup.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Identity.h"
#include "tools/bake/Media.h"
#include "tools/bake/Pools.h"
#include "tools/bake/SceneSource.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/texts/TextBaker.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class Baker {
 public:
  Baker(const Options& options, std::vector<std::string>& faults)
      : options_(options),
        faults_(faults),
        sources_(options.content),
        package_(options.package),
        identities_(sources_.folder / "identity", options.record) {}

  void Run() {
    Cache cache(options_.cache);
    BakeArt(sources_, cache, package_);
    BakeSoundRecipes(sources_, cache, package_);
    BakeTexts(sources_.folder / "texts", package_);
    scenes_ = ReadScenes(sources_);
    for (SceneSource& scene : scenes_) {
      Attempt(scene.title, [&] {
        identities_.Number(scene);
        scene.PlaceOnSurfaces();
      });
    }
    PutLooseFiles();
    PutAssets("shaders", "assets/shaders/");
    PutAssets("assets", "assets/");
    PutTemplates();
    PutScenes();
    PutPathLookups();
    PutSceneMetadata();
    package_.Tidy();
    if (faults_.empty()) CheckDocuments();
    if (faults_.empty()) Attempt("the character pool", [&] { PutCharacterPoolCache(sources_.templates, package_); });
    if (faults_.empty()) PutDefaultStates();
    if (faults_.empty()) identities_.Save();
    if (faults_.empty()) package_.Finish();
  }

 private:
  /// A fault ends one step, and the bake goes on to find the others.
  template <class Step>
  void Attempt(std::string subject, Step step) {
    LogListener errors([&](LogLevel level, const std::string& message) {
      if (level >= LogLevel::Error) faults_.push_back(subject + ": " + message);
    });
    try {
      step();
    } catch (const ContentError& error) {
      if (!std::ranges::count(faults_, error.what())) faults_.push_back(error.what());
    } catch (const std::exception& error) {
      faults_.push_back(subject + ": " + error.what());
    }
  }

  void PutLooseFiles() {
    for (const fs::path& file : FilesUnder(sources_.folder / "files")) {
      package_.Put(file.lexically_relative(sources_.folder / "files").string(), Files::Read(file));
    }
  }

  void PutAssets(const char* folder, const std::string& prefix) {
    for (const fs::path& file : FilesUnder(sources_.folder / folder)) {
      fs::path name = prefix + file.lexically_relative(sources_.folder / folder).string();
      if (file.extension() != ".yaml") {
        package_.Put(name.string(), Files::Read(file));
      } else {
        Attempt(file.string(), [&] { PutAsset(name.replace_extension().string(), ReadYaml(file)); });
      }
    }
  }

  void PutAsset(const std::string& stem, Data definition) {
    ListScenesIn(definition);
    if (definition.Find("class"))
      return package_.PutDocument(stem + ".json", Expander(sources_).ExpandAsset(definition));
    PutTemplate(stem, sources_.templates.Compose(definition, fs::path(stem).filename().string()));
  }

  /// Replaces "$scenes" with the path of every scene.
  void ListScenesIn(Data& value) const {
    if (value.IsMap()) {
      for (auto& [key, item] : value.EditMap()) ListScenesIn(item);
    } else if (value == Data("$scenes")) {
      Data::Array paths;
      for (const SceneSource& scene : scenes_) {
        if (!scene.IsSidewalk()) paths.push_back(scene.path);
      }
      value = At(value, paths);
    }
  }

  void PutTemplates() {
    for (const std::string& name : sources_.templates.ConcreteNames()) {
      Attempt(name, [&] {
        Blueprint node = sources_.templates.ComposeTemplate(name);
        identities_.CheckTemplate(name, node);
        PutTemplate("assets/" + Templates::ResourcePath(name), std::move(node));
      });
    }
  }

  void PutTemplate(const std::string& stem, Blueprint node) {
    Expander::Substitute(node);
    package_.PutDocument(stem + ".template", Expander(sources_).ExpandNode(node));
  }

  void PutScenes() {
    Data::Array titles;
    for (const SceneSource& scene : scenes_) {
      if (scene.IsSidewalk()) continue;
      titles.push_back(scene.title);
      Attempt(scene.title, [&] {
        Data::Array nodes;
        for (const Blueprint& node : scene.nodes) nodes.push_back(Expander(sources_).ExpandNode(node));
        package_.PutDocument("scenes/" + scene.title + ".json", nodes);
      });
    }
    package_.PutDocument("scenes.json", titles);
  }

  /// Where saves find the template of an object: by its GUID, or by the number of an object placed in a scene.
  void PutPathLookups() {
    Data guids = Data::Map{{"class", "GUIDTemplatePathLookup"}, {"Paths", Data::Array()}, {"Entries", Data::Array()}};
    std::vector<std::pair<std::string, std::string>> byGuid;
    for (const std::string& name : sources_.templates.ConcreteNames()) {
      byGuid.emplace_back(Templates::Guid(name), Templates::ResourcePath(name));
    }
    std::ranges::sort(byGuid);
    for (const auto& [guid, path] : byGuid) {
      guids.Find("Entries")->Add(
          Data::Map{{"GUID", guid}, {"TemplatePathID", std::ssize(guids.Find("Paths")->AsArray())}});
      guids.Find("Paths")->Add(path);
    }
    Data scenes = Data::Array();
    for (const SceneSource& scene : scenes_) {
      std::map<uint32_t, std::string> placed;
      for (const Blueprint& node : scene.nodes) ListPlacedTemplates(node, placed);
      if (placed.empty()) continue;
      Data lookup = Data::Map{{"class", "SceneTemplatePathLookup"}, {"SceneTitle", scene.title}};
      Data::Array paths, entries;
      for (const auto& [number, name] : placed) {
        std::string path = Templates::ResourcePath(name);
        auto index = std::ranges::find(paths, Data(path)) - paths.begin();
        if (index == std::ssize(paths)) paths.push_back(path);
        entries.push_back(Data::Map{{"SceneID", number}, {"TemplatePathID", index}, {"GUID", Templates::Guid(name)}});
      }
      lookup.Set("Paths", paths);
      lookup.Set("Entries", entries);
      scenes.Add(std::move(lookup));
    }
    std::ranges::sort(scenes.EditArray(), {}, [](const Data& lookup) { return lookup.Find("SceneTitle")->AsText(); });
    package_.PutDocument(fmt::format("assets/{}.json", TemplatePathLookup::RESOURCE_PATH),
                         Data::Map{{"class", "TemplatePathLookup"}, {"guidLookup", guids}, {"sceneLookups", scenes}});
  }

  /// The numbered copies of templates, as they are, below a node and at it.
  static void ListPlacedTemplates(const Blueprint& node, std::map<uint32_t, std::string>& placed) {
    if (IsSavedContainer(node) && !node.templateName.empty() && !node.customised) {
      if (const Data* id = node.keys.Find("id"); id && id->IsInteger()) placed[id->AsInteger()] = node.templateName;
    }
    for (const Blueprint& child : node.children) ListPlacedTemplates(child, placed);
  }

  void PutSceneMetadata() {
    Data::Array metadatas;
    for (const SceneSource& scene : scenes_) {
      if (scene.IsSidewalk()) continue;
      Data metadata = Data::Map{{"class", "PlaysetSceneMetadata"}, {"Title", scene.title}};
      if (!scene.elevator.IsNull()) {
        metadata.Set("ElevatorScenes",
                     Data::Array{Data::Map{{"class", "PlaysetSceneMetadata"}, {"Title", scene.elevator}}});
      }
      metadatas.push_back(std::move(metadata));
    }
    package_.PutDocument(fmt::format("assets/{}.json", PlaysetSceneMetadataHub::RESOURCE_PATH),
                         Data::Map{{"class", "PlaysetSceneMetadataHub"}, {"metadatas", metadatas}});
  }

  /// A location's shipped state is what the game saves of it when it is built outside play. The sidewalk and the
  /// cache start empty.
  void PutDefaultStates() {
    for (const SceneSource& scene : scenes_) {
      if (scene.IsLocation()) Attempt(scene.title, [&] { PutDefaultState(scene.title); });
    }
    for (const char* title : {PlaysetPlugin::SIDE_WALK, PlaysetPlugin::CACHE_SCENE}) {
      Attempt(title, [&] { package_.Put(SceneFile::DefaultStatePathInPackage(title), SceneFile::Encode({}, 0)); });
    }
  }

  void PutDefaultState(const std::string& title) {
    Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(title);
    if (!scene) throw std::runtime_error("the product information lists no location of this title");
    scene->ClearActiveStateDict();
    Scenes::LoadNow(title, package_.Document("scenes/" + title + ".json"));
    VimoSerialization::Instance()->SerializeComponentContainersInScene();
    uint32_t highest = 0;
    for (const IDcomponent& id : scene->GetOrPopulateActiveStateDict().Keys()) highest = std::max(highest, id.SceneID);
    package_.Put(SceneFile::DefaultStatePathInPackage(title),
                 SceneFile::Encode(scene->GetOrPopulateActiveStateDict().Values(), highest));
    scene->ClearActiveStateDict();
  }

  /// Has the engine load everything, which is what finds unknown fields and dangling references.
  void CheckDocuments() {
    for (const std::string& path : Assets::PathsUnder("")) {
      if (!path.starts_with("Sounds/")) Attempt(path, [&] { Assets::Load(path); });
    }
    for (const std::string& title : Scenes::Names()) {
      Attempt(title, [&] { Scenes::LoadNow(title, package_.Document("scenes/" + title + ".json")); });
    }
  }

  const Options& options_;
  std::vector<std::string>& faults_;
  Sources sources_;
  Package package_;
  Identities identities_;
  std::vector<SceneSource> scenes_;
};

}  // namespace

std::vector<std::string> Bake(const Options& options) {
  App::SetPlaying(false);
  std::vector<std::string> faults;
  try {
    Baker(options, faults).Run();
  } catch (const std::exception& error) {
    faults.push_back(error.what());
  }
  return faults;
}

}  // namespace bake
