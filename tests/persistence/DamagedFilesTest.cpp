#include <fstream>
#include <future>
#include <map>
#include <set>

#include "characters/Character.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

// Every kind of file of the world's state is damaged in every way in turn, on a folder that a child played rich, and a
// census after each tells what was lost: only the file that makes no sense, or only the record that points at nothing.
namespace damaged_files {
namespace {

/// The richest folder of the corpus: things made in play in every place, on the sidewalk and in the post office.
const std::filesystem::path kFolder = "tests/persistence/corpus/people";
const std::string kPlaces[] = {"LoftApartment",   "DadiMallGroundLevel", "DadiMallRooftopGarden",
                               "HarvestFestival", "ArtWorkshop",         "VudizStorage",
                               "PostOffice",      "RobotCafe",           "ForestGlade"};
/// An id that no save holds, and no build ships.
const IDcomponent kNothing{"LoftApartment", 99999};
/// A made thing that no save holds yet, added to a file that holds none that hangs on something.
const IDcomponent kAddedOrphan{VimoSerialization::INSTANTIATED, 1000};

bool IsMadeInPlay(const IDcomponent& id) { return id.OriginalScene == VimoSerialization::INSTANTIATED; }

/// What the saves of a data folder hold: the things made in play, the characters, and what each scene's file holds.
struct Census {
  std::set<IDcomponent> madeInPlay, characters;
  std::map<std::string, std::set<IDcomponent>> holds;  ///< By the scene's title.
};

Census TakeCensus(const std::filesystem::path& data) {
  Census census;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    if (entry.path().extension() != VimoSerialization::SAVE_FILE_EXTENSION) continue;
    std::set<IDcomponent>& holds = census.holds[entry.path().stem()];
    for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(entry.path()))) {
      holds.insert(record->ID());
      if (IsMadeInPlay(record->ID())) census.madeInPlay.insert(record->ID());
      if (record.Is<Character::SerializableCharacter>()) census.characters.insert(record->ID());
    }
  }
  return census;
}

/// The ways a file is damaged.
enum class Damage { Cut, BytesFlipped, GzipOfGarbage, KeyMissing, PointsAtNothing };

const char* NameOf(Damage damage) {
  switch (damage) {
    case Damage::Cut: return "cut";
    case Damage::BytesFlipped: return "bytes flipped";
    case Damage::GzipOfGarbage: return "valid gzip of garbage";
    case Damage::KeyMissing: return "a key missing";
    case Damage::PointsAtNothing: return "a record pointing at nothing";
  }
  return "";
}

/// The kinds of file of the world's state.
enum class Kind { Scene, Metadata, Avatars };

struct File {
  Kind kind;
  std::filesystem::path path;  ///< Below the data folder.
  std::string title;           ///< Of a scene's file.
};

std::string Flipped(std::string bytes) {
  for (size_t at = bytes.size() / 2; at < std::min(bytes.size(), bytes.size() / 2 + 8); ++at) bytes[at] ^= 0xff;
  return bytes;
}

/// Every record that points at a part, or a parent, now points at nothing: the first base record with parts, and the
/// first made thing that hangs on something. A file that holds no such thing is given one. Gives their ids, and the
/// part that is no longer pointed at, whose record that part alone may cost.
List<IDcomponent> BreakRecords(List<Shared<SaveRecord>>& records, const std::string& title,
                               const std::filesystem::path& data, List<IDcomponent>& partsLost) {
  List<IDcomponent> broken;
  for (const Shared<SaveRecord>& record : records) {
    auto base = record.As<BaseRecord>();
    if (!base || base->Hierarchy.Empty() || record.Is<Character::SerializableCharacter>()) continue;
    partsLost.Add(base->Hierarchy[0]);
    base->Hierarchy[0] = kNothing;  // In the loft, the armchair's seat.
    broken.Add(record->ID());
    break;
  }
  auto hangs = [](const Shared<SaveRecord>& record) {
    auto base = record.As<BaseRecord>();
    return base && IsMadeInPlay(record->ID()) && base->parentBaseID;
  };
  auto orphan = std::ranges::find_if(records, hangs);
  if (orphan == records.end()) {
    // A thing that hangs on something in the loft, as it would be had it come along in the lift, or been parked.
    List<Shared<SaveRecord>> loft = SceneFile::Decode(Files::Read(data / "active_state/LoftApartment.dqxs"));
    Shared<SaveRecord> added = (*std::ranges::find_if(loft, hangs))->Clone();
    added->serializableSaveState.IDComponent = kAddedOrphan;
    added->serializableSaveState.CurrentScene = title;
    for (const IDcomponent& part : added.As<BaseRecord>()->Hierarchy)
      EXPECT_TRUE(IsMadeInPlay(part)) << fmt::format("{}", part);
    added.As<BaseRecord>()->Hierarchy.Clear();
    records.Add(added);
    orphan = records.end() - 1;
  }
  orphan->template As<BaseRecord>()->parentID = kNothing;
  orphan->template As<BaseRecord>()->parentBaseID = kNothing;
  broken.Add((*orphan)->ID());
  for (const IDcomponent& part : orphan->template As<BaseRecord>()->Hierarchy) {
    if (part != kNothing) broken.Add(part);  // Its parts go where it goes.
  }
  return broken;
}

