/*
 * Builds, from data written in code, a location with a working sidewalk in it, and supplies the
 * walkers that tests put in its row. The constructor registers the silhouette and walker
 * templates; Store writes records into the sidewalk's table, and Enter assembles the location and
 * loads it with those records in place. SpawnInLocation works on the current scene, so it needs a
 * location that has been entered. Some of the sidewalk's state is static and outlives a fixture,
 * so the destructor resets it for the next test.
 */
#include "tests/creator/SidewalkWorld.h"

#include "creator/AvatarSerializationManager.h"
#include "frame/Onboarding.h"
#include "persistence/Persist.h"

// Feet is listed because WalkerTemplate sets it by name; selectedEvents is left out, being a count
// that starts at 0 in each walker.
DESCRIBE(Walker, SidewalkObj, Feet);
// Nothing reads this reference: it is there for its initialiser, which declares the record type
// and its base while the program's statics are set up.
[[maybe_unused]] static const auto& walkerRecord =
    VudizState::Persistence::Declare<Walker::SerializableWalker, SidewalkObj::SerializableSidewalkObj>(
        static_cast<PersistentExplicitTypeId>(90001), {});

namespace {

constexpr float kTileWidth = SidewalkWorld::kTileWidth;

/// Unsaved, as the sidewalk's own parts are.
Data::Map Unsaved(Data::Map fields = {}) {
  // The key is appended without a look for one already there, so the fields passed in must not
  // bring a MySaveState of their own.
  fields.emplace_back("MySaveState", Data::Map{{"ignoreSerialize", true}});
  return fields;
}

Data NodeData(const std::string& name, Vec2 at, Data::Array components, Data::Array children = {}) {
  return Data::Map{{"name", name},
                   {"position", ToData(at)},
                   {"components", std::move(components)},
                   {"children", std::move(children)}};
}

/// Paving stones that reach from their left end.
Data::Array TileNames() {
  // The strip's Tiles field and its child nodes both take their names from here, so each name
  // listed has a node: Tile1 to Tile6 while kTiles is 6.
  Data::Array names;
  for (int i = 1; i <= SidewalkWorld::kTiles; ++i) names.push_back("Tile" + std::to_string(i));
  return names;
}

Data BaseSorter() { return Data::Map{{"SortingType", "Base"}, {"SortArea", "."}}; }

Data Silhouette() {
  Data::Map fields = Unsaved({{"DepthSorting", BaseSorter()}});
  return NodeData("Silhouette", {}, {ComponentData("CollisionArea"), ComponentData("CharacterSilhouette", fields)});
}

// These fields do not go through Unsaved, as those of the silhouette do, because a walker has a
// record. ScaleTransform refers to the child by name, so Body must be renamed in both places.
Data WalkerTemplate() {
  Data::Map fields{{"DepthSorting", BaseSorter()},
                   {"Drag", Data::Map{{"Enabled", true}}},
                   {"ScaleComponent", Data::Map{{"Enabled", true}, {"ScaleTransform", "Body"}}},
                   {"Feet", "."}};
  return NodeData("Walker", {},
                  {ComponentData("CollisionArea"), ComponentData("TouchInputParser", {{"CBArea", "."}}),
                   ComponentData("Walker", std::move(fields))},
                  {NodeData("Body", {}, {})});
}

/// The row stands 2 units below the middle of the screen, with its exits at the screen's edges.
Data SidewalkNodes() {
  // One template fills all five lists, so a walker of whatever age gets the same silhouette. The
  // path must match the one that the constructor registers.
  Data::Array silhouettes{"@Sidewalk/Silhouette"};
  Data::Map floor = Unsaved({{"DepthSorting", BaseSorter()},
                             {"LeftExit", "LeftExit"},
                             {"RightExit", "RightExit"},
                             {"MySidewalkController", "Sidewalk"},
                             {"sidewalkCategorySign", "Sign"},
                             {"AdultSilhouettes", silhouettes},
                             {"OldPeopleSilhouettes", silhouettes},
                             {"KidSilhouettes", silhouettes},
                             {"BabySilhouettes", silhouettes},
                             {"FantasySilhouettes", silhouettes}});
  Data::Map strip = Unsaved({{"CharacterDetectionArea", "Strip:CollisionArea"},
                             {"Tiles", TileNames()},
                             {"Drag", Data::Map{{"LockedY", true}, {"CenterTouch", false}}},
                             {"BaseLocalPositionOnThis", "Sidewalk"},
                             {"Followers", Data::Array{"Floor"}}});
  Data::Array tiles;
  for (const Data& name : TileNames()) {
    // Every tile is made at the same place, and none is laid out here. With the pivot's x at 0, a
    // tile standing at x 0 covers 0 to 6.
    Data::Map sprite{{"class", "Sprite"}, {"Size", Data::Array{kTileWidth, 1}}, {"Pivot", Data::Array{0, 0.5}}};
    tiles.push_back(NodeData(name.AsText(), {}, {ComponentData("SpriteRenderer", {{"Sprite", sprite}})}));
  }
  // The box starts at x -20 and is 40 wide, so it ends at 20 and reaches 10 units past the exit on
  // either side.
  Data stripNode = NodeData(
      "Strip", {0, -2},
      {ComponentData("CollisionArea",
                     {{"BoxTestRect", Data::Map{{"BlPos", Data::Array{-20, -1}}, {"Size", Data::Array{40, 2}}}}}),
       ComponentData("TouchInputParser", {{"CBArea", "."}}), ComponentData("SideWalkDraggingController", strip)},
      std::move(tiles));
  return NodeData(
      "Sidewalk", {},
      {ComponentData("SidewalkController", Unsaved({{"SideWalkParentTransform", "."}, {"CategorySign", "Sign"}}))},
      {NodeData("Floor", {0, -2}, {ComponentData("CollisionArea"), ComponentData("SideWalkCharacterFloor", floor)}),
       stripNode,
       NodeData("Sign", {0, 1},
                {ComponentData("CollisionArea"),
                 ComponentData("SidewalkCategorySign", Unsaved({{"skip", false}, {"DepthSorting", BaseSorter()}}))}),
       NodeData("LeftExit", {-10, -2}, {}), NodeData("RightExit", {10, -2}, {})});
}

}  // namespace

