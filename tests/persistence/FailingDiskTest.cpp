#include <functional>

#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "frame/DataAssetHub.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "homedesigner/exterior/HomeDesignerDistrictController.h"
#include "homedesigner/exterior/HomeDesignerDistrictModel.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "online/gifts/GiftBehaviour.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/server/KeloServerAPI.h"
#include "online/server/WexoTokenProvider.h"
#include "online/services/GiftServiceManager.h"
#include "persistence/FilePaths.h"
#include "persistence/SaveWriter.h"
#include "persistence/VimoSerialization.h"
#include "tests/online/PaperGifts.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace failing_disk {
namespace {

const IDcomponent kApple{"Loft", 3}, kPear{"Loft", 4};

/// The loft ships a table, and an apple and a pear that can leave it.
Shared<PlaysetScene> AddLoft(TestWorld& world) {
  return world.AddLocation(
      "Loft", Data::Array{TestWorld::Prop("Table", {"Loft", 1}, {6, -2}, "VudizSurface")}, "",
      {TestWorld::Carriable("Apple", kApple, {3, -1}), TestWorld::Carriable("Pear", kPear, {-3, -1})});
}

Ref<Item> FindItem(const IDcomponent& id) {
  for (Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive)) {
    if (item->MySaveState.MyID == id) return item;
  }
  return nullptr;
}

int CountItems(const IDcomponent& id) {
  return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Item>(Search::IncludeInactive),
                                                [&](Ref<Item> item) { return item->MySaveState.MyID == id; }));
}

bool IsAtOrBelow(const std::filesystem::path& file, const std::filesystem::path& folder) {
  return !file.lexically_relative(folder).string().starts_with("..");
}

/// Everything on the disk that the next start would read, by path. A commit that was begun is finished first, as a
/// start does.
std::map<std::filesystem::path, std::string> Contents(FakeDisk& disk) {
  std::map<std::filesystem::path, std::string> contents;
  for (const std::filesystem::path& file : disk.AllFiles()) {
    if (file.extension() == ".tmp" || file.filename() == "commit") continue;
    std::string bytes = disk.Open(file, OpenMode::Read)->ReadToEnd();
    contents[file] = file.extension() == ".dqxs" ? Gzip::Decompress(bytes) : bytes;
  }
  return contents;
}

/// What the locations' files hold, together.
std::map<std::filesystem::path, std::string> Locations(const std::map<std::filesystem::path, std::string>& all) {
  std::map<std::filesystem::path, std::string> locations;
  for (const auto& [file, contents] : all) {
    if (file.parent_path() == FilePaths::BasePathForActiveStates()) locations[file] = contents;
  }
  return locations;
}

/// Starts anew on `disk`, and tells whether it finds the old files or the new ones: each file whole, and the
/// locations all of one save. Nothing may have been set aside, and the loft must open without an error.
testing::AssertionResult StartsWithOldOrNew(TestWorld& world, std::shared_ptr<FakeDisk> disk,
                                            const std::map<std::filesystem::path, std::string>& before,
                                            const std::map<std::filesystem::path, std::string>& after) {
  world.Restart(disk);
  std::map<std::filesystem::path, std::string> found = Contents(*disk);
  for (const auto& [file, contents] : found) {
    if (IsAtOrBelow(file, Files::DataFolder() / "damaged"))
      return testing::AssertionFailure() << file << " was set aside";
    auto old = before.find(file), now = after.find(file);
    if ((old == before.end() || old->second != contents) && (now == after.end() || now->second != contents))
      return testing::AssertionFailure() << file << " holds neither its old contents nor its new ones";
  }
  if (Locations(found) != Locations(before) && Locations(found) != Locations(after))
    return testing::AssertionFailure() << "the locations are of two saves";

  LogCapture log;
  TestWorld::Enter("Loft");
  if (!log.errors.empty()) return testing::AssertionFailure() << log.errors.front();
  return testing::AssertionSuccess();
}

struct Sweep {
  Sweep() {
    AddLoft(world);
    attic = world.AddLocation("Attic", Data::Array{});
    TestWorld::Enter("Loft");
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    saved = world.Disk->Copy();
    before = Contents(*saved);

    std::shared_ptr<FakeDisk> clean = Play();
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    world.Restart(clean);
    after = Contents(*clean);
  }

  /// Starts on the saved disk and plays: the apple moves and the pear is thrown away, which changes the loft's file
  /// and the cache's. Returns the disk.
  std::shared_ptr<FakeDisk> Play() {
    std::shared_ptr<FakeDisk> disk = saved->Copy();
    world.Restart(disk);
    TestWorld::Enter("Loft");
    FindItem(kApple)->transform()->SetPosition({5, -1, 0});
    VimoDestroyer::Destroy(FindItem(kPear)->node());
    Frame::Step(1);
    return disk;
  }

  /// Plays, and fails the save at each of its operations in turn, once; after each failure, `then` goes on on that
  /// disk. It ends where the save no longer reaches the failing operation.
  void AfterEachFailedSave(const std::function<void(FakeDisk&)>& then) {
    for (int operation = 0;; ++operation) {
      SCOPED_TRACE(testing::Message() << "operation " << operation << " fails");
      std::shared_ptr<FakeDisk> disk = Play();
      disk->FailAfter(operation, FakeDisk::Failure::Once);
      try {
        LogCapture log;
        VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
      } catch (const FileError&) {
      }
      if (!disk->HasFailed()) return;
      then(*disk);
    }
  }

