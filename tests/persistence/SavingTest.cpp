#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/Files.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "persistence/FilePaths.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace saving {
namespace {

constexpr const char* kCup = "Things/Cup";
const IDcomponent kApple{"Loft", 3};

struct Loft {
  Loft() {
    world.AddLocation("Loft", Data::Array{TestWorld::Prop("Table", {"Loft", 1}, {6, -2}, "VudizSurface")}, "",
                      {TestWorld::Carriable("Apple", kApple, {3, -1})});
    world.AddLocation("Attic", Data::Array{});
    guid = world.AddTemplate(kCup, TestWorld::Carriable("Cup", {}, {0, 0}).node);
    TestWorld::Enter("Loft");
  }

  Ref<Node> Cup(float x) const {
    const Ref<Node> made = VimoExtensions::SpawnUniqueAt(Assets::Load<Node>(kCup), {x, -1, 0}, {1, 0, 0, 0}, guid);
    made->GetComponent<Item>()->LoadedThis = ComponentContainer::LoadType::LOADED;
    return made;
  }

  TestWorld world;
  std::string guid;
};

std::vector<float> PlacesOfCups() {
  std::vector<float> places;
  for (const Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive)) {
    if (item->MySaveState.MyID != kApple) places.push_back(item->transform()->Position().x);
  }
  std::ranges::sort(places);
  return places;
}

using Id = std::pair<std::string, uint32_t>;

/// The text of each record in the loft's file, by its id.
std::map<Id, std::string> RecordsInLoftFile() {
  std::map<Id, std::string> texts;
  for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(FilePaths::ActiveStatePathForScene("Loft")))) {
    texts[{record->ID().OriginalScene, record->ID().SceneID}] = SceneFile::ToJson({record}, 0);
  }
  return texts;
}

}  // namespace

// A save goes over the record holders that the game knows of, not over every node of the scenes: it must find the
// same ones in the same order, however they came, moved, slept or went.
TEST(Saving, TheRecordHoldersOfTheScenesAreFoundAsAWalkOverThemAllFindsThem) {
  Loft loft;
  auto same = [] {
    return ComponentContainer::AllInScenes() == Scenes::FindAll<ComponentContainer>(Search::IncludeInactive);
  };
  EXPECT_TRUE(same());
  EXPECT_EQ(ComponentContainer::AllInScenes().Count(), 2) << "the table and the apple";

  const Ref<Node> first = loft.Cup(0), second = loft.Cup(2), third = loft.Cup(4);
  const Ref<ComponentContainer> sleeper = first->GetComponent<Item>(), inside = second->GetComponent<Item>();
  second->SetParent(third);  // One thing in another.
  first->SetActive(false);
  first->SetSiblingIndex(0);
  // Never active, so none of its hooks has run; and two on one node, which the game never makes.
  const Ref<Node> asleep = Node::Create("Asleep", third);
  asleep->SetActive(false);
  asleep->AddComponent<ComponentContainer>();
  asleep->AddComponent<ComponentContainer>();
  EXPECT_TRUE(same());

  VimoDestroyer::Destroy(third);
  Frame::Step(1);
  EXPECT_TRUE(same());
  EXPECT_THAT(ComponentContainer::AllInScenes(), testing::Not(testing::Contains(inside)));

  // What is kept across scenes, and a scene that went.
  const Ref<Node> kept = loft.Cup(6);
  const Ref<ComponentContainer> keptHolder = kept->GetComponent<Item>();
  kept->KeepAcrossScenes();
  EXPECT_TRUE(same());
  EXPECT_THAT(ComponentContainer::AllInScenes(), testing::Contains(keptHolder));
  VimoDestroyer::Destroy(kept);
  Frame::Step(1);
  TestWorld::Enter("Attic");
  EXPECT_TRUE(same());
  EXPECT_THAT(ComponentContainer::AllInScenes(), testing::Not(testing::Contains(sleeper)));
}

