/*
 * Gives saved objects their numbers and holds them to a record kept on disk, since saves refer to
 * objects by number. The constructor reads the record, Number walks a scene and writes the numbers
 * into the containers' fields, and CheckTemplate compares the saved children of a template with
 * the recorded list. What is new is added only when recording is allowed, and marks the record as
 * changed. Save has to come last, as it writes both files, and only if something changed.
 */
#include "tools/bake/Identity.h"

#include "engine/storage/Files.h"
#include "tools/bake/Yaml.h"

namespace bake {
namespace {

constexpr const char* kScenesFile = "scenes.yaml";
constexpr const char* kTemplatesFile = "templates.yaml";

Blueprint::Part* ContainerPart(Blueprint& node) {
  // Looked up once, at the first call, and kept even when it is null, so the component classes
  // have to be known by then.
  static const TypeInfo* container = TypeInfo::FindClass("ComponentContainer");
  return container ? node.Find(*container) : nullptr;
}

const Blueprint::Part* ContainerPart(const Blueprint& node) { return ContainerPart(const_cast<Blueprint&>(node)); }

// Gives null as soon as a step is missing or its parent is not a map, so callers need not tell
// these apart from an absent field.
const Data* FieldAt(const Blueprint::Part& part, std::initializer_list<const char*> path) {
  const Data* value = &part.fields;
  for (const char* key : path) {
    if (!value->IsMap() || !(value = value->Find(key))) return nullptr;
  }
  return value;
}

std::string Where(const Data& place) { return fmt::format("{}:{}", place.origin.file, place.origin.line); }

std::string Joined(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

// A parent comes before its own children: a saved "A" that holds a saved "B" gives "A", "A/B". A
// child that is skipped hides all below it too.
void CollectSavedChildren(const Blueprint& node, const std::string& path, std::vector<std::string>& found) {
  for (const Blueprint& child : node.children) {
    if (!IsSavedContainer(child) || IsBaseContainer(child)) continue;
    found.push_back(Joined(path, child.name));
    CollectSavedChildren(child, Joined(path, child.name), found);
  }
}

}  // namespace

bool IsSavedContainer(const Blueprint& node) {
  const Blueprint::Part* part = ContainerPart(node);
  if (!part) return false;
  const Data* ignored = FieldAt(*part, {"MySaveState", "ignoreSerialize"});
  return !ignored || !ignored->AsBool();
}

bool IsBaseContainer(const Blueprint& node) {
  const Blueprint::Part* part = ContainerPart(node);
  const Data* sorting = part ? FieldAt(*part, {"DepthSorting", "SortingType"}) : nullptr;
  return sorting && sorting->IsText() && sorting->AsText() == "Base";
}

std::vector<std::string> Identities::SavedChildren(const Blueprint& node) {
  std::vector<std::string> found;
  CollectSavedChildren(node, "", found);
  return found;
}

Identities::Identities(std::filesystem::path folder, bool mayRecord)
    : folder_(std::move(folder)), mayRecord_(mayRecord) {
  if (std::filesystem::exists(folder_ / kScenesFile)) {
    Data scenes = ReadYaml(folder_ / kScenesFile);
    if (!scenes.IsNull()) {
      for (const auto& [title, numbers] : scenes.AsMap()) {
        SceneRecord& record = scenes_[title];
        for (const auto& [number, path] : numbers.AsMap()) {
          // The number is a key, and so a text: it is parsed as JSON and given the path's origin,
          // so that a failure points to the line.
          auto value = FromData<uint32_t>(At(path, Data::FromJson(number)));
          record[value] = FromData<std::string>(path);
        }
      }
    }
  }
  if (std::filesystem::exists(folder_ / kTemplatesFile)) {
    Data templates = ReadYaml(folder_ / kTemplatesFile);
    if (!templates.IsNull()) {
      for (const auto& [name, children] : templates.AsMap()) {
        for (const Data& child : children.AsArray()) templates_[name].push_back(FromData<std::string>(child));
      }
    }
  }
}

namespace {

/// The highest number that the scene writes anywhere in it, so that none given below a numbered object takes it.
uint32_t HighestWritten(const std::vector<Blueprint>& nodes) {
  uint32_t highest = 0;
  for (const Blueprint& node : nodes) {
    const Data* id = node.keys.Find("id");
    // Wrong values are passed over here, and NumberNode reports them. An id in the cabin is a map,
    // so it does not count either.
    if (id && id->IsInteger() && id->AsInteger() > 0 && id->AsInteger() <= std::numeric_limits<uint32_t>::max())
      highest = std::max(highest, static_cast<uint32_t>(id->AsInteger()));
    highest = std::max(highest, HighestWritten(node.children));
  }
  return highest;
}

}  // namespace

void Identities::Number(SceneSource& scene) {
  SceneRecord& record = scenes_[scene.title];
  // These are new for each scene, as a number has to be unique only within one; the cabin has a
  // record of its own and so its own map.
  std::map<uint32_t, const Blueprint*> used, usedInCabin;
  highestWritten_ = HighestWritten(scene.nodes);
  for (Blueprint& node : scene.nodes) NumberNode(node, node.name, false, false, scene, record, used, usedInCabin);
}

uint32_t Identities::NextFree(const SceneRecord& record, const std::map<uint32_t, const Blueprint*>& used) const {
  // With 7 the highest in the record and 9 written in the scene, this gives 10. Gaps are not
  // filled, as a recorded number stays taken after its object is gone.
  uint32_t highest = record.empty() ? 0 : record.rbegin()->first;
  if (!used.empty()) highest = std::max(highest, used.rbegin()->first);
  return std::max(highest, highestWritten_) + 1;
}

// `belowNumbered` stays true below the first saved node on the way down, while `parentSaved`
// speaks of the direct parent only.
void Identities::NumberNode(Blueprint& node, const std::string& path, bool belowNumbered, bool parentSaved,
                            SceneSource& scene, SceneRecord& record, std::map<uint32_t, const Blueprint*>& used,
                            std::map<uint32_t, const Blueprint*>& usedInCabin) {
  const Data* id = node.keys.Find("id");
  const bool saved = IsSavedContainer(node);
  if (id && !id->IsNull() && !saved) id->Fail("only a saved object has an 'id'; this node has no container");
  // A base object saves and loads the parts below it through saved nodes only, and never reaches one past the others.
  if (saved && belowNumbered && !parentSaved && !IsBaseContainer(node)) {
    node.keys.Fail(
        fmt::format("'{}' is saved, but the node above it saves nothing, so its object never loads it: "
                    "give that node a container too, or move the part up",
                    path));
  }

  if (saved && id && id->IsMap()) {
    NumberInCabin(node, path, *id, scene, usedInCabin);
  } else if (saved) {
    const Data& place = id && !id->IsNull() ? *id : node.keys;
    uint32_t number = 0;
    if (id && !id->IsNull()) {
      if (!id->IsInteger() || id->AsInteger() < 1 || id->AsInteger() > std::numeric_limits<uint32_t>::max())
        id->Fail("an 'id' is a whole number from 1");
      number = static_cast<uint32_t>(id->AsInteger());
    } else if (!belowNumbered) {
      place.Fail(
          fmt::format("'{}' is saved, so it needs an 'id'; the next free number is {}", path, NextFree(record, used)));
    } else {
      // Only a part below a saved object gets here without an `id`. Its path finds the number of
      // earlier bakes, so it keeps that number as long as its path stays the same.
      auto recorded = std::ranges::find(record, path, &SceneRecord::value_type::second);
      if (recorded != record.end()) {
        number = recorded->first;
      } else if (mayRecord_) {
        number = NextFree(record, used);
      } else {
        place.Fail(fmt::format("'{}' has no number in the record yet; bake with --record to give it one", path));
      }
    }

    if (auto other = used.find(number); other != used.end()) {
      place.Fail(fmt::format("the number {} is also given to '{}' at {}", number, other->second->name,
                             Where(other->second->keys)));
    }
    // Number and path have to match both ways. With 4 recorded for "Door", giving 4 to "Window"
    // fails here, and giving 6 to "Door" fails at the check by path below.
    auto recorded = record.find(number);
    if (recorded != record.end() && recorded->second != path) {
      place.Fail(fmt::format("the number {} was '{}', and saves refer to it: give '{}' the next free number, {}",
                             number, recorded->second, path, NextFree(record, used)));
    }
    auto byPath = std::ranges::find(record, path, &SceneRecord::value_type::second);
    if (byPath != record.end() && byPath->first != number) {
      place.Fail(fmt::format("'{}' was number {}, and saves refer to it", path, byPath->first));
    }
    if (recorded == record.end()) {
      if (!mayRecord_) {
        place.Fail(
            fmt::format("the number {} of '{}' is new: bake with --record to keep it in the record", number, path));
      }
      record[number] = path;
      changed_ = true;
    }
    // The pointers stay good because the walk changes no list of children.
    used[number] = &node;

    // A saved node has a container, so the pointer is not null, and merging keeps the other fields
    // of its save state.
    Merge(ContainerPart(node)->fields,
          At(place, Data::Map{{"MySaveState",
                               Data::Map{{"MyID", Data::Map{{"SceneID", number}, {"OriginalScene", scene.title}}},
                                         {"CurrentScene", scene.title}}}}));
  }
  for (Blueprint& child : node.children) {
    NumberNode(child, Joined(path, child.name), belowNumbered || saved, saved, scene, record, used, usedInCabin);
  }
}

void Identities::NumberInCabin(Blueprint& node, const std::string& path, const Data& id, SceneSource& scene,
                               std::map<uint32_t, const Blueprint*>& used) {
  if (scene.elevator.IsNull()) id.Fail("only a scene with an 'elevator' numbers things in its cabin");
  const Data* given = id.Find("elevator");
  if (id.AsMap().size() != 1 || !given) id.Fail("an 'id' in the cabin is written {elevator: NUMBER}");
  if (!given->IsInteger() || given->AsInteger() < 1 || given->AsInteger() > std::numeric_limits<uint32_t>::max())
    given->Fail("an 'id' is a whole number from 1");
  const auto number = static_cast<uint32_t>(given->AsInteger());
  const std::string& cabin = scene.elevator.AsText();
  // The cabin's numbers go under its own title and not the scene's, so the floors share one
  // record.
  SceneRecord& record = scenes_[cabin];

  if (auto other = used.find(number); other != used.end()) {
    id.Fail(fmt::format("the number {} of the cabin is also given to '{}' at {}", number, other->second->name,
                        Where(other->second->keys)));
  }
  // Every floor shows the same cabin, so every floor gives its objects the same numbers and paths.
  auto recorded = record.find(number);
  // The same number with the same path is what the next floor brings, and it passes.
  if (recorded != record.end() && recorded->second != path) {
    id.Fail(fmt::format("the number {} of the cabin {} is '{}' on every floor, and saves refer to it", number, cabin,
                        recorded->second));
  }
  if (recorded == record.end()) {
    if (!mayRecord_) {
      id.Fail(fmt::format("the number {} of '{}' is new: bake with --record to keep it in the record", number, path));
    }
    record[number] = path;
    changed_ = true;
  }
  used[number] = &node;
  // Both scene names are the cabin's and not the floor's, so the object gets the same identity
  // whichever floor is baked.
  Merge(ContainerPart(node)->fields,
        At(id, Data::Map{{"MySaveState", Data::Map{{"MyID", Data::Map{{"SceneID", number}, {"OriginalScene", cabin}}},
                                                   {"CurrentScene", cabin}}}}));
}

void Identities::CheckTemplate(const std::string& name, const Blueprint& node) {
  std::vector<std::string> children = SavedChildren(node);
  auto recorded = templates_.find(name);
  if (recorded == templates_.end()) {
    // A template without saved children is left out of the record, so its first ones count as new.
    if (children.empty()) return;
    if (!mayRecord_) {
      node.keys.Fail(fmt::format("the saved children of '{}' are new: bake with --record to keep their order", name));
    }
    templates_[name] = children;
    changed_ = true;
  } else if (recorded->second != children) {
    // The order counts: ["A", "B"] against ["B", "A"] fails, and so does a child added at the end.
    // Recording does not help here, as it only takes templates that have no list yet.
    node.keys.Fail(fmt::format("saves list the children of '{}' as [{}], and it now has [{}]", name,
                               fmt::join(recorded->second, ", "), fmt::join(children, ", ")));
  }
}

void Identities::Save() const {
  if (!changed_) return;
  std::string scenes = "# The number of each saved object, by scene. Saves refer to them: never change or reuse one.\n";
  for (const auto& [title, record] : scenes_) {
    // Looking up a scene creates its record, so one without saved objects is left empty and
    // skipped.
    if (record.empty()) continue;
    scenes += title + ":\n";
    // Paths are written as JSON texts, so that characters with a meaning in YAML stay part of the
    // path.
    for (const auto& [number, path] : record) scenes += fmt::format("  {}: {}\n", number, Data(path).ToJson());
  }
  std::string templates = "# The saved children of each template, in the order in which saves list them.\n";
  for (const auto& [name, children] : templates_) {
    Data list = Data::Array();
    for (const std::string& child : children) list.Add(child);
    templates += fmt::format("{}: {}\n", name, list.ToJson());
  }
  std::filesystem::create_directories(folder_);
  Files::WriteAtomically(folder_ / kScenesFile, scenes);
  Files::WriteAtomically(folder_ / kTemplatesFile, templates);
}

}  // namespace bake