/// The file's bytes as damaged, with the ids of the records that were made to point at nothing. Empty when the
/// damage does not apply to a file of its kind.
std::optional<std::string> Damaged(const File& file, Damage damage, const std::filesystem::path& data,
                                   List<IDcomponent>& broken, List<IDcomponent>& partsLost) {
  const std::string bytes = Files::Read(data / file.path);
  switch (damage) {
    case Damage::Cut: return bytes.substr(0, bytes.size() / 2);
    case Damage::BytesFlipped: return Flipped(bytes);
    case Damage::GzipOfGarbage: return Gzip::Compress("Not a save, and never one: a file that a broken disk gave back");
    case Damage::KeyMissing:
      if (file.kind == Kind::Avatars) return std::nullopt;  // It has no keys.
      if (file.kind == Kind::Metadata) {
        Data metadata = Data::FromJson(bytes);
        metadata.Take("ids");
        return metadata.ToJson(true);
      } else {
        Data save = Data::FromJson(Gzip::Decompress(bytes));
        save.Take("objects");
        return Gzip::Compress(save.ToJson());
      }
    case Damage::PointsAtNothing:
      if (file.kind == Kind::Avatars) return std::nullopt;
      if (file.kind == Kind::Metadata) {
        Data metadata = Data::FromJson(bytes);
        metadata.Find("ids")->Add(Data::Map{{"OriginalScene", kNothing.OriginalScene}, {"SceneID", kNothing.SceneID}});
        metadata.Find("cameraPositions")->Set("NoSuchPlace", 3);
        return metadata.ToJson(true);
      } else {
        List<Shared<SaveRecord>> records = SceneFile::Decode(bytes);
        broken = BreakRecords(records, file.title, data, partsLost);
        return SceneFile::Encode(records, 0);
      }
  }
  return std::nullopt;
}

/// What the log must say of a damaged file, which is set aside.
std::string ErrorFor(const File& file) {
  switch (file.kind) {
    case Kind::Scene: return fmt::format("only {} starts afresh", file.title);
    case Kind::Metadata: return "The save metadata is damaged";
    case Kind::Avatars: return "avatar save file";
  }
  return "";
}

/// Visits the places, leaving each as the child's way out does, which saves it.
std::string Visiting(const List<std::string>& places, const std::string& allowedError) {
  std::string script = allowedError.empty() ? "" : fmt::format("expect-error \"{}\"\n", allowedError);
  for (const std::string& place : places) script += fmt::format("open {}\nmonkey 0\n", place);
  return script + "open LoftApartment\n";
}

/// One file, damaged one way, on a copy of the folder, played.
struct Row {
  File file;
  Damage damage;
  std::filesystem::path folder = MakeTemporaryFolder(), data = folder / "data";
  std::string damaged;
  List<IDcomponent> broken, partsLost;
  Census before;
  std::future<Outcome> played;
};

class DamagedFiles : public testing::Test {
 protected:
  static std::vector<File> AllFiles() {
    std::vector<File> files;
    for (const std::string& place : kPlaces)
      files.push_back({Kind::Scene, "active_state/" + place + VimoSerialization::SAVE_FILE_EXTENSION, place});
    for (const char* scene : {"SideWalk", "CacheScene", "ElevatorSceneDadiMall"})
      files.push_back(
          {Kind::Scene, std::string("active_state/") + scene + VimoSerialization::SAVE_FILE_EXTENSION, scene});
    files.push_back({Kind::Metadata, "meta_data/save_meta_data.json", ""});
    files.push_back({Kind::Avatars, "avatars/avatar_save_data.dat", ""});
    return files;
  }