// What came since the last save is in the next one, and what went is not.
TEST(Saving, AThingThatCameOrWentSinceTheLastSaveIsSavedOrLeftOut) {
  Loft loft;
  const Ref<Node> first = loft.Cup(0);
  loft.Cup(2);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  loft.Cup(4);
  VimoDestroyer::Destroy(first);
  Frame::Step(1);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  loft.world.Restart();
  TestWorld::Enter("Loft");
  EXPECT_EQ(PlacesOfCups(), (std::vector<float>{2, 4}));
}

// A save that keeps the child in the location lets the next one save everything again: what changed since is
// written as it is now, and what did not is written alike.
TEST(Saving, APauseSaveWritesWhatChangedSinceTheLastAndTheRestAlike) {
  Loft loft;
  const Ref<Node> moved = loft.Cup(0);
  loft.Cup(2);
  const IDcomponent& movedId = moved->GetComponent<Item>()->MySaveState.MyID;
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  const std::map<Id, std::string> before = RecordsInLoftFile();
  ASSERT_EQ(before.size(), 4u) << "the table, the apple and the two cups";

  moved->SetPosition({5, -1, 0});
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  std::map<Id, std::string> after = RecordsInLoftFile();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [id, text] : before) {
    if (id == Id(movedId.OriginalScene, movedId.SceneID)) {
      EXPECT_NE(after[id], text);
    } else {
      EXPECT_EQ(after[id], text) << id.first << " " << id.second;
    }
  }
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  EXPECT_EQ(RecordsInLoftFile(), after);

  loft.world.Restart();
  TestWorld::Enter("Loft");
  EXPECT_EQ(PlacesOfCups(), (std::vector<float>{2, 5}));
}

namespace {

/// The cups of the loft as a child finds them: by place, with what each holds and whether it shows.
std::string CupsAsFound() {
  std::vector<std::string> cups;
  for (const Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive)) {
    if (item->MySaveState.MyID == kApple) continue;
    const Ref<Node> node = item->transform();
    std::string text = fmt::format("{}{}", node->Position().x, node->IsActiveSelf() ? "" : " hidden");
    for (int i = 0; i < node->ChildCount(); ++i) {
      if (node->Child(i)->GetComponent<Item>()) text += fmt::format(" holds {}", node->Child(i)->Position().x);
    }
    cups.push_back(text);
  }
  std::ranges::sort(cups);
  return fmt::format("{}", fmt::join(cups, ", "));
}

}  // namespace

// What changes after a save that keeps the child in the location reaches the next such save, whatever the change.
TEST(Saving, AChangeAfterAPauseSaveIsInTheNext) {
  struct Case {
    const char* change;
    void (*make)(Ref<Node> first, Ref<Node> second, Ref<Node> third);
    const char* found;
  };
  const std::vector<Case> cases = {
      {"a cup put in another", [](Ref<Node> first, Ref<Node> second, Ref<Node>) { second->SetParent(first); },
       "0 holds 2, 2, 4"},
      {"a cup hidden", [](Ref<Node>, Ref<Node> second, Ref<Node>) { second->SetActive(false); }, "0, 2 hidden, 4"},
      {"two cups in a third change places",
       [](Ref<Node> first, Ref<Node> second, Ref<Node> third) {
         second->SetParent(first);
         third->SetParent(first);
         Frame::Step(1);
         VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
         third->SetSiblingIndex(0);
       },
       "0 holds 4 holds 2, 2, 4"},
  };
  for (const Case& test : cases) {
    Loft loft;
    const Ref<Node> first = loft.Cup(0), second = loft.Cup(2), third = loft.Cup(4);
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    test.make(first, second, third);
    Frame::Step(1);
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    loft.world.Restart();
    TestWorld::Enter("Loft");
    EXPECT_EQ(CupsAsFound(), test.found) << test.change;
  }
}

