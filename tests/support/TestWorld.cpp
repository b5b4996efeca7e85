/*
 * Builds a small game from documents held in memory and a fake disk, and takes it apart again.
 * Scenes, templates and settings are answered from one map, while default states and saves go
 * through the files. `Restart` is the hinge: it drops what the run before held in memory and reads
 * the disk afresh, and the constructor and `AddLocation` both end up on it. What the engine keeps
 * across scenes is cleared by resets that are registered at static initialisation and run at the
 * end of each test.
 */
#include "tests/support/TestWorld.h"

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "creator/AvatarSerializationManager.h"
#include "engine/scene/SceneGraph.h"
#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"
#include "engine/storage/Preferences.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetSceneMetadata.h"
#include "frame/TemplatePathLookup.h"
#include "globemap/DistrictHub.h"
#include "graphics/svg/SVGMesh.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "homedesigner/exterior/HomeDesignerDistrictModel.h"
#include "objects/Item.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"

namespace {

// The manager's fields name child nodes, and most of them share the one "Picture"; only the icon
// and the fade have nodes of their own.
constexpr const char* kBareLoadingScreen = R"({"name": "LoadingManager",
  "components": [{"class": "LoadingManager", "IconSceneObject": "Icon", "IconAnimator": "Icon",
                  "WexoQuad": "Picture", "Face": "Picture", "Clock": "Picture", "HoursHand": "Picture", "MinutesHand": "Picture", "ClockMiddle": "Picture",
                  "WexoIconsRoot": "Picture", "LoadingIconRoot": "Picture", "FadeQuad": "Flash"}],
  "children": [
    {"name": "Picture", "components": [{"class": "SVGMeshComponent"}, {"class": "SvgMeshInterface"}]},
    {"name": "Icon", "components": [{"class": "MeshRenderer"}, {"class": "SVGMeshComponent"},
                                    {"class": "SvgMeshInterface"}, {"class": "MeshAnimator"}]},
    {"name": "Flash", "components": [{"class": "MeshRenderer", "Materials": [{"ShaderName": "Basic/Transparent"}]},
                                     {"class": "FadeQuad", "meshRenderer": "."}]}]})";

// `AddLocation` adds this to the nodes of a location, so it stands both in the scene that is saved
// as the default state and in the document that `Enter` loads later.
constexpr const char* kLocationRig = R"({"name": "Main Camera", "position": [0, 0, -1000], "components": [
  {"class": "Camera", "IsMain": true}, {"class": "PlaySceneCamera"}, {"class": "BehaviourUpdater"}]})";

template <class T>
Ref<T> RegisterEmpty() {
  Ref<T> asset = Assets::Create<T>();
  Assets::Register(T::RESOURCE_PATH, asset);
  return asset;
}

// Reads the current app, so the apps must be set when `ForgetRun` calls it: the constructor sets
// them before its first `Restart`, and the destructor clears them only after `ForgetRun`.
List<Shared<PlaysetScene>> ScenesWithState() {
  List<Shared<PlaysetScene>> scenes = PlaysetPlugin::GetCurrentApp()->Scenes;
  scenes.Add(PlaysetScene::SidewalkScene());
  scenes.Add(PlaysetScene::CacheScene());
  return scenes;
}

/// The id that a node's container is given.
IDcomponent SavedIDOf(const Data& node) {
  // The node must have a list of components. The first of them with a "MySaveState" decides, and
  // must hold a "MyID" there; a node with none, which could not be found again by its number,
  // throws.
  for (const Data& component : node.Find("components")->AsArray()) {
    if (const Data* state = component.Find("MySaveState")) return FromData<IDcomponent>(*state->Find("MyID"));
  }
  throw std::invalid_argument("The node " + node.ToJson() + " is not saved");
}

