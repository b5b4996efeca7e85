#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SharedLibrary.h"
#include "tests/support/FakeDisk.h"
#include "tests/support/Support.h"

namespace {

TEST(Files, TheDiskKeepsListsAndReportsFailures) {
  const auto folder = Files::DataFolder() / "a/b";
  Files::WriteAtomically(folder / "two", "a long first version");
  Files::WriteAtomically(folder / "two", "short");
  Files::Write(folder / "one", {"\0x", 2});
  EXPECT_EQ(Files::Read(folder / "two"), "short");
  EXPECT_EQ(Files::Read(folder / "one").size(), 2u);
  EXPECT_THAT(Files::Disk().List(folder), testing::ElementsAre(folder / "one", folder / "two"));
  EXPECT_THROW(Files::Write(folder / "one/below-a-file", ""), FileError);
  // A rename that fails leaves the file that it would have replaced as it was; one that works replaces it whole.
  EXPECT_THROW(Files::Disk().Rename(folder / "missing", folder / "two"), FileError);
  EXPECT_EQ(Files::Read(folder / "two"), "short");
  Files::Disk().Rename(folder / "one", folder / "two");
  EXPECT_EQ(Files::Read(folder / "two").size(), 2u);
  Files::Write(folder / "one", {"\0x", 2});

  Files::Disk().Remove(Files::DataFolder() / "a");
  EXPECT_THAT(Files::Disk().List(folder), testing::IsEmpty());
  EXPECT_THROW(Files::Read(folder / "two"), FileError);
}

/// A file that only syncs, or fails to, and tells when it is done.
class SyncingFile final : public FileStream {
 public:
  enum class Ending { Synced, DiskFails, GameFails };
  explicit SyncingFile(bool fails = false) : ending_(fails ? Ending::DiskFails : Ending::Synced) {}
  explicit SyncingFile(Ending ending) : ending_(ending) {}
  size_t ReadAt(uint64_t, std::span<char>) override { return 0; }
  void WriteAt(uint64_t, std::string_view) override {}
  uint64_t Length() override { return 0; }
  void SetLength(uint64_t) override {}
  void Sync() override {
    const int now = ++inFlight;
    for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
    }
    // Waits until as many syncs as are expected together have begun, so that they overlap however busy the machine
    // is; one taken in turn by the caller gives up after a while, and is counted as alone.
    ++begun;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (begun < together && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    synced = true;
    --inFlight;
    if (ending_ == Ending::DiskFails) throw FileError("Cannot sync: the disk is gone");
    if (ending_ == Ending::GameFails) throw std::logic_error("A fault of the game's own");
  }
  std::atomic<bool> synced = false;
  static inline std::atomic<int> inFlight = 0, mostAtOnce = 0, begun = 0, together = 0;