// A record made here has the defaults, Played 0 and Adult. It must be the derived type, since that
// is what answers for the sorting priority and the silhouette's age.
Shared<ComponentContainer::SerializableInternalCC> Walker::ConstructSerializableObject() {
  return MakeShared<SerializableWalker>();
}

// The walker leaves the row first, while it is still whole. Its record may live on in a table, so
// the link back is cleared before the node goes, and the flag is set early enough for code that
// the destruction runs to find it. Nothing is kept for reuse.
void Walker::ReturnToPool() {
  SideWalkCharacterFloor::Instance()->RemoveSidewalkObj(this);
  MySICC()->MyCC = nullptr;
  DestroyedBySidewalk = true;
  Destroy(node());
}

// The same record moves from the sidewalk's table to the current scene's under the same id, so it
// is not left in both. The row is not touched here; ReturnToPool takes care of that.
void Walker::RemoveFromSidewalk(const VTouch& /*touch*/) {
  PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Remove(MySICC()->ID());
  PlaysetPlugin::CurrentScene()->GetOrPopulateActiveStateDict().Set(MySICC()->ID(), MySICC());
}

// Needs MyCC to be set and a floor to exist in the scene, since the walker's sorter is attached
// under the floor's.
void Walker::SerializableWalker::Load() {
  SidewalkObj::SerializableSidewalkObj::Load();
  VimoSerialization::Instance()->AddToLoadedSidewalkObjs(MyCC.As<SidewalkObj>());
  MyCC->DepthSorting.AttachToParentDepthSorter(SideWalkCharacterFloor::Instance()->transform());
}

SidewalkWorld::SidewalkWorld() {
  Screen::Set({.Width = 1024, .Height = 768});
  // The store of avatars is read once a launch: this one's begins on the world's new disk, as a first launch does.
  AvatarSerializationManager::GetSharedInstance().Load();
  world_.AddTemplate("Sidewalk/Silhouette", Silhouette());
  walkerGuid_ = world_.AddTemplate("Sidewalk/Walker", WalkerTemplate());
}