/// The pools of bodies and clothes are made once a launch, and kept across its scenes: each test makes its own, or has
/// none.
const bool poolsGoWithEachTest = [] {
  AtEachTestEnd([] {
    // The bodies and clothes in play, out of their pool's holders, are kept beside it.
    std::vector<Node*> pooled;
    // The nodes are only gathered during the walk and destroyed together after it.
    for (Node* kept : detail::SceneGraph::Roots(detail::SceneGraph::Home::Kept)) {
      if (kept->GetComponent<CharacterPool>() || kept->GetComponent<ClothesPool>() || kept->GetComponent<Character>() ||
          kept->GetComponent<Item>())
        pooled.push_back(kept);
    }
    detail::SceneGraph::Destroy(pooled);
    // What they let go of as they went lands in the scene, and goes with it.
    detail::SceneGraph::Destroy(detail::SceneGraph::Roots(detail::SceneGraph::Home::Scene));
    detail::SceneGraph::DestroyDue();
  });
  // The value itself says nothing: making the constant is what runs the lambda, and so registers
  // the reset before `main` begins.
  return true;
}();

/// A change of scene dies with its launch: the loading screen that the game keeps across scenes is clear again, and
/// gives the fingers back.
void ForgetSceneChange() {
  for (Node* kept : detail::SceneGraph::Roots(detail::SceneGraph::Home::Kept)) {
    if (const Ref<LoadingManager> manager = kept->GetComponent<LoadingManager>()) {
      // Routines stop first, so that none of them goes on with the change after the screen has
      // been cleared.
      manager->StopAllRoutines();
      manager->InstaClear();
    }
  }
  // These belong to the class and not to a node, so they are reset even when no loading screen
  // stands.
  LoadingManager::IsLoadingScene = LoadingManager::ScreenIsFading = false;
  LoadingManager::IsLoadingSceneWithName.clear();
}

/// Nor does a change that a test began go on into the next.
const bool sceneChangesEndWithEachTest = [] {
  AtEachTestEnd(ForgetSceneChange);
  return true;
}();

/// What a launch reads of the package once, the apps and their locations, and the drawings' materials, gradients and
/// bundles, is read again by the next test from the package it finds, which a bake may have replaced.
const bool packageReadByEachTest = [] {
  AtEachTestEnd([] {
    PlaysetPlugin::SetApps({});
    SVGMesh::ForgetGlobals();
  });
  return true;
}();

/// The buildings that a district may hold are indexed once a launch, from the hub that stands then.
const bool buildingsIndexedByEachTest = [] {
  AtEachTestEnd(HomeDesigner::Exterior::HomeDesignerDistrictModel::ForgetBuildingLookup);
  return true;
}();

}  // namespace

TestWorld::TestWorld() {
  // The source keeps a pointer to this world, so the destructor has to take it away before the
  // documents go. A file that was never set gives no document.
  Assets::SetDocumentSource([this](const std::string& file) {
    auto found = documents_.find(file);
    return found == documents_.end() ? std::nullopt : std::optional(found->second);
  });
  SetDocument("scenes/Empty.json", Data::Array());
  SetDocument(fmt::format("assets/{}.template", LoadingManager::RESOURCE_PATH), Data::FromJson(kBareLoadingScreen));
  SetDocument(fmt::format("assets/{}Settings.json", LoadingManager::RESOURCE_PATH),
              Data::FromJson(R"({"class": "LoadingManagerSettings", "WexoSettings": {"CharacterThemeAssets": [{}]}})"));
  RegisterEmpty<DistrictHub>();
  // `AddTemplate` writes into this table, so it must exist before the first template is added.
  RegisterEmpty<TemplatePathLookup>()->guidLookup = Assets::Create<GUIDTemplatePathLookup>();

  auto app = MakeShared<PlaysetApp>(PlaysetApp{.Title = "Wexo", .ConfigurationId = PlaysetPlugin::MEGA_APP_IDENTIFIER});
  for (std::string title : {"Intro", "RidoVarirStart", "GlobeMap"}) {
    app->Scenes.Add(MakeShared<PlaysetScene>(title));
    SetDocument("scenes/" + title + ".json", Data::Array());
  }
  PlaysetPlugin::SetApps({app});
  Restart(std::make_shared<FakeDisk>());
  // The shipped characters wait on the package's sidewalk; a test's world starts with nobody there.
  Files::WriteAtomically(Files::DataFolder() / SceneFile::DefaultStatePathInPackage(PlaysetPlugin::SIDE_WALK),
                         SceneFile::Encode({}, 0));
}

