#include "tools/bake/Baker.h"

#include "engine/storage/Files.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Media.h"
#include "tools/bake/SceneSource.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/texts/TextBaker.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

class Baker {
 public:
  Baker(const Options& options, std::vector<std::string>& faults)
      : options_(options), faults_(faults), sources_(options.content), package_(options.package) {}

  void Run() {
    Cache cache(options_.cache);
    BakeArt(sources_, cache, package_);
    BakeSoundRecipes(sources_, cache, package_);
    BakeTexts(sources_.folder / "texts", package_);
    scenes_ = ReadScenes(sources_);
    PutLooseFiles();
    PutAssets("shaders", "assets/shaders/");
    PutAssets("assets", "assets/");
    PutTemplates();
    PutScenes();
    package_.Tidy();
    if (faults_.empty()) CheckDocuments();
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
        PutTemplate("assets/" + Templates::ResourcePath(name), sources_.templates.ComposeTemplate(name));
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