  /// Plays, and fails `save` at each of its operations in turn with each of `failures`, then kills the program or
  /// cuts the power right there: the old files or the new ones are found. It ends where the save no longer reaches
  /// the failing operation, and gives the number of operations swept.
  int KillAtEachFailure(std::initializer_list<FakeDisk::Failure> failures,
                        const std::function<void(FakeDisk&, FakeDisk::Failure)>& save) {
    int operation = 0;
    for (bool reachedTheEnd = false; !reachedTheEnd; ++operation) {
      for (FakeDisk::Failure failure : failures) {
        for (bool powerCut : {false, true}) {
          SCOPED_TRACE(testing::Message() << "operation " << operation
                                          << (failure == FakeDisk::Failure::Once ? " fails once" : " fails for good")
                                          << (powerCut ? ", then the power goes" : ", then the program is killed"));
          std::shared_ptr<FakeDisk> disk = Play();
          disk->FailAfter(operation, failure);
          save(*disk, failure);
          reachedTheEnd = !disk->HasFailed();
          powerCut ? disk->CutPower() : disk->Mend();
          const testing::AssertionResult found = StartsWithOldOrNew(world, disk, before, after);
          EXPECT_TRUE(found);
          if (!found) return operation;
        }
      }
    }
    return operation;
  }

  TestWorld world;
  Shared<PlaysetScene> attic;
  std::shared_ptr<FakeDisk> saved;
  std::map<std::filesystem::path, std::string> before, after;
};

}  // namespace

TEST(FailingDisk, TheSweepChangesTheLoftAndTheCacheTogether) {
  Sweep sweep;
  auto changed = [&](const std::string& title) {
    std::filesystem::path file = FilePaths::ActiveStatePathForScene(title);
    return sweep.before[file] != sweep.after[file];
  };
  EXPECT_TRUE(changed("Loft"));
  EXPECT_TRUE(changed(PlaysetPlugin::CACHE_SCENE));
}

// Every operation of a save fails in turn, once or for good, and the program is killed or the power cut right there.
TEST(FailingDisk, ASaveThatFailsAnywhereLeavesTheOldFilesOrTheNewOnes) {
  Sweep sweep;
  const int operations = sweep.KillAtEachFailure(
      {FakeDisk::Failure::Once, FakeDisk::Failure::ForGood}, [](FakeDisk& disk, FakeDisk::Failure failure) {
        bool threw = false;
        try {
          LogCapture log;
          VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
        } catch (const FileError&) {
          threw = true;
        }
        // A single failure can be overcome by trying again; a lasting one must be reported.
        EXPECT_TRUE(failure == FakeDisk::Failure::Once ? !threw || disk.HasFailed() : threw == disk.HasFailed());
      });
  EXPECT_GT(operations, 20);
}

// A save made while the loft is played writes nothing of the locations in its own frame, and the same files as any
// save in the frames after it. Every operation of it fails in turn, for good, and the program is killed or the power
// cut right there: the old files are found, or the new ones.
TEST(FailingDisk, ASaveInPlayThatFailsAnywhereLeavesTheOldFilesOrTheNewOnes) {
  Sweep sweep;
  {
    std::shared_ptr<FakeDisk> disk = sweep.Play();
    VimoSerialization::Instance()->SaveVudizInPlay();
    EXPECT_EQ(Locations(Contents(*disk)), Locations(sweep.before)) << "written in the frame that saved";
    Frame::Step(3);
    VimoSerialization::FinishSaveInPlay();
    EXPECT_EQ(Contents(*disk), sweep.after);
  }
  const int operations = sweep.KillAtEachFailure({FakeDisk::Failure::ForGood}, [](FakeDisk& disk, FakeDisk::Failure) {
    LogCapture log;
    VimoSerialization::Instance()->SaveVudizInPlay();
    Frame::Step(3);
    VimoSerialization::FinishSaveInPlay();
    EXPECT_EQ(log.errors.empty(), !disk.HasFailed()) << "a failure is told of, once";
  });
  EXPECT_GT(operations, 20);
}