SidewalkWorld::~SidewalkWorld() {
  // The location is left first, so that whatever its parts do to the statics on their way out
  // comes before the reset below.
  TestWorld::Enter("Empty");
  // The pool can outlast the location, so it is looked for after leaving, inactive nodes included.
  // A test that made no pool has nothing to destroy.
  if (Ref<engine::Node> pool = Scenes::FindNode("SilhouettePool", Search::IncludeInactive)) DestroyNow(pool);
  SidewalkController::SidewalkOpen = false;
  SidewalkCategorySign::SwitchingCategory = false;
  SidewalkCategorySign::SetCurrentCategory(SidewalkCategoryID::Favourite);
  SidewalkObj::SidewalkObjControllingSideWalk = nullptr;
  Screen::Set({});
}

// Makes only a record, not a node. Ids come from nextId_, so the walkers of one test get 1, 2, 3
// in the order they are stored.
Shared<Walker::SerializableWalker> SidewalkWorld::Store(double played, SidewalkCategoryID category, AgeSetting age) {
  auto record = MakeShared<Walker::SerializableWalker>();
  IDcomponent id(IDcomponent::kInstantiatedScene, static_cast<uint32_t>(nextId_++));
  record->serializableSaveState.IDComponent = id;
  record->serializableSaveState.TemplateGUID = walkerGuid_;
  // Goes with TemplateGUID: no location's data holds a node for this walker, so it has to be made
  // from the template.
  record->serializableSaveState.Instantiated = true;
  record->serializableSaveState.CurrentScene = PlaysetPlugin::SIDE_WALK;
  record->serializableSaveState.SideWalkCategory = category;
  record->SerializableDepthSort.SortingType = DepthSort::SortType::Base;
  record->Played = played;
  record->Age = age;
  PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Set(id, record);
  return record;
}

void SidewalkWorld::Enter(Data::Array extraNodes, const std::function<void()>& beforeLoading,
                          const std::string& titleStart) {
  Data::Array nodes{SidewalkNodes()};
  for (Data& node : extraNodes) nodes.push_back(std::move(node));
  // Made before the walkers are stored, so that the location's default state holds none of them.
  static thread_local int made = 0;
  // The count runs on from test to test, so two calls with the same start get different titles,
  // such as Street1 and then Street2.
  const std::string title = titleStart + std::to_string(++made);
  // Set aside before AddLocation and put back after it, so that walkers stored before Enter are in
  // the sidewalk's table when the location loads.
  auto stored = PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict();
  Onboarding::SetEnabled(false);
  world_.AddLocation(title, nodes);
  for (const auto& [id, record] : stored) PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Set(id, record);
  Onboarding::SetEnabled(false);  // Unless a test asks for the first-time introductions.
  // Runs last before loading, so what it changes in the records or in Onboarding still counts. The
  // check matters because calling an empty std::function throws.
  if (beforeLoading) beforeLoading();
  TestWorld::Enter(title);
}

// Store also puts the record in the sidewalk's table, where it stays until something such as
// RemoveFromSidewalk moves it.
Ref<Walker> SidewalkWorld::SpawnInLocation(Vec2 at, double played) {
  Shared<Walker::SerializableWalker> record = Store(played);
  record->serializableSaveState.CurrentScene = PlaysetPlugin::CurrentSceneName();
  Ref<Walker> walker = Instantiate(Assets::Load<engine::Node>("Sidewalk/Walker"))->GetComponent<Walker>();
  // The id and scene are copied first, so that the walker and its record already agree when they
  // are bound.
  walker->MySaveState.MyID = record->ID();
  walker->MySaveState.CurrentScene = PlaysetPlugin::CurrentSceneName();
  walker->BindRecord(record);
  walker->transform()->SetPosition(WithZ(at));
  Frame::Step();
  return walker;
}

// Keeps the order of the row's list and does not sort, so a row out of order shows up in the
// result. An empty row gives an empty list.
List<float> SidewalkWorld::Places() {
  List<float> places;
  for (Ref<SidewalkObj> object : Row()) places.Add(object->sidewalkPosition.x);
  return places;
}

// Needs the controller of an entered location. Only one frame passes, so a test that waits for
// more calls StepSeconds afterwards.
void SidewalkWorld::Open() {
  Controller()->SetSidewalkState(true);
  Frame::Step();
}

void SidewalkWorld::Close() {
  Controller()->SetSidewalkState(false);
  Frame::Step();
}