// On the real disk the metadata and the characters' file are written on a thread of their own beside the texts: a
// failure there is told as the save's, the location's file is written all the same, and the next save writes them.
TEST(Saving, AFileWrittenBesideTheTextsThatFailsFailsTheSave) {
  Loft loft;
  loft.Cup(2);
  const std::filesystem::path folder = MakeTemporaryFolder();
  Files::Replace(std::make_shared<DiskFileSystem>());
  Files::SetDataFolder(folder);
  const std::filesystem::path metadata = FilePaths::GetSaveMetaDataPath();
  Files::Write(metadata.parent_path(), "a file where the folder should be");

  LogCapture log;
  EXPECT_THROW(VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true), FileError);
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("could not be saved")));
  EXPECT_TRUE(Files::Disk().Exists(FilePaths::ActiveStatePathForScene("Loft")));
  EXPECT_TRUE(Files::Disk().Exists(FilePaths::GetAvatarSaveFilePath()));

  Files::Disk().Remove(metadata.parent_path());
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  EXPECT_TRUE(Files::Disk().Exists(metadata));
  loft.world.Restart();
}

/// The computer's disk, as one that takes writes from one thread only: a save in play writes its files in its frames.
class OneThreadDisk final : public FileSystem {
 public:
  std::unique_ptr<FileStream> Open(const std::filesystem::path& file, OpenMode mode) override {
    return disk_.Open(file, mode);
  }
  bool Exists(const std::filesystem::path& file) override { return disk_.Exists(file); }
  bool FolderExists(const std::filesystem::path& folder) override { return disk_.FolderExists(folder); }
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) override { return disk_.List(folder); }
  void CreateFolder(const std::filesystem::path& folder) override { disk_.CreateFolder(folder); }
  void Remove(const std::filesystem::path& path) override { disk_.Remove(path); }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { disk_.Rename(from, to); }
  void SyncFolder(const std::filesystem::path& folder) override { disk_.SyncFolder(folder); }

 private:
  DiskFileSystem disk_;
};

// The metadata that a save in play cannot write costs that file alone, whenever its writer comes to it: the failure
// is told, the location's file is written all the same, and the next save writes the metadata.
TEST(Saving, ASmallFileThatASaveInPlayFailsCostsThatFileAlone) {
  for (bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "written beside the frames" : "written in the frames");
    Loft loft;
    const std::filesystem::path folder = MakeTemporaryFolder();
    if (beside) {
      Files::Replace(std::make_shared<DiskFileSystem>());
    } else {
      Files::Replace(std::make_shared<OneThreadDisk>());
    }
    Files::SetDataFolder(folder);
    const std::filesystem::path metadata = FilePaths::GetSaveMetaDataPath();
    Files::Write(metadata.parent_path(), "a file where the folder should be");
    loft.Cup(2);

    {
      LogCapture log;
      VimoSerialization::Instance()->SaveVudizInPlay();
      VimoSerialization::FinishSaveInPlay();
      EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("could not be saved")));
    }
    ASSERT_TRUE(Files::Disk().Exists(FilePaths::ActiveStatePathForScene("Loft")));

    Files::Disk().Remove(metadata.parent_path());
    VimoSerialization::Instance()->SaveVudizInPlay();
    VimoSerialization::FinishSaveInPlay();
    EXPECT_TRUE(Files::Disk().Exists(metadata));
    loft.world.Restart();
  }
}

// What runs is stopped or finished for a save only when play does not go on after it: a save in play leaves the
// machines, the lamps and the puzzles as the child sees them.
TEST(Saving, OnlyASaveAfterWhichPlayDoesNotGoOnStopsWhatRuns) {
  Loft loft;
  std::vector<std::string> told;
  VimoSerialization::GoingToSaveVudizOutOfPlay.Add([&](bool pause) { told.push_back(pause ? "pause" : "leave"); });
  auto save = [&](const std::string& how) {
    told.clear();
    if (how == "in play") VimoSerialization::Instance()->SaveVudizInPlay();
    if (how == "pause") VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    if (how == "leave") VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    VimoSerialization::FinishSaveInPlay();
    return told;
  };
  EXPECT_EQ(save("in play"), std::vector<std::string>());
  EXPECT_EQ(save("pause"), std::vector<std::string>{"pause"});
  EXPECT_EQ(save("leave"), std::vector<std::string>{"leave"});
  VimoSerialization::GoingToSaveVudizOutOfPlay.Clear();
}

}  // namespace saving