// A save in play's files are written, synced and committed beside the frames, on a thread of their own, where the
// disk takes writes from several. Killed, or cut off, before any of that thread's operations, the game finds the old
// files or the new ones; and the frames go on meanwhile, or the held disk would hold them too.
TEST(FailingDisk, ASaveInPlayKilledWhileItsFilesAreSyncedBesideTheFramesLeavesTheOldFilesOrTheNewOnes) {
  Sweep sweep;
  auto play = [&] {
    std::shared_ptr<FakeDisk> disk = sweep.Play();
    disk->TakeWritesFromSeveralThreads();
    return disk;
  };
  int operations = 0;
  {
    std::shared_ptr<FakeDisk> disk = play();
    VimoSerialization::Instance()->SaveVudizInPlay();
    Frame::Step(3);
    VimoSerialization::FinishSaveInPlay();
    EXPECT_EQ(Contents(*disk), sweep.after);
    operations = disk->OperationsOfOtherThreads();
  }
  // The metadata and the avatars, each written, synced and renamed, and the commit.
  EXPECT_GT(operations, 20) << "the files were written on the game's thread";
  for (int operation = 0; operation < operations; ++operation) {
    SCOPED_TRACE(testing::Message() << "killed before the writer's operation " << operation);
    std::shared_ptr<FakeDisk> disk = play();
    disk->HoldOtherThreadsAt(operation);
    VimoSerialization::Instance()->SaveVudizInPlay();
    Frame::Step(3);
    disk->WaitUntilHeld();
    const std::shared_ptr<FakeDisk> killed = disk->Copy(), cut = disk->CopyAfterPowerCut();
    Frame::Step(3);
    disk->Release();
    VimoSerialization::FinishSaveInPlay();
    EXPECT_EQ(Contents(*disk), sweep.after);
    ASSERT_TRUE(StartsWithOldOrNew(sweep.world, killed, sweep.before, sweep.after));
    ASSERT_TRUE(StartsWithOldOrNew(sweep.world, cut, sweep.before, sweep.after)) << "after a power cut";
  }
}

// A save in play that is due while the one before is still being synced follows it once it is done: it is neither
// lost nor overtaken, and no frame waits for the disk meanwhile.
TEST(FailingDisk, ASaveInPlayDueWhileTheOneBeforeIsSyncedFollowsIt) {
  Sweep sweep;
  std::shared_ptr<FakeDisk> disk = sweep.Play();
  disk->TakeWritesFromSeveralThreads();
  disk->HoldOtherThreadsAt(0);
  VimoSerialization::Instance()->SaveVudizInPlay();
  Frame::Step(3);
  disk->WaitUntilHeld();
  FindItem(kApple)->transform()->SetPosition({7, -1, 0});
  VimoSerialization::Instance()->SaveVudizInPlay();
  Frame::Step(3);
  disk->Release();
  SaveWriter::Wait();
  Frame::Step(1);
  VimoSerialization::FinishSaveInPlay();
  sweep.world.Restart(disk);
  TestWorld::Enter("Loft");
  ASSERT_TRUE(FindItem(kApple));
  EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 7);
}

// The location is left, or the app paused, while a save in play is still being written, or synced beside the frames:
// its files land first, and the later save's over them.
TEST(FailingDisk, ASaveWhileASaveInPlayIsWrittenLandsAfterIt) {
  for (bool beside : {false, true}) {
    SCOPED_TRACE(beside ? "synced beside the frames" : "synced in a frame");
    Sweep sweep;
    std::shared_ptr<FakeDisk> disk = sweep.Play();
    if (beside) disk->TakeWritesFromSeveralThreads();
    VimoSerialization::Instance()->SaveVudizInPlay();
    Frame::Step(1);
    FindItem(kApple)->transform()->SetPosition({7, -1, 0});
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    sweep.world.Restart(disk);
    TestWorld::Enter("Loft");
    ASSERT_TRUE(FindItem(kApple));
    EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 7);
  }
}

// A thing saved on its own while a save in play is being written, as a character going back to the pool is, saves
// into the records that the save is writing: the save's files must still show the one moment that it was made in.
TEST(FailingDisk, AThingSavedWhileASaveInPlayIsWrittenLeavesThatSaveItsMoment) {
  Sweep sweep;
  std::shared_ptr<FakeDisk> disk = sweep.Play();
  VimoSerialization::Instance()->SaveVudizInPlay();
  Frame::Step(1);
  FindItem(kApple)->transform()->SetPosition({7, -1, 0});
  VimoSerialization::Instance()->SaveCC(FindItem(kApple));
  VimoSerialization::FinishSaveInPlay();
  EXPECT_EQ(Contents(*disk), sweep.after);
}

// After a failure the game plays on, and the next save must hold what the child did since, and nothing stale.
TEST(FailingDisk, TheSaveAfterAFailedOneHoldsTheLatestState) {
  Sweep sweep;
  sweep.AfterEachFailedSave([&](FakeDisk& disk) {
    FindItem(kApple)->transform()->SetPosition({7, -1, 0});
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
    sweep.world.Restart();
    TestWorld::Enter("Loft");
    ASSERT_TRUE(FindItem(kApple));
    EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 7);
    ASSERT_TRUE(FindItem(kPear)) << "what is thrown away comes back to where it is shipped";
    EXPECT_EQ(FindItem(kPear)->transform()->Position().x, -3);
    EXPECT_EQ(std::ranges::count_if(disk.AllFiles(), [](const auto& file) { return file.extension() == ".tmp"; }), 0);
  });
}

// A later write of other scenes, here the one that a reset makes, must not commit what a failed save left half-written.
TEST(FailingDisk, AFailedSaveLeavesNothingForALaterWriteToCommit) {
  Sweep sweep;
  sweep.AfterEachFailedSave([&](FakeDisk& disk) {
    VimoSerialization::QueueReset(sweep.attic);
    VimoSerialization::Instance()->FlushResetTasks();
    sweep.world.Restart();
    std::filesystem::path loft = FilePaths::ActiveStatePathForScene("Loft");
    std::string found = Contents(disk)[loft];
    EXPECT_TRUE(found == sweep.before[loft] || found == sweep.after[loft]);
    LogCapture log;
    TestWorld::Enter("Loft");
    EXPECT_EQ(log.errors, std::vector<std::string>());
  });
}

