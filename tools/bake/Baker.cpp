#include "tools/bake/Baker.h"

#include "characters/Character.h"
#include "engine/storage/Files.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetSceneMetadata.h"
#include "frame/TemplatePathLookup.h"
#include "objects/Item.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Identity.h"
#include "tools/bake/Media.h"
#include "tools/bake/Pools.h"
#include "tools/bake/SceneSource.h"
#include "tools/bake/Yaml.h"
#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/texts/TextBaker.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Characters find a chair or a sofa by its overlap area alone: one without it seats things but never anyone.
void CheckSeats(const Blueprint& node) {
  for (const Blueprint::Part& part : node.components) {
    const Data* surface = part.fields.Find("SurfaceCollider");
    const Data* type = surface ? surface->Find("Type") : nullptr;
    if (!type || !type->IsText() || (type->AsText() != "Chair" && type->AsText() != "Sofa")) continue;
    const Data* area = surface->Find("OverlapDetectionArea");
    if (!area || area->IsNull())
      type->Fail(fmt::format("'{}' is a seat with no OverlapDetectionArea, so no character can sit on it", node.name));
  }
  for (const Blueprint& child : node.children) CheckSeats(child);
}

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
    // Movies are drawn with the shaders and materials, which the engine finds once the assets are listed.
    Attempt("the movies", [&] { BakeMovies(sources_, cache, package_); });
    if (faults_.empty()) CheckDocuments();
    if (faults_.empty()) Attempt("the character pool", [&] { PutCharacterPoolCache(sources_.templates, package_); });
    if (faults_.empty()) Attempt("the clothes pool", [&] { PutClothesPoolCache(sources_.templates, package_); });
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
    if (const Data* kind = definition.Find("class"); kind && *kind == Data("CatalogLibrary"))
      DrawCatalogPreviews(definition);
    if (definition.Find("class"))
      return package_.PutDocument(stem + ".json", Expander(sources_).ExpandAsset(definition));
    PutTemplate(stem, sources_.templates.Compose(definition, fs::path(stem).filename().string()));
  }

  /// Where a drawing of a template lies, in the template's own units.
  struct Placement {
    Vec2 position{0};
    float degrees = 0;
    Vec2 scale{1};
    float z = 0;

    Vec2 Apply(Vec2 point) const {
      const float turn = glm::radians(degrees), c = std::cos(turn), s = std::sin(turn);
      const Vec2 scaled = point * scale;
      return position + Vec2(c * scaled.x - s * scaled.y, s * scaled.x + c * scaled.y);
    }
    /// A child placed at `local` under this one. A mirrored parent turns its children the other way.
    Placement Then(const Data& local) const {
      Placement child = *this;
      const Data* at = local.Find("position");
      const Vec3 offset = at ? FromData<Vec3>(*at) : Vec3(0);
      child.position = Apply(XY(offset));
      child.z = z + offset.z;
      if (const Data* rotation = local.Find("rotation"))
        child.degrees += (scale.x * scale.y < 0 ? -1.0f : 1.0f) *
                         (rotation->IsNumber() ? rotation->AsFloat() : FromData<Vec3>(*rotation).z);
      if (const Data* factors = local.Find("scale"))
        child.scale *= factors->IsArray() && factors->AsArray().size() == 3 ? XY(FromData<Vec3>(*factors))
                                                                            : FromData<Vec2>(*factors);
      return child;
    }
  };

  struct PlacedDrawing {
    Data art, tint;
    Placement placement;
    Vec2 middle;  ///< Of what is drawn.
    Rect bounds;  ///< Around what is drawn.
  };

  PlacedDrawing Place(const Data& art, const Data& tint, const Placement& placement) const {
    const Rect extent = sources_.drawings.FindFrame(art).Extent;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner :
         {extent.Min(), extent.Max(), Vec2(extent.x, extent.Max().y), Vec2(extent.Max().x, extent.y)}) {
      low = glm::min(low, placement.Apply(corner));
      high = glm::max(high, placement.Apply(corner));
    }
    return {art, tint, placement, placement.Apply(extent.Center()), Rect::FromMinMax(low, high)};
  }

  /// Every drawing that shows, walking the composed template beside its expanded document.
  /// `hidden` holds the paths below this node of drawings that do not show yet: a vessel's liquid shows once it is
  /// filled.
  void CollectDrawings(const Blueprint& node, const Data& document, const Placement& parent,
                       std::vector<PlacedDrawing>& drawings, std::vector<std::string> hidden = {}) const {
    if (const Data* active = document.Find("active"); active && !active->AsBool()) return;
    if (std::ranges::count(hidden, "")) return;
    for (const Blueprint::Part& part : node.components) {
      const Data* holder = part.fields.Find("LiquidHolder");
      const Data* liquid = holder && holder->IsMap() ? holder->Find("MeshComponent") : nullptr;
      if (liquid && liquid->IsText()) hidden.push_back(liquid->AsText());
    }
    const Placement placement = parent.Then(document);
    const Blueprint::Part* mesh = node.Find(*TypeInfo::FindClass("SVGMeshComponent"));
    const Data* art = mesh ? mesh->fields.Find("art") : nullptr;
    const Data* outline = mesh ? mesh->fields.Find("IsOutline") : nullptr;
    if (art && !art->IsNull() && !(outline && outline->AsBool())) {
      const Blueprint::Part* shading = node.Find(*TypeInfo::FindClass("SvgMeshInterface"));
      const Data* tint = shading ? shading->fields.Find("color") : nullptr;
      drawings.push_back(Place(*art, tint ? *tint : Data("#ffffffff"), placement));
    }
    const Data* children = document.Find("children");
    for (size_t i = 0; i < node.children.size() && children && i < children->AsArray().size(); ++i) {
      std::vector<std::string> below;
      for (const std::string& path : hidden) {
        if (path == node.children[i].name) below.push_back("");
        if (path.starts_with(node.children[i].name + "/"))
          below.push_back(path.substr(node.children[i].name.size() + 1));
      }
      CollectDrawings(node.children[i], children->AsArray()[i], placement, drawings, std::move(below));
    }
  }

  /// A tile of the home designer's catalog shows every drawing of its template where the template puts it, the
  /// farthest first, all at one scale that fits the tile: its own size, or else the list's narrowest lane. A tile
  /// that names its drawings shows those, each centred.
  void DrawCatalogPreviews(Data& library) const {
    constexpr Vec2 kLargestTile{110, 150};  // Interface units.
    Data* entries = library.Find("templateEntries");
    if (!entries || !entries->IsArray()) return;
    for (Data& entry : entries->EditArray()) {
      const Data* reference = entry.Find("templateReference");
      if (!reference) continue;
      const std::string name = reference->AsText();
      if (!entry.Find("uiValues")) entry.Set("uiValues", Data::Map());
      Data& ui = *entry.Find("uiValues");
      if (ui.Find("svgPositions")) continue;  // Laid out by hand.
      std::vector<PlacedDrawing> drawings;
      if (const Data* given = ui.Find("svgReferences")) {
        for (const Data& art : given->AsArray()) drawings.push_back(Place(art, Data("#ffffffff"), {}));
      } else {
        Blueprint node = sources_.templates.ComposeTemplate(name);
        Expander::Substitute(node);
        CollectDrawings(node, Expander(sources_).ExpandNode(node), {}, drawings);
        // The farthest first, as the room draws them.
        std::ranges::stable_sort(drawings, std::greater{}, [](const PlacedDrawing& d) { return d.placement.z; });
      }
      if (drawings.empty()) throw ContentError(fmt::format("the template {} draws nothing to show", name));
      Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
      for (const PlacedDrawing& drawing : drawings) {
        low = glm::min(low, drawing.bounds.Min());
        high = glm::max(high, drawing.bounds.Max());
      }
      const Vec2 extent = glm::max(high - low, Vec2(1e-3f)), middle = (low + high) / 2.0f;
      const Vec2 room = ui.Find("size") ? FromData<Vec2>(*ui.Find("size")) : kLargestTile;
      const float unitsPerWorldUnit = std::min(room.x / extent.x, room.y / extent.y);
      if (!ui.Find("size"))
        ui.Set("size", Data::Array{Data(std::round(extent.x * unitsPerWorldUnit)),
                                   Data(std::round(extent.y * unitsPerWorldUnit))});
      Data::Array references, positions, scales, rotations, tints;
      for (const PlacedDrawing& drawing : drawings) {
        references.push_back(drawing.art);
        positions.push_back(ToData(glm::round((drawing.middle - middle) * unitsPerWorldUnit * 100.0f) / 100.0f));
        // The tile's drawings keep their art's size, a hundred interface units to a world unit.
        scales.push_back(ToData(drawing.placement.scale * unitsPerWorldUnit / art::kPixelsPerUnit));
        rotations.push_back(Data(drawing.placement.degrees));
        tints.push_back(drawing.tint);
      }
      ui.Set("svgReferences", references);
      ui.Set("svgPositions", positions);
      ui.Set("svgScales", scales);
      ui.Set("svgRotations", rotations);
      ui.Set("svgTints", tints);
    }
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
        CheckSeats(node);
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
        // A location's file is written once its default state has shown what leaves it.
        if (scene.IsLocation()) return package_.Keep(SceneDocument(scene.title), Expanded(scene.nodes));
        package_.PutDocument(SceneDocument(scene.title), Expanded(scene.nodes));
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

  /// A location's shipped state is what the game saves of it when it is built outside play. What can leave the
  /// location is then taken out of the scene: the game spawns it from its record and template, wherever it is by
  /// then, so that a thing carried away never leaves its home without a record. The characters that locations ship
  /// are the sidewalk's, with those whom the sidewalk's own file lists, and the cache starts empty.
  void PutDefaultStates() {
    PlaysetScene::SidewalkScene()->ClearActiveStateDict();
    for (SceneSource& scene : scenes_) {
      if (scene.IsLocation()) Attempt(scene.title, [&] { PutDefaultState(scene); });
      if (scene.IsSidewalk()) Attempt(scene.title, [&] { PutSidewalkCharacters(scene); });
    }
    Shared<PlaysetScene> sidewalk = PlaysetScene::SidewalkScene();
    List<Shared<SaveRecord>> characters;
    if (sidewalk->ActiveStateDictIsPopulated()) characters = sidewalk->GetOrPopulateActiveStateDict().Values();
    uint32_t highest = 0;
    for (const Shared<SaveRecord>& record : characters) {
      if (record->ID().OriginalScene == PlaysetPlugin::SIDE_WALK) highest = std::max(highest, record->ID().SceneID);
    }
    package_.Put(SceneFile::DefaultStatePathInPackage(PlaysetPlugin::SIDE_WALK),
                 SceneFile::Encode(characters, highest));
    package_.Put(SceneFile::DefaultStatePathInPackage(PlaysetPlugin::CACHE_SCENE), SceneFile::Encode({}, 0));
    sidewalk->ClearActiveStateDict();
  }

  void PutDefaultState(SceneSource& source) {
    const std::string& title = source.title;
    Shared<PlaysetScene> scene = PlaysetPlugin::GetPlaysetScene(title);
    if (!scene) throw std::runtime_error("the product information lists no location of this title");
    Scenes::LoadNow(title, package_.Document(SceneDocument(title)));
    std::set<std::string> leaving;
    for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>(Search::IncludeInactive)) {
      if (container->IsSaved() && container->IsBase() && CanLeave(*container))
        leaving.insert(container->node()->Path());
    }
    std::vector<Blueprint> fixed = source.nodes;
    TakeOut(fixed, "", leaving);

    // Built with what leaves after what stays, the fixed objects come in the order in which the game finds them.
    std::vector<Blueprint> ordered = source.nodes;
    PutLast(ordered, "", leaving);
    scene->ClearActiveStateDict();
    Scenes::LoadNow(title, Expanded(ordered));
    FileCharacterPartsWithTheirCharacters();
    VimoSerialization::Instance()->SerializeComponentContainersInScene();
    List<Shared<SaveRecord>> records;
    if (scene->ActiveStateDictIsPopulated()) records = scene->GetOrPopulateActiveStateDict().Values();
    uint32_t highest = 0;
    for (const Shared<SaveRecord>& record : records) highest = std::max(highest, record->ID().SceneID);
    package_.Put(SceneFile::DefaultStatePathInPackage(title), SceneFile::Encode(records, highest));
    scene->ClearActiveStateDict();
    // Each save of the location writes its counter as the highest id, which the next start reads back.
    Data::Array document = Expanded(fixed);
    document.push_back(
        Data::Map{{"name", "UniqueIDcounter"},
                  {"components", Data::Array{Data::Map{{"class", "UniqueIDcounter"}, {"currentUniqueID", highest}}}}});
    package_.PutDocument(SceneDocument(title), document);
  }

  /// Who starts on the sidewalk: the file lists characters only, saved as they would be in a location of its title.
  void PutSidewalkCharacters(const SceneSource& source) {
    for (const Blueprint& node : source.nodes) {
      if (node.templateName.empty() || node.customised)
        node.keys.Fail("the sidewalk's file lists characters as their templates make them, with an 'id' and no more");
    }
    Data::Array nodes = Expanded(source.nodes);
    nodes.push_back(
        Data::Map{{"name", "Loader"}, {"components", Data::Array{Data::Map{{"class", "LoadVudizHandler"}}}}});
    Scenes::LoadNow(source.title, nodes);
    for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>(Search::IncludeInactive)) {
      if (container->IsSaved() && container->IsBase() && !dynamic_cast<Character*>(&*container))
        throw std::runtime_error(
            fmt::format("'{}' is no character: only characters start on the sidewalk", container->node()->Path()));
    }
    FileCharacterPartsWithTheirCharacters();
    VimoSerialization::Instance()->SerializeComponentContainersInScene();
  }

  /// A character's saved parts are kept on the sidewalk's table with it, wherever it stands, as the sidewalk's
  /// category that they carry says.
  static void FileCharacterPartsWithTheirCharacters() {
    for (Ref<Character> character : Scenes::FindAll<Character>(Search::IncludeInactive)) {
      for (Ref<ComponentContainer> part :
           character->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
        if (part->IsSaved() && !part->IsBase())
          part->MySaveState.SideWalkCategory = character->MySaveState.SideWalkCategory;
      }
    }
  }

  Data::Array Expanded(const std::vector<Blueprint>& nodes) const {
    Data::Array expanded;
    for (const Blueprint& node : nodes) expanded.push_back(Expander(sources_).ExpandNode(node));
    return expanded;
  }

  /// Items that may be carried to another location, and characters.
  static bool CanLeave(ComponentContainer& container) {
    if (dynamic_cast<Character*>(&container)) return true;
    auto* item = dynamic_cast<Item*>(&container);
    return item && item->IsTransferableBetweenLocations(true);
  }

  /// Removes the nodes at these paths. They are made from their templates alone, so they may differ from them only
  /// in what their records keep.
  static void TakeOut(std::vector<Blueprint>& nodes, const std::string& path, const std::set<std::string>& paths) {
    for (auto node = nodes.begin(); node != nodes.end();) {
      const std::string nodePath = path.empty() ? node->name : path + "/" + node->name;
      if (!paths.contains(nodePath)) {
        TakeOut(node->children, nodePath, paths);
        ++node;
        continue;
      }
      if (node->templateName.empty() || node->customised) {
        node->keys.Fail(fmt::format(
            "'{}' can leave the location, so the game makes it from its template alone: place a template of its own "
            "here, with no more than 'id', 'at', 'px', 'on', 'rotation', 'flip' and 'active'",
            node->name));
      }
      MustLeaveWith(*node, nodePath, paths);
      node = nodes.erase(node);
    }
  }

  static void PutLast(std::vector<Blueprint>& nodes, const std::string& path, const std::set<std::string>& paths) {
    auto pathOf = [&](const Blueprint& node) { return path.empty() ? node.name : path + "/" + node.name; };
    std::ranges::stable_partition(nodes, [&](const Blueprint& node) { return !paths.contains(pathOf(node)); });
    for (Blueprint& node : nodes) PutLast(node.children, pathOf(node), paths);
  }

  /// What stays in place cannot stand on a thing that can leave, which the game makes from its template alone.
  static void MustLeaveWith(const Blueprint& thing, const std::string& path, const std::set<std::string>& paths) {
    for (const Blueprint& child : thing.children) {
      const std::string childPath = path + "/" + child.name;
      if (IsSavedContainer(child) && IsBaseContainer(child) && !paths.contains(childPath)) {
        child.keys.Fail(fmt::format("'{}' stays in place, so it cannot go on '{}', which can leave the location",
                                    child.name, thing.name));
      }
      MustLeaveWith(child, childPath, paths);
    }
  }

  static std::string SceneDocument(const std::string& title) { return "scenes/" + title + ".json"; }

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