 private:
  Ending ending_;
};

// The files and folders of a commit are synced together, but the commit may only begin once every one of them is:
// a failure of one is told once all have been tried, and not before.
TEST(Files, FilesSyncedTogetherAreAllSyncedBeforeAFailureIsTold) {
  DiskFileSystem disk;
  FakeDisk fake;
  const std::filesystem::path folder = Files::DataFolder() / "synced", missing = Files::DataFolder() / "missing";
  disk.CreateFolder(folder);
  fake.CreateFolder(folder);
  for (FileSystem* system : std::initializer_list<FileSystem*>{&disk, &fake}) {
    SyncingFile first, failing(/*fails=*/true), last;
    std::vector<FileStream*> files{&first, &failing, &last};
    EXPECT_THROW(system->SyncTogether(files, std::vector{folder}), FileError);
    EXPECT_TRUE(first.synced && failing.synced && last.synced);

    // A folder that cannot be synced fails the commit too, and only once every file is synced.
    SyncingFile before, after;
    EXPECT_THROW(system->SyncTogether(std::vector<FileStream*>{&before, &after}, std::vector{folder, missing}),
                 FileError);
    EXPECT_TRUE(before.synced && after.synced);

    // The threads that sync are kept for the next time, and wait for as many at once as are asked.
    for (int time = 0; time < 2; ++time) {
      SyncingFile::mostAtOnce = 0;
      SyncingFile::begun = 0;
      SyncingFile::together = system == &disk ? 3 : 1;
      SyncingFile one, two, three;
      system->SyncTogether(std::vector<FileStream*>{&one, &two, &three}, std::vector{folder});
      EXPECT_TRUE(one.synced && two.synced && three.synced);
      // The real disk waits for them at once; the one in memory, which counts its operations, takes them in turn.
      EXPECT_EQ(SyncingFile::mostAtOnce, system == &disk ? 3 : 1);
    }
  }
}

// On the real disk, a sync that fails with something other than the disk's error ends neither the program nor the
// threads that sync: it reaches the caller once every other sync is done, and the next commit is synced as ever.
TEST(Files, AFaultInASyncOnTheDiskReachesTheCallerOnceAllAreDone) {
  DiskFileSystem disk;
  using enum SyncingFile::Ending;
  SyncingFile faulty(GameFails), alsoFaulty(GameFails), failing(DiskFails), fine(Synced);
  EXPECT_THROW(disk.SyncTogether(std::vector<FileStream*>{&faulty, &alsoFaulty, &failing, &fine}, {}),
               std::logic_error);
  EXPECT_TRUE(faulty.synced && alsoFaulty.synced && failing.synced && fine.synced);

  SyncingFile one, two;
  disk.SyncTogether(std::vector<FileStream*>{&one, &two}, {});
  EXPECT_TRUE(one.synced && two.synced);
}

// The threads that sync and close for the disk are not in a process that `fork` starts: it makes its own, and what it
// writes is whole on the disk by the time it ends, as it is in the process that started it.
TEST(Files, AForkedProcessWritesAndSyncsAsItsParentDoes) {
  const std::filesystem::path folder = Files::DataFolder() / "forked";
  const auto save = [&](const std::string& name) {
    for (const char* version : {"first", "second"}) Files::WriteAtomically(folder / name, version);
    const auto one = Files::Disk().Open(folder / name, OpenMode::Read);
    const auto other = Files::Disk().Open(folder / name, OpenMode::Read);
    const std::array<FileStream*, 2> files{one.get(), other.get()};
    Files::Disk().SyncTogether(files, std::array{folder});
  };
  save("parent");
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int status = 0;
    try {
      save("child");
    } catch (...) {
      status = 1;
    }
    _exit(status);
  }
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Files::Read(folder / "child"), "second");
  save("parent");
  EXPECT_EQ(Files::Read(folder / "parent"), "second");
}

TEST(Files, NoPathLeadsOutOfThePackage) {
  const auto folder = MakeTemporaryFolder();
  Files::Write(folder / "package/inside", "in");
  Files::Write(folder / "outside", "out");
  Files::SetPackageFolder(folder / "package");
  EXPECT_EQ(Files::ReadPackage("inside"), "in");
  EXPECT_EQ(Files::OpenPackage("inside")->ReadToEnd(), "in");
  for (const std::string& path :
       {std::string("../outside"), std::string("x/../../outside"), (folder / "outside").string()}) {
    EXPECT_FALSE(Files::ReadPackage(path)) << path;
    EXPECT_FALSE(Files::OpenPackage(path)) << path;
  }
  EXPECT_FALSE(Files::OpenPackage("missing"));
}

TEST(SharedLibrary, WhatIsMissingIsNamedWithWhatToDo) {
  using testing::HasSubstr, testing::ThrowsMessage;
  EXPECT_THAT([] { SharedLibrary("libabsent.so.1"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("libabsent.so.1 is not installed")));
  const SharedLibrary maths("libm.so.6");
  EXPECT_NE(maths.Find("cos"), nullptr);
  EXPECT_THAT([&] { maths.Find("no_such_function"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("lacks no_such_function. Install a newer version")));
}

TEST(Preferences, KeepTheirTypesAcrossRunsOnceFlushed) {
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("float", 2);
  Preferences::SetString("text", "å\n");
  Preferences::SetInt("gone", 1);
  Preferences::Remove("gone");
  App::SetPaused(true);
  Preferences::SetInt("unflushed", 1);
  Preferences::Unload();

  EXPECT_EQ(Preferences::GetInt("int"), -3);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetInt("float", 7), 7);
  EXPECT_EQ(Preferences::GetString("text"), "å\n");
  EXPECT_FALSE(Preferences::Has("gone") || Preferences::Has("unflushed"));
}

TEST(Preferences, APowerCutAtAnyPointLeavesTheOldOrTheNew) {
  LogCapture log;
  for (int skipped = 0;; ++skipped) {
    const auto disk = std::make_shared<FakeDisk>();
    Files::Replace(disk);
    Files::SetDataFolder("/data");
    Preferences::SetInt("version", 1);
    ASSERT_TRUE(Preferences::Flush());

    Preferences::SetInt("version", 2);
    disk->FailAfter(skipped, FakeDisk::Failure::ForGood);
    const bool saved = Preferences::Flush();
    EXPECT_NE(saved, disk->HasFailed());
    disk->CutPower();
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("version"), saved ? 2 : 1) << skipped;
    if (saved) break;
  }
}