// A reset takes the location's file away in the commit that sends home what was brought into it: killed or cut off at
// any step, the next launch finds the reset done whole or not begun.
TEST(FailingDisk, AResetCutAnywhereIsDoneWholeOrNotAtAll) {
  TestWorld world;
  Shared<PlaysetScene> loft = AddLoft(world);
  Shared<PlaysetScene> attic = world.CarryOffIntoNewLocation(kApple, "Loft", "Attic");
  ASSERT_TRUE(attic);
  const std::shared_ptr<FakeDisk> saved = world.Disk->Copy();
  auto reset = [&](std::shared_ptr<FakeDisk> disk) {
    world.Restart(std::move(disk));
    VimoSerialization::QueueReset(PlaysetPlugin::GetPlaysetScene("Attic"));
    VimoSerialization::Instance()->FlushResetTasks();
  };
  const std::shared_ptr<FakeDisk> clean = saved->Copy();
  reset(clean);
  const auto before = Contents(*saved), after = Contents(*clean);
  const std::filesystem::path atticFile = FilePaths::ActiveStatePathForScene("Attic");
  ASSERT_TRUE(before.contains(atticFile));
  ASSERT_FALSE(after.contains(atticFile));
  ASSERT_NE(Locations(before), Locations(after));

  int operation = 0;
  for (bool reachedTheEnd = false; !reachedTheEnd; ++operation) {
    for (bool powerCut : {false, true}) {
      SCOPED_TRACE(testing::Message() << "operation " << operation << (powerCut ? ", power cut" : ", killed"));
      std::shared_ptr<FakeDisk> disk = saved->Copy();
      try {
        LogCapture log;
        world.Restart(disk);
        VimoSerialization::QueueReset(PlaysetPlugin::GetPlaysetScene("Attic"));
        disk->FailAfter(operation, FakeDisk::Failure::ForGood);
        VimoSerialization::Instance()->FlushResetTasks();
      } catch (const FileError&) {
      }
      reachedTheEnd = !disk->HasFailed();
      powerCut ? disk->CutPower() : disk->Mend();
      ASSERT_TRUE(StartsWithOldOrNew(world, disk, before, after));
      // A launch knows nothing of a reset that was not begun: the apple is still in the attic.
      const bool reset = !Contents(*disk).contains(atticFile);
      if (!reset) TestWorld::Enter("Attic");
      EXPECT_EQ(CountItems(kApple), 1) << (reset ? "at home in the loft" : "in the attic");
    }
  }
  EXPECT_GT(operation, 5);
}

/// As the ways out of a location save: a disk that fails has been told of, and the child goes all the same.
void SaveToLeave() {
  try {
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  } catch (const FileError&) {
  }
}

/// The apple is moved in the loft, and the disk is full when the child goes to the attic.
void LeaveTheLoftOnAFullDisk(TestWorld& world) {
  TestWorld::Enter("Loft");
  FindItem(kApple)->transform()->SetPosition({5, -1, 0});
  world.Disk->SetFull(true);
  SaveToLeave();
  TestWorld::Enter("Attic");
}

bool HasTemporaryFiles(const FakeDisk& disk) {
  return std::ranges::any_of(disk.AllFiles(), [](const auto& file) { return file.extension() == ".tmp"; });
}

// A disk that stays full lets the child go on playing and leave; it is told of once, and the next save that finds room
// writes what the child did meanwhile, the location that was left too.
TEST(FailingDisk, AFullDiskCostsNothingOnceItHasRoomAgain) {
  TestWorld world;
  AddLoft(world);
  world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  const std::filesystem::path loft = FilePaths::ActiveStatePathForScene("Loft");
  const std::string lastGood = Contents(*world.Disk)[loft];

  {
    LogCapture log;
    LeaveTheLoftOnAFullDisk(world);
    EXPECT_THROW(VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true), FileError);
    EXPECT_THROW(VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true), FileError);
    EXPECT_EQ(log.errors.size(), 1u) << "a disk that stays full is told of once";
  }
  EXPECT_EQ(Contents(*world.Disk)[loft], lastGood);
  EXPECT_FALSE(HasTemporaryFiles(*world.Disk)) << "what could not be saved must not take the room";

  world.Disk->SetFull(false);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  world.Restart();
  TestWorld::Enter("Loft");
  ASSERT_TRUE(FindItem(kApple));
  EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 5);
}