  /// Damages the file on a copy of the folder, and starts the play. A damaged place is visited on its own, as what it
  /// costs shows there and in the sidewalk and the cache; any other file costs what it costs anywhere.
  static bool Start(Row& row) {
    std::filesystem::copy(kFolder, row.data, std::filesystem::copy_options::recursive);
    std::optional<std::string> damaged = Damaged(row.file, row.damage, row.data, row.broken, row.partsLost);
    if (!damaged) return false;
    row.damaged = *damaged;
    std::ofstream(row.data / row.file.path, std::ios::binary | std::ios::trunc) << row.damaged;
    row.before = TakeCensus(DataWithoutDamage(row));
    const bool isPlace = std::ranges::count(kPlaces, row.file.title) > 0;
    List<std::string> places;
    for (const std::string& place : kPlaces) {
      if (!isPlace || place == row.file.title) places.Add(place);
    }
    const std::string script = Visiting(places, row.damage == Damage::PointsAtNothing ? "" : ErrorFor(row.file));
    const std::filesystem::path folder = row.folder;
    const std::string options = fmt::format("--data-dir '{}'", row.data.string());
    row.played = std::async(std::launch::async,
                            [script, folder, options]() -> Outcome { return ::Drive(script, folder, options); });
    return true;
  }

  /// The census of the folder before its play: the undamaged folder's, or the damaged one's when it still reads.
  static std::filesystem::path DataWithoutDamage(const Row& row) {
    return row.damage == Damage::PointsAtNothing ? row.data : kFolder;
  }

  static void Check(Row& row) {
    const Outcome outcome = row.played.get();
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const bool setAside = row.damage != Damage::PointsAtNothing;
    std::map<std::filesystem::path, std::string> aside = FilesSetAside(row.data);
    if (setAside) {
      EXPECT_EQ(aside, (std::map<std::filesystem::path, std::string>{{row.file.path, row.damaged}}))
          << "the damaged file alone is set aside, as it was found";
    } else {
      EXPECT_TRUE(aside.empty());
    }

    const Census after = TakeCensus(row.data);
    std::set<IDcomponent> anywhere;
    for (const auto& [title, ids] : after.holds) anywhere.insert(ids.begin(), ids.end());
    int madeLost = 0;
    for (const auto& [title, ids] : row.before.holds) {
      const bool isDamaged = setAside && title == row.file.title;
      for (const IDcomponent& id : ids) {
        if (isDamaged) {
          // What a build ships comes back; what was made in play is lost with the file that alone held it.
          if (IsMadeInPlay(id)) {
            madeLost += !anywhere.contains(id);
          } else if (!anywhere.contains(id)) {
            ADD_FAILURE() << fmt::format("{}", id) << " is lost with " << title;
          }
        } else if (row.partsLost.Contains(id)) {
          continue;  // The part took a record anew.
        } else if (row.broken.Contains(id)) {
          // It comes down on what lies below it, which may be the lift.
          if (!anywhere.contains(id)) ADD_FAILURE() << fmt::format("{}", id) << " is lost";
        } else if (!after.holds.contains(title) || !after.holds.at(title).contains(id)) {
          ADD_FAILURE() << fmt::format("{}", id) << " is no longer in " << title;
        }
      }
    }
    const int madeInDamaged =
        setAside && row.before.holds.contains(row.file.title)
            ? static_cast<int>(std::ranges::count_if(row.before.holds.at(row.file.title), IsMadeInPlay))
            : 0;
    EXPECT_LE(madeLost, madeInDamaged);
    EXPECT_GE(static_cast<int>(after.madeInPlay.size()), static_cast<int>(row.before.madeInPlay.size()) - madeLost);
    for (const IDcomponent& character : row.before.characters)
      EXPECT_TRUE(after.characters.contains(character)) << fmt::format("{}", character) << " is lost";
    // A record that points at nothing stays, in the place that its file is of.
    for (const IDcomponent& id : row.broken) EXPECT_TRUE(anywhere.contains(id)) << fmt::format("{}", id) << " is lost";
  }
};

TEST_F(DamagedFiles, CostOnlyThatFileOrThatRecord) {
  constexpr size_t kAtOnce = 3;
  std::vector<std::unique_ptr<Row>> rows;
  for (const File& file : AllFiles()) {
    for (Damage damage :
         {Damage::Cut, Damage::BytesFlipped, Damage::GzipOfGarbage, Damage::KeyMissing, Damage::PointsAtNothing})
      rows.push_back(std::make_unique<Row>(Row{file, damage}));
  }
  std::vector<Row*> started;
  auto checkFirst = [&] {
    Row& row = *started.front();
    SCOPED_TRACE(fmt::format("{}, {}", row.file.path.string(), NameOf(row.damage)));
    Check(row);
    started.erase(started.begin());
  };
  int played = 0;
  for (std::unique_ptr<Row>& row : rows) {
    if (!Start(*row)) continue;
    ++played;
    started.push_back(row.get());
    if (started.size() == kAtOnce) checkFirst();
  }
  while (!started.empty()) checkFirst();
  EXPECT_GE(played, 60);
}

}  // namespace
}  // namespace damaged_files
