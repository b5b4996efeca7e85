#include "creator/AvatarSerializationManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "objects/Item.h"
#include "online/gifts/GiftSerializationManager.h"
#include "persistence/BinaryStream.h"
#include "persistence/FilePaths.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/PlaysetSceneSaveUtils.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace save_faults {
namespace {

const IDcomponent kApple{"Loft", 3};

Shared<PlaysetScene> AddLoft(TestWorld& world) {
  return world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", {"Loft", 1}, {6, -2}, "VudizSurface")}, "",
                           {TestWorld::Carriable("Apple", kApple, {3, -1})});
}

Ref<Item> FindApple() {
  for (Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive)) {
    if (item->MySaveState.MyID == kApple) return item;
  }
  return nullptr;
}

std::optional<std::string> ReadFile(FakeDisk& disk, const std::filesystem::path& file) {
  if (!disk.Exists(file)) return std::nullopt;
  return disk.Open(file, OpenMode::Read)->ReadToEnd();
}

/// What was moved to "damaged/<time>/" from this file of the data folder.
std::optional<std::string> SetAside(FakeDisk& disk, const std::filesystem::path& file) {
  std::filesystem::path relative = file.lexically_relative(Files::DataFolder());
  for (const std::filesystem::path& found : disk.AllFiles()) {
    std::filesystem::path inDamaged = found.lexically_relative(Files::DataFolder() / "damaged");
    if (!inDamaged.empty() && !inDamaged.string().starts_with("..") &&
        inDamaged.lexically_relative(*inDamaged.begin()) == relative)
      return ReadFile(disk, found);
  }
  return std::nullopt;
}

}  // namespace

// A file that makes no sense starts that part of the world afresh, but is kept where it can be found.
TEST(SaveFaults, AnUnreadableFileIsSetAsideAndNotDeleted) {
  struct Case {
    const char* name;
    std::filesystem::path file;
    std::string damaged;
    void (*read)();
  };
  const std::string fiveButNone("\1\0\0\0\5\0\0\0", 8);  // A version, then a count of what is missing.
  GiftsSaveData kite;
  kite.Gifts.Add("Kite_261103",
                 MakeShared<GiftSaveState>(GiftSaveState{.GiftID = "Kite_261103", .Date = {2026, 11, 3}}));
  std::string twoButOne = kite.Save();  // The zeros that the writer pads with read as a gift of no id.
  twoButOne[4] = 2;
  std::string ofNoState = kite.Save();
  ofNoState[8 + 4 + 11 + 4 + 11] = 7;  // The gift's state.
  auto enterTheDistrict = [] { HomeDesigner::Exterior::HomeDesignerDistrictController controller("Home Street"); };
  const std::filesystem::path district = HomeDesigner::Exterior::HomeDesignerDistrictController::DefaultSaveFilePath();
  const Case cases[] = {
      {"location", FilePaths::ActiveStatePathForScene("Loft"), Gzip::Compress("{\"version\": 39, \"objects\": 7}"),
       [] { TestWorld::Enter("Loft"); }},
      {"avatars", FilePaths::GetAvatarSaveFilePath(), fiveButNone, [] { AvatarSerializationManager().Load(); }},
      {"gifts", FilePaths::GetGiftsSaveFilePath(), fiveButNone, [] { GiftSerializationManager::LoadSaveData(); }},
      {"gifts, one more counted", FilePaths::GetGiftsSaveFilePath(), twoButOne,
       [] { GiftSerializationManager::LoadSaveData(); }},
      {"gifts, a state of none", FilePaths::GetGiftsSaveFilePath(), ofNoState,
       [] { GiftSerializationManager::LoadSaveData(); }},
      {"district, cut", district, std::string("\0\0\0\0\1\2\5Cab", 10), enterTheDistrict},
      {"district, a name of no letters", district, std::string("\0\0\0\0\1\2\2\x01\xff", 9), enterTheDistrict},
      {"district, of a version that none writes", district, std::string("\7\0\0\0\0", 5), enterTheDistrict},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    TestWorld world;
    AddLoft(world);
    Files::WriteAtomically(each.file, each.damaged);
    world.Restart();
    LogCapture log;
    try {
      each.read();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(SetAside(*world.Disk, each.file), each.damaged);
    EXPECT_FALSE(world.Disk->Exists(each.file));
    EXPECT_TRUE(log.Contains("damaged")) << "the log must say where it went";
  }
}

// A location whose building failed half-way has objects that never received their records: saving those would
// overwrite what the child left with what the scene ships.
TEST(SaveFaults, ASaveAfterALoadThatFailedKeepsTheRecordsAsRead) {
  const IDcomponent table{"Loft", 1}, shelf{"Loft", 2};
  TestWorld world;
  Shared<PlaysetScene> loft =
      world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", table, {6, -2}, "VudizSurface"),
                                            TestWorld::Prop("Shelf", shelf, {-6, -2}, "VudizSurface")});
  world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  loft->GetOrPopulateActiveStateDict().GetOr(table).As<BaseRecord>()->xLocalPos = 9;
  loft->RemoveFromActiveDict(shelf);  // The table is bound to its record, and then the shelf finds none,
  VimoSerialization::Instance()->WriteScene(loft);
  const std::filesystem::path shipped = Files::DataFolder() / SceneFile::DefaultStatePathInPackage("Loft");
  List<Shared<SaveRecord>> defaults = SceneFile::Decode(*ReadFile(*world.Disk, shipped));
  defaults.RemoveIf([&](const Shared<SaveRecord>& record) { return record->ID() == shelf; });
  Files::WriteAtomically(shipped, SceneFile::Encode(defaults, 2));  // not even in the location's shipped state.

  world.Restart();
  TestWorld::Enter("Attic");  // Some location was built in this run.
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  {
    LogCapture log;
    TestWorld::Enter("Loft");
    ASSERT_FALSE(log.errors.empty());
  }
  // The character and clothes pools save what they take back, each on its own, between saves.
  for (Ref<ComponentContainer> container : Scenes::FindAll<ComponentContainer>(Search::IncludeInactive)) {
    if (container->IsSaved()) VimoSerialization::Instance()->SaveCC(container);
  }
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);

  world.Restart();
  List<Shared<SaveRecord>> records =
      SceneFile::Decode(*ReadFile(*world.Disk, FilePaths::ActiveStatePathForScene("Loft")));
  auto saved = std::ranges::find_if(records, [&](const auto& record) { return record->ID() == table; });
  ASSERT_NE(saved, records.end());
  EXPECT_EQ(saved->template As<BaseRecord>()->xLocalPos, 9);
  EXPECT_FALSE(std::ranges::any_of(records, [&](const auto& record) { return record->ID() == shelf; }))
      << "the shelf never received a record, and what it holds is not the child's";
}