// A save in play that finds the disk full on the writer's thread is told of once, leaves the last good save and no
// temporary file, and the next save in play that finds room writes what the child did meanwhile.
TEST(FailingDisk, AFullDiskUnderASaveInPlayBesideTheFramesCostsNothingOnceItHasRoomAgain) {
  TestWorld world;
  AddLoft(world);
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  const std::filesystem::path loft = FilePaths::ActiveStatePathForScene("Loft");
  const std::string lastGood = Contents(*world.Disk)[loft];
  world.Disk->TakeWritesFromSeveralThreads();
  auto saveInPlay = [] {
    VimoSerialization::Instance()->SaveVudizInPlay();
    Frame::Step(3);
    VimoSerialization::FinishSaveInPlay();
  };

  FindItem(kApple)->transform()->SetPosition({5, -1, 0});
  world.Disk->SetFull(true);
  {
    LogCapture log;
    saveInPlay();
    saveInPlay();
    EXPECT_EQ(log.errors.size(), 1u) << "a disk that stays full is told of once";
  }
  EXPECT_GT(world.Disk->OperationsOfOtherThreads(), 0) << "the files were written on the game's thread";
  EXPECT_EQ(Contents(*world.Disk)[loft], lastGood);
  EXPECT_FALSE(HasTemporaryFiles(*world.Disk)) << "what could not be saved must not take the room";

  world.Disk->SetFull(false);
  saveInPlay();
  world.Restart();
  TestWorld::Enter("Loft");
  ASSERT_TRUE(FindItem(kApple));
  EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 5);
}

// The loft left on a full disk is played again before the disk has room: it is found as it was left, and saved so.
TEST(FailingDisk, ALocationLeftOnAFullDiskIsFoundAsItWasLeft) {
  TestWorld world;
  AddLoft(world);
  world.AddLocation("Attic", Data::Array{});
  {
    LogCapture log;
    LeaveTheLoftOnAFullDisk(world);
    SaveToLeave();
    TestWorld::Enter("Loft");
    ASSERT_TRUE(FindItem(kApple));
    EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 5);
    FindItem(kApple)->transform()->SetPosition({6, -1, 0});
    SaveToLeave();
  }
  world.Disk->SetFull(false);
  TestWorld::Enter("Attic");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  world.Restart();
  TestWorld::Enter("Loft");
  ASSERT_TRUE(FindItem(kApple));
  EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 6);
  EXPECT_EQ(CountItems(kApple), 1);
}

// A save that fails for a fault of the game, not of the disk, must not keep the child in either: the location is left,
// and found whole at the next visit.
TEST(FailingDisk, ARecordThatCannotBeSavedDoesNotKeepTheChildIn) {
  TestWorld world;
  AddLoft(world);
  world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  TestWorld::Enter("Loft");
  FindItem(kApple)->transform()->SetPosition({5, -1, 0});
  // Saved, and with no base object to belong to.
  Ref<ComponentContainer> stray = Node::Create("Stray")->AddComponent<ComponentContainer>();
  stray->DepthSorting.SortingType = DepthSort::SortType::Internal;
  stray->MySaveState.ignoreSerialize = false;
  {
    LogCapture log;
    EXPECT_NO_THROW(VimoSerialization::Instance()->SaveVudizBeforeLeaving());
    EXPECT_TRUE(std::ranges::any_of(log.errors, [](const std::string& error) {
      return error.starts_with("The location could not be saved as it stands");
    }));
  }
  EXPECT_FALSE(PlaysetPlugin::GetPlaysetScene("Loft")->ActiveStateDictIsPopulated()) << "the location was left";
  LogCapture log;
  TestWorld::Enter("Attic");
  TestWorld::Enter("Loft");
  EXPECT_EQ(log.errors, std::vector<std::string>());
  EXPECT_EQ(CountItems(kApple), 1);
}

// What a save that the game did not live to finish left behind goes at the next launch, unless its commit counts.
TEST(FailingDisk, TemporaryFilesThatNoSaveCanUseGoAtLaunch) {
  TestWorld world;
  AddLoft(world);
  TestWorld::Enter("Loft");
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  const std::filesystem::path states = FilePaths::BasePathForActiveStates();
  const std::filesystem::path leftovers[] = {states / "Loft.dqxs.tmp", states / "commit.tmp",
                                             FilePaths::GetSaveMetaDataPath().string() + ".tmp",
                                             Files::DataFolder() / "preferences.json.tmp"};
  for (const std::filesystem::path& file : leftovers) Files::Write(file, "half");
  world.Restart();
  for (const std::filesystem::path& file : leftovers) EXPECT_FALSE(world.Disk->Exists(file)) << file;

  // With the marker in place, the temporary file is the save, and is finished instead.
  Files::Write(states / "Loft.dqxs.tmp", Gzip::Compress("{}"));
  Files::Write(states / "commit", "Loft.dqxs\n");
  world.Restart();
  EXPECT_FALSE(world.Disk->Exists(states / "commit"));
  EXPECT_EQ(Contents(*world.Disk)[FilePaths::ActiveStatePathForScene("Loft")], "{}");
}

// A marker found at launch finishes the gift file's rename only when it names the gift file; one of an earlier build
// names scene files alone, and the gift file that a write of its own left half-done stays as it was.
TEST(FailingDisk, AMarkerFinishesTheGiftFileOnlyWhenItNamesIt) {
  const std::filesystem::path states = FilePaths::BasePathForActiveStates(), gifts = FilePaths::GetGiftsSaveFilePath();
  GiftsSaveData claimed;
  claimed.Gifts.Add("Kite_261103", MakeShared<GiftSaveState>(GiftSaveState{.GiftID = "Kite_261103"}));
  for (const auto& [marker, expected] :
       {std::pair{"Loft.dqxs\n", 0}, std::pair{"Loft.dqxs\ngifts/gift_save_data.dat\n", 1}}) {
    SCOPED_TRACE(marker);
    TestWorld world;
    AddLoft(world);
    Files::Write(states / "Loft.dqxs.tmp", Gzip::Compress("{}"));
    Files::Write(gifts.string() + ".tmp", claimed.Save());
    Files::Write(states / "commit", marker);
    world.Restart();
    EXPECT_FALSE(world.Disk->Exists(states / "commit"));
    EXPECT_FALSE(world.Disk->Exists(gifts.string() + ".tmp"));
    EXPECT_EQ(Contents(*world.Disk)[FilePaths::ActiveStatePathForScene("Loft")], "{}");
    GiftSerializationManager::LoadSaveData();
    EXPECT_EQ(GiftSerializationManager::SaveData().Gifts.Count(), expected);
  }
}

