/*
 * Reads the scene files of the content folder into SceneSources, with their templates composed and
 * the Expander's substitutions made, and checks the names that scenes share. ReadScenes builds and
 * sorts them all, then checks the elevators, which may name any scene. Putting things on surfaces
 * is a separate step on a finished scene: it looks up the surface by name, works out its place and
 * scale, and moves the node below it.
 */
#include "tools/bake/SceneSource.h"

#include "tools/bake/Expander.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"

namespace bake {

// The file scenes/Locations/Park.yaml gets the title "Park" and the path
// "Assets/Scenes/Locations/Park.scene".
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
    // Pixels count downwards and units upwards, so y changes sign: px [250, 40, 1] is (2.5, -0.4,
    // 1). The depth isn't scaled.
    return {place.x / art::kPixelsPerUnit, -place.y / art::kPixelsPerUnit, place.z};
  }
  return Vec3(0);
}

std::vector<std::string> NamesOf(const std::vector<Blueprint>& nodes, const Blueprint* except = nullptr) {
  std::vector<std::string> names;
  for (const Blueprint& node : nodes) {
    if (&node != except) names.push_back(node.name);
  }
  return names;
}

/// The node that `on` names: a top-level node, or a path from one down its children, such as `Ben/ArmRight/Wrist/
/// HandRight`. `place` becomes that node's place in the scene, and `size` what its own units measure there. Each node
/// on the way must stand as drawn, unturned and unflipped, since a thing is put where it is placed in the scene; it
/// may be scaled alike in every direction, as a grown-up's head is.
Blueprint& FindSurface(std::vector<Blueprint>& nodes, const Data& on, const Blueprint* thing, Vec3& place,
                       float& size) {
  const std::string& path = on.AsText();
  std::vector<Blueprint>* level = &nodes;
  Blueprint* surface = nullptr;
  place = Vec3(0);
  size = 1;
  // After the last name, `end` is the path's size and `begin` goes one past it, which ends the
  // loop. An empty path, or one that ends in '/', still looks up an empty name.
  for (size_t begin = 0; begin <= path.size();) {
    const size_t end = std::min(path.find('/', begin), path.size());
    const std::string name = path.substr(begin, end - begin);
    auto found = std::ranges::find(*level, name, &Blueprint::name);
    // Meeting the thing itself counts as not found, so a node can't be put on itself or on its own
    // descendant.
    if (found == level->end() || &*found == thing) {
      if (!surface) on.FailUnknown("node of this scene to put it on", name, NamesOf(nodes, thing));
      on.FailUnknown(fmt::format("child of '{}' to put it on", surface->name), name, NamesOf(*level));
    }
    surface = &*found;
    for (const char* key : {"rotation", "flip"}) {
      if (const Data* turned = surface->keys.Find(key); turned && !turned->IsNull())
        on.Fail(fmt::format("'{}' has '{}', and things are put only on what stands as drawn", surface->name, key));
    }
    // A node's place is in its parent's units, so its own scale must come after this and counts
    // for its children only. With a surface at (2, 1) scaled by 2 and its child at (1, 0), the
    // child's place is (4, 1).
    place += PlaceOf(*surface) * size;
    if (const Data* scale = surface->keys.Find("scale"); scale && !scale->IsNull()) {
      // Being above zero also matters to PlaceOnSurfaces, which divides by the product of these
      // scales.
      if (!scale->IsNumber() || scale->AsNumber() <= 0)
        on.Fail(
            fmt::format("'{}' has 'scale' other than alike in every direction, and things are put only on what "
                        "stands as drawn",
                        surface->name));
      size *= static_cast<float>(scale->AsNumber());
    }
    level = &surface->children;
    begin = end + 1;
  }
  return *surface;
}

}  // namespace

void SceneSource::PlaceOnSurfaces() {
  for (size_t i = 0; i < nodes.size();) {
    const Data* on = nodes[i].keys.Find("on");
    if (!on || on->IsNull()) {
      // Only here does the index advance. After a move, the erased node's successor already stands
      // at `i`.
      ++i;
      continue;
    }
    Vec3 surfacePlace;
    float size = 1;
    // This search runs while the thing is still in the list, so that it can be told apart and
    // refused as its own surface.
    FindSurface(nodes, *on, &nodes[i], surfacePlace, size);
    // A copy, since `on` points into the node that is moved away next.
    const Data path = *on;
    Blueprint thing = std::move(nodes[i]);
    nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(i));
    // Erasing shifts the nodes, so the surface must be found again. A node that was itself moved
    // earlier is no longer at the top, and is reached only by its path below its surface.
    Blueprint& surface = FindSurface(nodes, path, nullptr, surfacePlace, size);
    // From the scene's units to the surface's own: a thing at (5, 2) on a surface at (4, 1) of
    // size 2 gets (0.5, 0.5). Its depth becomes 0.
    Vec3 place = (PlaceOf(thing) - surfacePlace) / size;
    thing.keys.Take("px");
    thing.keys.Set("at", At(thing.keys, ToData(Vec3(place.x, place.y, 0))));
    surface.children.push_back(std::move(thing));
  }
}

std::vector<SceneSource> ReadScenes(const Sources& sources) {
  std::vector<SceneSource> scenes;
  for (const auto& file : FilesUnder(sources.folder / "scenes", ".yaml")) {
    // Only the stem counts, so files in different folders clash too.
    if (std::ranges::count(scenes, file.stem().string(), &SceneSource::title)) {
      throw ContentError(fmt::format("{}:1: another scene's file has this name", file.string()));
    }
    scenes.emplace_back(file, sources);
  }
  // False sorts before true, hence the negation.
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