TestWorld::~TestWorld() {
  // The run is put away while its app and its disk are still in place. The character store below
  // is loaded last, once the fake disk no longer answers.
  ForgetRun();
  Files::Replace(nullptr);
  Assets::SetDocumentSource(nullptr);
  PlaysetPlugin::SetApps({});
  // The store of the children's characters is the empty one of the data folder that outlasts the world, with no
  // reset of this world's characters pending.
  AvatarSerializationManager::GetSharedInstance().Load();
}

// Works in two passes. The location is first loaded whole, with what can leave it, so that its
// containers fill the state table that becomes the default state. The document set afterwards
// holds only what stays, and a loader. Since it ends with a `Restart`, whatever scene was in play
// before the call is gone after it.
Shared<PlaysetScene> TestWorld::AddLocation(const std::string& title, Data nodes, const std::string& elevatorScene,
                                            const List<Shipped>& leaving) {
  auto metadata = Assets::Create<PlaysetSceneMetadata>();
  if (!elevatorScene.empty()) {
    // The elevator's scene is known by its title alone; no location of that name is made here.
    metadata->ElevatorScenes.Add(Assets::Create<PlaysetSceneMetadata>());
    metadata->ElevatorScenes.Last()->Title = elevatorScene;
  }
  auto location = MakeShared<PlaysetScene>("Locations/" + title, metadata);
  // Being in the app's list is also what lets `ForgetRun` clear this location's state tables.
  PlaysetPlugin::GetCurrentApp()->Scenes.Add(location);

  nodes.Add(Data::FromJson(kLocationRig));
  // Has the camera rig but not the loader, which goes only into the document that the game loads
  // later.
  Data shipped = nodes;
  for (const Shipped& thing : leaving) {
    shipped.Add(thing.node);
    AddTemplate(thing.templatePath, thing.node);
    AddShippedTemplate(title, SavedIDOf(thing.node).SceneID, thing.templatePath);
  }
  Scenes::LoadNow(title, shipped);
  Frame::Step(2);
  VimoSerialization::Instance()->SerializeComponentContainersInScene();
  Files::WriteAtomically(Files::DataFolder() / SceneFile::DefaultStatePathInPackage(title),
                         SceneFile::Encode(location->GetOrPopulateActiveStateDict().Values(), 0));

  nodes.Add(Data::FromJson(R"({"name": "Loader", "components": [{"class": "LoadVudizHandler"}]})"));
  SetDocument("scenes/" + title + ".json", nodes);
  // Drops the records gathered above from memory; the disk stays the same, so the default state
  // just written is still there to be read.
  Restart();
  return location;
}

void TestWorld::AddShippedTemplate(const std::string& title, uint32_t sceneID, const std::string& path) {
  List<Ref<SceneTemplatePathLookup>>& lookups = TemplatePathLookup::GetSharedInstance()->sceneLookups;
  Ref<SceneTemplatePathLookup> lookup = TemplatePathLookup::FindSceneLookup(title);
  if (!lookup) {
    lookup = Assets::Create<SceneTemplatePathLookup>();
    lookup->SceneTitle = title;
    lookups.Add(lookup);
    // A new title is sorted in at once, so the list stays in order of title; further calls for
    // that title reuse its lookup.
    std::ranges::sort(lookups, {}, [](Ref<SceneTemplatePathLookup> each) { return each->SceneTitle; });
  }
  // The entry holds the path's index in the lookup's own list. A path used by two objects is
  // listed once, and a number registered again gets the new path.
  lookup->InsertNewOrReplaceExisting(
      sceneID, {.SceneID = sceneID, .TemplatePathID = lookup->AddPathIfAbsentAndReturnIndex(path), .GUID = {}});
}

std::string TestWorld::AddTemplate(const std::string& path, Data node) {
  SetDocument("assets/" + path + ".template", std::move(node));
  // The GUID is computed from the path, so adding a path again replaces its document and returns
  // the same GUID as before.
  std::string guid = Md5::Hex(path);
  Ref<GUIDTemplatePathLookup> lookup = TemplatePathLookup::GetSharedInstance()->guidLookup;
  lookup->InsertNewOrReplaceExisting(guid, {guid, lookup->AddPathIfAbsentAndReturnIndex(path)});
  return guid;
}