// A damaged marker may name what no rename can finish, such as the folder above. Its save files are finished, and it
// goes: left in place, it would fail every later save. On the real disk, which refuses to put a file over a folder.
TEST(FailingDisk, AMarkerThatNamesNoSaveFileStandsInTheWayOfNoSave) {
  TestWorld world;
  Files::Replace(nullptr);
  const std::filesystem::path folder = FilePaths::BasePathForActiveStates();
  Files::Write(folder / "...tmp", "not a save");
  Files::Write(folder / "Loft.dqxs.tmp", "new");
  Files::Write(folder / "commit", "..\nLoft.dqxs\n");
  {
    LogCapture log;
    EXPECT_NO_THROW(VimoSerialization::DeferredWriting().FinishPendingCommit());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "commit"));
  EXPECT_EQ(Files::Read(folder / "Loft.dqxs"), "new");
  std::filesystem::remove_all(folder);
}

// A location's records are read in the frame before it is built. Whether that reading works or the disk fails it,
// the location is built with what its file holds.
TEST(FailingDisk, ALocationIsBuiltWithItsRecordsWhetherReadingThemAheadWorkedOrFailed) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the reading ahead fails" : "the reading ahead works");
    TestWorld world;
    AddLoft(world);
    world.AddLocation("Attic", Data::Array{});
    TestWorld::Enter("Loft");
    FindItem(kApple)->transform()->SetPosition({5, -1, 0});
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    TestWorld::Enter("Attic");
    const Shared<PlaysetScene> loft = PlaysetPlugin::GetPlaysetScene("Loft");
    ASSERT_FALSE(loft->ActiveStateDictIsPopulated());

    if (fails) world.Disk->FailAfter(0, FakeDisk::Failure::Once);
    {
      LogCapture log;
      VimoSerialization::ReadAhead("Loft");
    }
    EXPECT_EQ(world.Disk->HasFailed(), fails);
    EXPECT_EQ(loft->ActiveStateDictIsPopulated(), !fails);
    TestWorld::Enter("Loft");
    ASSERT_TRUE(FindItem(kApple));
    EXPECT_EQ(FindItem(kApple)->transform()->Position().x, 5);
    EXPECT_EQ(CountItems(kApple), 1);
  }
}

// A marker can have only a scene's file go, by its name in the active-state folder; an older one, which names files to
// rename alone, is finished as before.
TEST(FailingDisk, AMarkerRemovesOnlyTheSceneFilesThatItNames) {
  struct Case {
    const char* line;
    bool removes;
  };
  for (const Case& c : {Case{"remove Attic.dqxs", true}, Case{"remove Attic.dat", true},
                        Case{"remove ../preferences.json", false}, Case{"remove ../gifts/gift_save_data.dat", false},
                        Case{"remove Attic.json", false}, Case{"remove ..", false}, Case{"remove ", false}}) {
    SCOPED_TRACE(c.line);
    DeferredWritingContext::Marker read = DeferredWritingContext::ReadMarker(std::string(c.line) + "\nLoft.dqxs\n");
    EXPECT_EQ(read.files, List<std::string>{"Loft.dqxs"});
    EXPECT_EQ(read.removals.Count(), c.removes ? 1 : 0);
    EXPECT_EQ(read.unusable, c.removes ? 0 : 1);
  }

  TestWorld world;
  AddLoft(world);
  world.AddLocation("Attic", Data::Array{});
  const std::filesystem::path states = FilePaths::BasePathForActiveStates();
  for (const char* file : {"Attic.dqxs", "Attic.dat", "Kept.dqxs"}) Files::Write(states / file, Gzip::Compress("{}"));
  const std::filesystem::path other = Files::DataFolder() / "keep.txt";
  Files::Write(other, "kept");
  Files::Write(states / "Loft.dqxs.tmp", Gzip::Compress("{}"));
  Files::Write(states / "commit", "Loft.dqxs\nremove Attic.dqxs\nremove Attic.dat\nremove ../keep.txt\n");
  {
    LogCapture log;
    world.Restart();
  }
  EXPECT_FALSE(world.Disk->Exists(states / "commit"));
  EXPECT_FALSE(world.Disk->Exists(states / "Attic.dqxs"));
  EXPECT_FALSE(world.Disk->Exists(states / "Attic.dat"));
  EXPECT_TRUE(world.Disk->Exists(states / "Kept.dqxs"));
  EXPECT_TRUE(world.Disk->Exists(other));
  EXPECT_EQ(Contents(*world.Disk)[FilePaths::ActiveStatePathForScene("Loft")], "{}");
}