// What is taken to be written on another thread is the store of that moment: once a later store is written, by a
// flush or by another such write, the earlier one never lands over it, and one whose write failed is flushed again.
TEST(Preferences, AStoreTakenToBeWrittenElsewhereNeverLandsOverALaterOne) {
  const auto disk = std::make_shared<FakeDisk>();
  Files::Replace(disk);
  Files::SetDataFolder("/data");
  Files::Disk().CreateFolder("/data");
  auto stored = [] { return Files::Read(Files::DataFolder() / "preferences.json"); };
  Preferences::SetInt("version", 1);
  const std::optional<Preferences::Unflushed> first = Preferences::TakeUnflushed();
  ASSERT_TRUE(first);
  EXPECT_FALSE(Preferences::TakeUnflushed()) << "nothing changed since";
  Preferences::SetInt("version", 2);
  ASSERT_TRUE(Preferences::Flush());
  Preferences::Write(*first);
  EXPECT_EQ(stored(), R"({"version":2})");

  Preferences::SetInt("version", 3);
  const std::optional<Preferences::Unflushed> third = Preferences::TakeUnflushed();
  ASSERT_TRUE(third);
  disk->FailAfter(0, FakeDisk::Failure::Once);
  EXPECT_THROW(Preferences::Write(*third), FileError);
  Preferences::Unwritten();
  ASSERT_TRUE(Preferences::Flush());
  EXPECT_EQ(stored(), R"({"version":3})");
}

TEST(Preferences, AFileThatCouldNotBeReadIsNotOverwritten) {
  LogCapture log;
  const auto disk = std::make_shared<FakeDisk>();
  Files::Replace(disk);
  Files::Write(Files::DataFolder() / "preferences.json", R"({"old":1})");
  disk->FailAfter(1, FakeDisk::Failure::Once);
  Preferences::SetInt("new", 2);
  ASSERT_TRUE(Preferences::Flush());
  EXPECT_EQ(Files::Read(Files::DataFolder() / "preferences.json"), R"({"new":2,"old":1})");
}

// Setting a damaged file aside is the disk's work too. Failing there, the settings start as new and the game plays on,
// saying so; the damaged file is not written over, and is set aside once the disk works again.
TEST(Preferences, ADiskThatFailsWhileSettingADamagedFileAsideLeavesThemToStartAsNew) {
  for (const auto failure : {FakeDisk::Failure::Once, FakeDisk::Failure::ForGood}) {
    for (int skipped = 0;; ++skipped) {
      LogCapture log;
      const auto disk = std::make_shared<FakeDisk>();
      Files::Replace(disk);
      Files::SetDataFolder("/data");
      Files::Write("/data/preferences.json", R"({"old":1)");
      disk->FailAfter(skipped, failure);
      ASSERT_NO_THROW(EXPECT_FALSE(Preferences::Has("old")));
      if (!disk->HasFailed()) break;  // Set aside before the failure came.
      EXPECT_TRUE(log.Contains("The preferences were not read")) << skipped;

      Preferences::SetInt("new", 2);
      bool saved = false;
      ASSERT_NO_THROW(saved = Preferences::Flush());
      EXPECT_EQ(saved, failure == FakeDisk::Failure::Once) << skipped;
      if (!saved) {
        EXPECT_TRUE(log.Contains("The preferences were not saved")) << skipped;
        disk->Mend();
        EXPECT_EQ(Files::Read("/data/preferences.json"), R"({"old":1)") << skipped;
        continue;
      }
      EXPECT_EQ(Files::Read("/data/preferences.json"), R"({"new":2})") << skipped;
      const auto files = disk->AllFiles();
      EXPECT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.filename() == "preferences.json"; }), 2)
          << skipped;
    }
  }
  Files::Replace(nullptr);
}

// A second damage, in the same second too, keeps the first copy.
TEST(Preferences, EachDamagedFileIsSetAsideWithTheTime) {
  for (const char* damaged : {R"({"old":1)", R"({"older":)"}) {
    LogCapture log;
    Files::Write(Files::DataFolder() / "preferences.json", damaged);
    Files::SetDataFolder(Files::DataFolder());
    EXPECT_FALSE(Preferences::Has("old"));
    EXPECT_TRUE(log.Contains("damaged"));
  }
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder() / "damaged")) {
    if (entry.path().filename() == "preferences.json") copies.push_back(Files::Read(entry.path()));
  }
  std::ranges::sort(copies);
  EXPECT_EQ(copies, (std::vector<std::string>{R"({"old":1)", R"({"older":)"}));
}

}  // namespace