// A disk that fails while a location is entered costs no record either. It fails at each operation in turn.
TEST(SaveFaults, ASaveAfterALoadThatTheDiskFailedKeepsTheRecordsAsRead) {
  TestWorld world;
  AddLoft(world);
  world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  FindApple()->transform()->SetPosition({5, -1, 0});
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  std::shared_ptr<FakeDisk> saved = world.Disk->Copy();

  for (int operation = 0;; ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " fails");
    world.Restart(saved->Copy());
    TestWorld::Enter("Attic");  // A location was built in this run before.
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    world.Disk->FailAfter(operation, FakeDisk::Failure::Once);
    {
      LogCapture log;
      TestWorld::Enter("Loft");
    }
    if (!world.Disk->HasFailed()) break;
    if (Ref<Item> apple = FindApple()) apple->transform()->SetPosition({-4, -1, 0});
    try {
      VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    } catch (const FileError&) {
    }

    world.Restart();
    TestWorld::Enter("Loft");
    ASSERT_TRUE(FindApple());
    float x = FindApple()->transform()->Position().x;
    EXPECT_TRUE(x == 5 || x == -4) << x;
    EXPECT_NE(x, 3) << "the apple went back to where it is shipped";
  }
}

// Resetting a location sends what was brought into it home; that must reach the disk before the location's file goes.
TEST(SaveFaults, AResetLosesNothingThatLeftTheLocation) {
  TestWorld world;
  Shared<PlaysetScene> loft = AddLoft(world);
  Shared<PlaysetScene> attic = world.CarryOffIntoNewLocation(kApple, "Loft", "Attic");
  ASSERT_TRUE(attic);

  VimoSerialization::QueueReset(attic);
  VimoSerialization::Instance()->FlushResetTasks();
  world.Restart();  // Before any save.
  TestWorld::Enter("Loft");
  ASSERT_TRUE(FindApple());
  EXPECT_EQ(FindApple()->transform()->Position().x, 3);
}

// The counter that hands out ids must be on the disk before a file that holds one, or the next run hands it out again.
TEST(SaveFaults, AnIdInAWrittenSceneIsNeverHandedOutAgain) {
  TestWorld world;
  Shared<PlaysetScene> loft = AddLoft(world);
  TestWorld::Enter("Loft");
  Shared<SaveRecord> apple = loft->GetOrPopulateActiveStateDict().GetOr(kApple)->Clone();
  IDcomponent id = VimoSerialization::GetNewInstantiatedID();
  apple->serializableSaveState.IDComponent = id;
  loft->GetOrPopulateActiveStateDict().Set(id, apple);
  VimoSerialization::Instance()->WriteScene(loft);

  world.Restart();  // Before any save.
  EXPECT_GT(VimoSerialization::GetNewInstantiatedID().SceneID, id.SceneID);
}