namespace {

using GiftState = GiftSaveState::GiftState;

constexpr const char* kKite = "Kite_261103";
constexpr const char* kDrum = "Drum_261001";

/// The loft, and a library of two gifts whose items can be put out in it, the drum opened and put away, the kite
/// still to be claimed.
struct Gifts {
  Gifts() {
    AddLoft(world);
    AddPaperGifts(world, {kKite, kDrum});
    KeloServerAPI::Init(std::make_shared<WexoTokenProvider>());  // Offline: the claim is told to no one.
    GiftServiceManager::unlockableGifts.Clear();
    GiftSerializationManager::LoadSaveData();
    GiftSerializationManager::SaveGift(kDrum, GiftState::Opened, {2026, 10, 1}, true);
    TestWorld::Enter("Loft");
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  }

  /// Starts on `disk` as the next launch does, in the loft.
  void Start(std::shared_ptr<FakeDisk> disk) {
    world.Restart(std::move(disk));
    GiftSerializationManager::LoadSaveData();
    TestWorld::Enter("Loft");
  }

  /// What the post office does with a gift to put out: its item comes into the loft.
  static void PutOut(const std::string& id) {
    const Gift& gift = *GiftSerializationManager::GetGiftFromID(id);
    const Ref<Node> made = VimoExtensions::SpawnUniqueAt(gift.Template.GetTemplate(), {1, -1, 0}, {1, 0, 0, 0},
                                                         gift.Template.KeloTemplateGUID);
    made->GetComponent<Item>()->LoadedThis = ComponentContainer::LoadType::LOADED;
    GiftSerializationManager::MarkGiftAsActive(id);
  }

  static void Claim() {
    GiftServiceManager::unlockableGifts = {{.giftId = kKite, .startDate = std::chrono::sys_days{}}};
    if (GiftSerializationManager::ReceiveNextGift()) PutOut(kKite);
  }

  static int ItemsOf(const std::string& id) {
    return static_cast<int>(std::ranges::count_if(
        Scenes::FindAll<GiftBehaviour>(Search::IncludeInactive),
        [&](Ref<GiftBehaviour> gift) { return gift->GiftID == id && gift->GetComponent<Item>(); }));
  }

