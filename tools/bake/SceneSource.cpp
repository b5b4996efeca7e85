#include "tools/bake/SceneSource.h"

#include "tools/bake/Expander.h"
#include "tools/bake/Yaml.h"

namespace bake {

SceneSource::SceneSource(const std::filesystem::path& file, const Sources& sources)
    : title(file.stem().string()),
      path("Assets/Scenes/" + file.lexically_relative(sources.folder / "scenes").replace_extension(".scene").string()) {
  Data definition = ReadYaml(file);
  for (const auto& [key, value] : definition.AsMap()) {
    if (key == "first") {
      isFirst = value.AsBool();
    } else if (key == "elevator") {
      elevator = value;
    } else if (key == "nodes") {
      nodes = sources.templates.ComposeAll(value);
    } else {
      value.FailUnknown("key of a scene", key, {"first", "elevator", "nodes"});
    }
  }
  for (Blueprint& node : nodes) Expander::Substitute(node);
}

std::vector<SceneSource> ReadScenes(const Sources& sources) {
  std::vector<SceneSource> scenes;
  for (const auto& file : FilesUnder(sources.folder / "scenes", ".yaml")) {
    if (std::ranges::count(scenes, file.stem().string(), &SceneSource::title)) {
      throw ContentError(fmt::format("{}:1: another scene's file has this name", file.string()));
    }
    scenes.emplace_back(file, sources);
  }
  std::ranges::sort(scenes, {}, [](const SceneSource& scene) { return std::pair(!scene.isFirst, scene.title); });
  return scenes;
}

}  // namespace bake