// An id without a scene is written as null, and must read back.
TEST(SaveFaults, AnIdWithoutASceneReadsBack) {
  TestWorld world;
  Shared<PlaysetScene> loft = AddLoft(world);
  TestWorld::Enter("Loft");
  auto apple = loft->GetOrPopulateActiveStateDict().GetOr(kApple).As<Item::SerializableItem>();
  ASSERT_TRUE(apple);
  apple->parentID = IDcomponent("", 9);
  std::string bytes = SceneFile::Encode({apple}, 0);
  ASSERT_NE(Gzip::Decompress(bytes).find("[null,9]"), std::string::npos);
  List<Shared<SaveRecord>> read = SceneFile::Decode(bytes);
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read[0].As<Item::SerializableItem>()->parentID, IDcomponent("", 9));
}

// The ids of the legacy metadata file reach the new one before the legacy file goes.
TEST(SaveFaults, TheLegacyMetadataIsKeptInTheNewFileAtOnce) {
  TestWorld world;
  BinaryWriter legacy;
  legacy.Write<int32_t>(1);
  legacy.Write<int32_t>(1);
  legacy.WriteText("Loft");
  legacy.Write<int32_t>(1);
  legacy.Write<uint32_t>(3);
  legacy.Write<uint32_t>(0);
  Files::WriteAtomically(FilePaths::GetLegacySaveMetaDataPath(), legacy.Bytes());
  world.Restart();
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(kApple));
  EXPECT_FALSE(world.Disk->Exists(FilePaths::GetLegacySaveMetaDataPath()));

  world.Restart();  // Before any save.
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(kApple));
}

// A damaged legacy file is reported once and set aside, and the JSON file serves.
TEST(SaveFaults, ADamagedLegacyMetadataFileGivesWayToTheJsonOne) {
  TestWorld world;
  GlobalSaveMetaData::RemotelyTrash(kApple);
  GlobalSaveMetaData::Save();
  const std::string damaged("\1\0\0\0\7\0\0\0", 8);
  Files::WriteAtomically(FilePaths::GetLegacySaveMetaDataPath(), damaged);
  {
    LogCapture log;
    world.Restart();
    EXPECT_FALSE(log.errors.empty());
    EXPECT_TRUE(log.Contains("damaged")) << "the log must say where it went";
  }
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(kApple));
  EXPECT_EQ(SetAside(*world.Disk, FilePaths::GetLegacySaveMetaDataPath()), damaged);

  world.Restart();  // Without an error.
  EXPECT_TRUE(GlobalSaveMetaData::IsRemotelyTrashed(kApple));
}

// A camera position that the metadata holds is used only where the camera can be: else the location is seen from where
// it puts its camera.
TEST(SaveFaults, ACameraPositionOutsideTheLocationGivesWayToTheStart) {
  TestWorld world;
  Data view = Data::Map{
      {"name", "View"},
      {"components", Data::Array{Data::Map{
                         {"class", "CollisionArea"},
                         {"BoxTestRect", Data::Map{{"BlPos", Data::Array{-20, -5}}, {"Size", Data::Array{40, 10}}}}}}}};
  Data scrolling = Data::Map{{"name", "Scrolling"},
                             {"components", Data::Array{Data::Map{{"class", "TouchInputParser"}},
                                                        Data::Map{{"class", "ScrollingBackground"},
                                                                  {"MySaveState", Data::Map{{"ignoreSerialize", true}}},
                                                                  {"touchArea", "Scrolling/View"},
                                                                  {"clampArea", "Scrolling/View"}}}},
                             {"children", Data::Array{view}}};
  world.AddLocation("Loft", Data::Array{scrolling});
  auto cameraX = [] {
    TestWorld::Enter("Loft");
    return Camera::Main()->transform()->Position().x;
  };
  const float start = cameraX();
  for (float saved : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, -21.f}) {
    SCOPED_TRACE(saved);
    GlobalSaveMetaData::SetCameraPositionForScene("Loft", saved);
    EXPECT_EQ(cameraX(), start);
  }
  GlobalSaveMetaData::SetCameraPositionForScene("Loft", 3);
  EXPECT_EQ(cameraX(), 3);
}

}  // namespace save_faults