  /// Run on the disk that a launch finds: a gift is not held, or its item is in the loft once, or it is to be put
  /// out, and then its item is nowhere.
  static testing::AssertionResult HeldOnceOrNotAtAll(const std::string& id) {
    const Shared<GiftSaveState> stored = GiftSerializationManager::SaveData().Gifts.GetOr(id);
    const int items = ItemsOf(id);
    const int expected = stored && !stored->IsReset ? 1 : 0;
    if (items == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << id
                                       << (stored ? stored->IsReset ? " is to be put out" : " is in place"
                                                  : " is not held")
                                       << ", and the loft holds " << items << " of its items";
  }

  /// Plays on a copy of `from`, and kills the program or cuts the power at each disk operation of `play` and the save
  /// after it in turn. Each time, the next launch must find each gift held once or not at all. Returns how many
  /// launches found the kite's item in the loft, and how many did not.
  std::pair<int, int> CutAnywhere(const std::shared_ptr<FakeDisk>& from, const std::function<void()>& play) {
    std::pair<int, int> kiteInPlace;
    int operation = 0;
    for (bool reachedTheEnd = false; !reachedTheEnd; ++operation) {
      for (bool powerCut : {false, true}) {
        SCOPED_TRACE(testing::Message() << "operation " << operation << (powerCut ? ", power cut" : ", killed"));
        Start(from->Copy());
        world.Disk->FailAfter(operation, FakeDisk::Failure::ForGood);
        try {
          LogCapture log;
          play();
          VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
        } catch (const FileError&) {
        }
        reachedTheEnd = !world.Disk->HasFailed();
        powerCut ? world.Disk->CutPower() : world.Disk->Mend();

        Start(nullptr);
        EXPECT_TRUE(HeldOnceOrNotAtAll(kKite));
        EXPECT_TRUE(HeldOnceOrNotAtAll(kDrum));
        ++(ItemsOf(kKite) > 0 ? kiteInPlace.first : kiteInPlace.second);
      }
    }
    EXPECT_GT(operation, 10);
    return kiteInPlace;
  }

  TestWorld world;
};

}  // namespace

// The kite is claimed and comes into the loft while the drum, put away before, is put out again: a claim writes the
// gift file at once, and the save writes it again with the loft's file.
TEST(FailingDisk, AKillAnywhereInAClaimAndItsSaveLosesNoGiftAndDoublesNone) {
  Gifts gifts;
  const std::shared_ptr<FakeDisk> start = gifts.world.Disk->Copy();
  const auto [inPlace, notInPlace] = gifts.CutAnywhere(start, [] {
    Gifts::PutOut(kDrum);
    Gifts::Claim();
  });
  EXPECT_GT(inPlace, 0);
  EXPECT_GT(notInPlace, 0);
}

// The kite, claimed, opened and in the loft, is thrown away: it is to be put out again, and only once it is gone.
TEST(FailingDisk, AKillAnywhereInSavingAThrownAwayGiftLosesItNorDoublesIt) {
  Gifts gifts;
  Gifts::PutOut(kDrum);
  GiftSerializationManager::SaveGift(kKite, GiftState::Opened, {2026, 11, 3}, true);
  Gifts::PutOut(kKite);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  const std::shared_ptr<FakeDisk> placed = gifts.world.Disk->Copy();
  gifts.Start(placed->Copy());
  ASSERT_EQ(Gifts::ItemsOf(kKite), 1);

  const auto [inPlace, thrownAway] = gifts.CutAnywhere(placed, [] {
    for (Ref<GiftBehaviour> gift : Scenes::FindAll<GiftBehaviour>(Search::IncludeInactive)) {
      if (gift->GiftID == kKite) VimoDestroyer::Destroy(gift->node());
    }
    Frame::Step(1);
  });
  EXPECT_GT(inPlace, 0);
  EXPECT_GT(thrownAway, 0);
}

// The loft, which holds the kite, is reset while the child is elsewhere, as a house taken away is: the kite is to be
// put out again, and its item is nowhere, or the loft still holds it and it is in place, whenever the game ends.
TEST(FailingDisk, AKillAnywhereInResettingAPlaceThatHoldsAGiftLosesItNorDoublesIt) {
  Gifts gifts;
  gifts.world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  GiftSerializationManager::SaveGift(kKite, GiftState::Opened, {2026, 11, 3}, true);
  Gifts::PutOut(kKite);
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  const std::shared_ptr<FakeDisk> placed = gifts.world.Disk->Copy();

  const auto [inPlace, reset] = gifts.CutAnywhere(placed, [] {
    TestWorld::Enter("Attic");
    VimoSerialization::QueueReset(PlaysetPlugin::GetPlaysetScene("Loft"));
  });
  EXPECT_GT(inPlace, 0);
  EXPECT_GT(reset, 0);
}

// A house taken away from its district with the kite in it, and the game killed at once: at the next launch the
// house is gone, its place is as new and the kite is to be put out again. It is never left in a place that no one can
// enter.
TEST(FailingDisk, AHouseTakenAwayAndAKillLeaveNoGiftInIt) {
  using namespace HomeDesigner::Exterior;
  Gifts gifts;
  gifts.world.AddLocation("Attic", Data::Array{});
  TestWorld::Enter("Loft");
  GiftSerializationManager::SaveGift(kKite, GiftState::Opened, {2026, 11, 3}, false);
  Gifts::PutOut(kKite);
  const Ref<Kelo::Hub::DataAssetHub> hub = Assets::Create<Kelo::Hub::DataAssetHub>();
  const Ref<HomeDesignerBuilding> house = Assets::Create<HomeDesignerBuilding>();
  house->Name = "LoftHouse";
  house->Locations = {"Loft"};
  hub->items.Add(house);
  Assets::Register("Data/Vudiz/HomeDesignerBuildingHub", hub);
  HomeDesignerDistrictModel::InitializeBuildingLookup();
  {
    HomeDesignerDistrictController district("Street");
    ASSERT_TRUE(district.AddBuilding(house, 1));
    SaveToLeave();
    TestWorld::Enter("Attic");
    ASSERT_TRUE(district.RemoveBuilding(1));
  }
  gifts.Start(gifts.world.Disk->Copy());  // Killed: nothing more is saved.
  EXPECT_FALSE(HomeDesignerDistrictController("Street").GetBuilding(1));
  const Shared<GiftSaveState> kite = GiftSerializationManager::SaveData().Gifts.GetOr(kKite);
  ASSERT_TRUE(kite);
  EXPECT_TRUE(kite->IsReset) << "the kite is to be put out again";
  EXPECT_EQ(Gifts::ItemsOf(kKite), 0) << "the loft is as new";
}

// A disk that fails to read the gift file costs nothing: the file stays as it is, nothing is set aside, and the gifts
// are read at the next try. Only a file that is read and makes no sense is set aside.
TEST(FailingDisk, AGiftFileThatTheDiskFailsToReadIsKeptAndReadLater) {
  Gifts gifts;
  const std::filesystem::path file = FilePaths::GetGiftsSaveFilePath();
  const std::string stored = Contents(*gifts.world.Disk)[file];
  for (int operation = 0;; ++operation) {
    SCOPED_TRACE(testing::Message() << "operation " << operation << " fails");
    gifts.world.Restart(gifts.world.Disk->Copy());
    gifts.world.Disk->FailAfter(operation, FakeDisk::Failure::Once);
    try {
      LogCapture log;
      GiftSerializationManager::LoadSaveData();
    } catch (const FileError&) {
    }
    const bool failed = gifts.world.Disk->HasFailed();
    gifts.world.Disk->Mend();
    EXPECT_EQ(Contents(*gifts.world.Disk)[file], stored);
    EXPECT_FALSE(std::ranges::any_of(gifts.world.Disk->AllFiles(), [](const std::filesystem::path& found) {
      return IsAtOrBelow(found, Files::DataFolder() / "damaged");
    }));
    GiftSerializationManager::LoadSaveData();
    EXPECT_TRUE(GiftSerializationManager::SaveData().Gifts.Contains(kDrum));
    if (!failed) break;
  }
}

}  // namespace failing_disk
