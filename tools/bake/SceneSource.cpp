#include "tools/bake/SceneSource.h"

#include "tools/bake/Expander.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"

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

namespace {

/// Where content put a node, in units.
Vec3 PlaceOf(const Blueprint& node) {
  if (const Data* at = node.keys.Find("at"); at && !at->IsNull()) return FromData<Vec3>(*at);
  if (const Data* pixels = node.keys.Find("px"); pixels && !pixels->IsNull()) {
    Vec3 place = FromData<Vec3>(*pixels);
    return {place.x / art::kPixelsPerUnit, -place.y / art::kPixelsPerUnit, place.z};
  }
  return Vec3(0);
}

/// A thing put into a part of another, such as a character's hand, keeps its own place as the place in that part.
void PutInto(std::vector<Blueprint>& nodes, size_t index, const std::string& path) {
  const Data on = *nodes[index].keys.Find("on");
  const std::string topName = path.substr(0, path.find('/'));
  Blueprint thing = std::move(nodes[index]);
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index));
  Blueprint* holder = &*std::ranges::find(nodes, topName, &Blueprint::name);
  for (size_t start = topName.size() + 1; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    auto child = std::ranges::find(holder->children, name, &Blueprint::name);
    if (child == holder->children.end()) {
      std::vector<std::string> names;
      for (const Blueprint& node : holder->children) names.push_back(node.name);
      on.FailUnknown(fmt::format("part of '{}' to put it into", holder->name), name, names);
    }
    holder = &*child;
    start = end + 1;
  }
  const Vec3 place = PlaceOf(thing);
  thing.keys.Take("px");
  thing.keys.Set("at", At(thing.keys, ToData(place)));
  holder->children.push_back(std::move(thing));
}

}  // namespace

void SceneSource::PlaceOnSurfaces() {
  for (size_t i = 0; i < nodes.size();) {
    const Data* on = nodes[i].keys.Find("on");
    if (!on || on->IsNull()) {
      ++i;
      continue;
    }
    const std::string onPath = on->AsText();
    const std::string topName = onPath.substr(0, onPath.find('/'));
    auto surface = std::ranges::find(nodes, topName, &Blueprint::name);
    if (surface == nodes.end() || &*surface == &nodes[i]) {
      std::vector<std::string> names;
      for (const Blueprint& node : nodes) {
        if (&node != &nodes[i]) names.push_back(node.name);
      }
      on->FailUnknown("node of this scene to put it on", topName, names);
    }
    if (topName != onPath) {
      PutInto(nodes, i, onPath);
      continue;
    }
    for (const char* key : {"rotation", "scale", "flip"}) {
      if (const Data* turned = surface->keys.Find(key); turned && !turned->IsNull())
        on->Fail(fmt::format("'{}' has '{}', and things are put only on what stands as drawn", surface->name, key));
    }
    const std::string surfaceName = surface->name;
    Blueprint thing = std::move(nodes[i]);
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
    surface = std::ranges::find(nodes, surfaceName, &Blueprint::name);
    Vec3 place = PlaceOf(thing) - PlaceOf(*surface);
    thing.keys.Take("px");
    thing.keys.Set("at", At(thing.keys, ToData(Vec3(place.x, place.y, 0))));
    surface->children.push_back(std::move(thing));
  }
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
  std::vector<std::string> titles;
  for (const SceneSource& scene : scenes) titles.push_back(scene.title);
  for (const SceneSource& scene : scenes) {
    if (!scene.elevator.IsNull() && !std::ranges::count(titles, scene.elevator.AsText())) {
      scene.elevator.FailUnknown("scene", scene.elevator.AsText(), titles);
    }
  }
  return scenes;
}

}  // namespace bake