void TestWorld::Enter(const std::string& title) {
  LoadingManager::IsLoadingScene = true;  // Or the objects that go would take their records along.
  DepthSort::CleanStatics();
  Scenes::LoadNow("Empty", Data::Array());
  LoadingManager::IsLoadingScene = false;
  // The empty scene is already loaded by then, and no frame is run on it.
  if (title == "Empty") return;
  Scenes::Load(title);
  Frame::Step(4);
}

void TestWorld::ForgetRun() {
  ForgetSceneChange();
  // The objects go before the tables are cleared below, so that nothing in the scene can still
  // write to a table that was emptied.
  Enter("Empty");
  for (const Shared<PlaysetScene>& scene : ScenesWithState()) {
    scene->ClearActiveStateDict();
    scene->ClearOriginalStateDict();
  }
  DestroyNow(VimoSerialization::Instance()->node());
  VimoSerialization::IsLoaded = false;
  VimoSerialization::FilePool().ReleaseAll();
  VimoSerialization::DeferredWriting() = {};
  GlobalSaveMetaData::ClearAllData();
  HomeDesigner::Exterior::HomeDesignerDistrictController::ForgetUnwritten();
  // Otherwise the next run would begin with the values of this one, whatever its own disk holds.
  Preferences::Unload();
}

void TestWorld::Restart(std::shared_ptr<FakeDisk> disk) {
  // The old run ends on the old disk, and only then is the new one put in. The saves' metadata is
  // loaded before the serialiser starts.
  ForgetRun();
  // Without a disk the present one stays, with all that was written to it; the constructor
  // therefore has to pass the first.
  if (disk) Disk = std::move(disk);
  Files::Replace(Disk);
  GlobalSaveMetaData::Load();
  VimoSerialization::Instance()->Init();
}

TestWorld::Shipped TestWorld::Carriable(const std::string& name, const IDcomponent& id, Vec2 position) {
  Data thing = Prop(name, id, position, "Item",
                    {{"Drag", Data::Map{{"Enabled", true}}},
                     {"Attachable", Data::Map{{"AttachToHand", true}}},
                     {"ScaleComponent", Data::Map{{"ScaleTransform", "Look"}}}});
  thing.Set("children", Data::Array{Data::Map{{"name", "Look"}}});
  // The template is named after the thing, so two things of one name share a template, and the
  // later one replaces the earlier one's document.
  return {"Templates/" + name, thing};
}

Shared<PlaysetScene> TestWorld::CarryOffIntoNewLocation(const IDcomponent& id, const std::string& from,
                                                        const std::string& title) {
  // Made before `Enter`, because `AddLocation` restarts the run and would throw away the scene
  // just entered. It stays registered even when nothing could be carried off.
  Shared<PlaysetScene> to = AddLocation(title, Data::Array{});
  Enter(from);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  if (!CarryOff(id, PlaysetPlugin::GetPlaysetScene(from), to)) return nullptr;
  return to;
}

bool TestWorld::CarryOff(const IDcomponent& id, const Shared<PlaysetScene>& from, const Shared<PlaysetScene>& to) {
  // Taken before the removal, so that the record itself, with all its state, moves over. Without
  // one, nothing has been changed yet. Only the tables and the disk are touched: an object in play
  // stays where it is.
  Shared<SaveRecord> record = from->GetOrPopulateActiveStateDict().GetOr(id);
  if (!record) return false;
  from->RemoveFromActiveDict(id);
  record->serializableSaveState.CurrentScene = to->Title;
  to->GetOrPopulateActiveStateDict().Set(id, record);
  VimoSerialization::Instance()->WriteScene(from);
  VimoSerialization::Instance()->WriteScene(to);
  return true;
}

Data TestWorld::Prop(const std::string& name, const IDcomponent& id, Vec2 position, const std::string& containerClass,
                     Data::Map fields) {
  Data container = std::move(fields);
  // Set after the caller's fields, so the class, the saved id and the depth sorting replace any
  // that `fields` brought under the same names.
  container.Set("class", containerClass);
  container.Set("MySaveState", Data::Map{{"MyID", ToData(id)}});
  container.Set("DepthSorting", Data::Map{{"SortingType", "Base"}, {"SortArea", "."}});
  return Data::Map{{"name", name},
                   {"position", ToData(position)},
                   {"components", Data::Array{Data::Map{{"class", "CollisionArea"}}, container}}};
}
