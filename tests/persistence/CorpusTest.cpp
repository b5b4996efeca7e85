#include <chrono>
#include <fstream>
#include <map>

#include "creator/AvatarSerializationManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "online/gifts/GiftShelfManager.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace corpus {
namespace {

const std::filesystem::path kCorpus = "tests/persistence/corpus";
/// A fixed object of the loft, on which Mia sits in the corpus.
const IDcomponent kSofa{"LoftApartment", 4};
/// Surfaces that move what lies on them while the location is open: the mall's parcel belt, and the pond, in which a
/// stone sinks.
const IDcomponent kMovers[] = {{"DadiMallGroundLevel", 82}, {"HarvestFestival", 140}};
/// Things that go on moving by themselves while their location is open: the mill pond's boat, which drifts and bobs.
const IDcomponent kDrifters[] = {{"HarvestFestival", 2121}};

/// Where the post office keeps the things of its shelves while their shelves are out of sight. A thing's place on
/// its shelf is kept by the shelf; its place here is worked out anew from the world each time the shelf closes, and
/// takes the rounding of where the shelves stand.
const IDcomponent kShelfPool{"PostOffice", 37};
/// The least of a unit that a child could see moved: a hundredth of a pixel.
constexpr float kUnseen = 1e-4f;

/// Where a saved thing is: the file that holds it, the scene it is in, what it hangs in, and its place there.
struct Place {
  std::string file, scene;
  std::optional<IDcomponent> parent;
  float x = 0, y = 0;
  bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << place.file << ": in " << place.scene << " under "
             << (place.parent ? fmt::format("{}", *place.parent) : "nothing") << " at " << place.x << ", " << place.y;
}

/// Where a thing stands on a shelf of the post office: the shelf's month and place among that month's, and its own.
struct OnShelf {
  int year = 0, month = 0, index = 0;
  float x = 0, y = 0, angle = 0;
  bool operator==(const OnShelf&) const = default;
};

std::ostream& operator<<(std::ostream& out, const OnShelf& on) {
  return out << "on shelf " << on.index << " of " << on.year << "-" << on.month << " at " << on.x << ", " << on.y
             << " turned " << on.angle;
}

/// The places that the post office's shelves keep for the things that stand on them.
std::map<IDcomponent, OnShelf> ShelvedIn(const std::filesystem::path& data) {
  std::map<IDcomponent, OnShelf> shelved;
  const std::filesystem::path file =
      data / "active_state" / (std::string("PostOffice") + VimoSerialization::SAVE_FILE_EXTENSION);
  if (!std::filesystem::exists(file)) return shelved;
  for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(file))) {
    const auto wall = record.As<GiftShelfManager::SerializableGiftShelfManager>();
    if (!wall) continue;
    for (const GiftShelfSaveData& shelf : wall->saveDatas) {
      for (const GiftShelfSaveData::ShelfItemInfo& info : shelf.Items) {
        if (!info.UniqueID) continue;
        shelved[*info.UniqueID] = {shelf.Date.Year,      shelf.Date.Month,     shelf.ShelfMonthIndex,
                                   info.LocalPosition.x, info.LocalPosition.y, info.localEulerAngleZ};
      }
    }
  }
  return shelved;
}

std::map<IDcomponent, Place> PlacesIn(const std::filesystem::path& data) {
  std::map<IDcomponent, Place> places;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    if (entry.path().extension() != VimoSerialization::SAVE_FILE_EXTENSION) continue;
    for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(entry.path()))) {
      if (VimoSerialization::IDIsElevatorConstant(record->ID())) continue;  // Every floor has the lift's cabin.
      Place place{entry.path().stem(), record->serializableSaveState.CurrentScene};
      if (auto base = record.As<BaseRecord>())
        place = {place.file, place.scene, base->parentID, base->xLocalPos, base->yLocalPos};
      if (auto [saved, added] = places.emplace(record->ID(), place); !added)
        ADD_FAILURE() << fmt::format("{}", record->ID()) << " is saved twice: " << saved->second << ", and " << place;
    }
  }
  return places;
}

/// A copy of a folder of the corpus, to play on.
struct Copy {
  explicit Copy(const std::filesystem::path& corpus) {
    std::filesystem::copy(corpus, data, std::filesystem::copy_options::recursive);
  }
  std::filesystem::path folder = MakeTemporaryFolder(), data = folder / "data";
};

/// The highest number of a thing made in play that the saves hold.
uint32_t HighestMadeInPlay(const std::filesystem::path& data) {
  uint32_t highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(entry.path()))) {
      if (record->ID().OriginalScene == VimoSerialization::INSTANTIATED)
        highest = std::max(highest, record->ID().SceneID);
    }
  }
  return highest;
}

/// The last id handed out to a thing made in play, as the preferences keep it.
int IdCounter(const std::filesystem::path& data) {
  return FromData<int>(Data::FromJson(Files::Read(data / "preferences.json"))["KeloInstantiatedIDCounter"]);
}

/// Visits every location and counts the characters after each: a monkey that plays no frame only checks the world.
std::string VisitEverywhere(const std::string& allowedError = "") {
  std::string script = allowedError.empty() ? "" : fmt::format("expect-error \"{}\"\n", allowedError);
  for (const char* location : {"LoftApartment", "DadiMallGroundLevel", "DadiMallRooftopGarden", "HarvestFestival",
                               "ArtWorkshop", "VudizStorage"})
    script += fmt::format("open {}\nmonkey 0\n", location);
  return script;
}

/// Visits too every later location that the folder holds a save of, such as the robot café.
std::string AndTheLaterPlacesIn(const std::filesystem::path& data) {
  const std::string visited = VisitEverywhere();
  std::string script;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    const std::string title = entry.path().stem();
    if (title.starts_with("ElevatorScene") || !std::filesystem::exists("content/scenes/Locations/" + title + ".yaml"))
      continue;
    if (visited.find(fmt::format("open {}\n", title)) == std::string::npos)
      script += fmt::format("open {}\nmonkey 0\n", title);
  }
  return script;
}

}  // namespace

// The saves that children have, made by earlier builds, load with this one: every location opens without an error,
// every character is found once, and every thing lies where the child left it. A folder of the corpus is never
// rewritten; a change that cannot keep it loading brings a migration.
TEST(Corpus, EverySaveOfEarlierBuildsLoadsAsTheChildLeftIt) {
  int folders = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    if (!entry.is_directory()) continue;
    SCOPED_TRACE(entry.path().filename());
    ++folders;
    const std::filesystem::path folder = MakeTemporaryFolder(), data = folder / "data";
    std::filesystem::copy(entry.path(), data, std::filesystem::copy_options::recursive);
    const std::map<IDcomponent, Place> before = PlacesIn(data);
    const std::map<IDcomponent, OnShelf> shelvedBefore = ShelvedIn(data);
    const Data cameras = Data::FromJson(Files::Read(data / "meta_data/save_meta_data.json"))["cameraPositions"];

    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome =
        Drive(VisitEverywhere() + AndTheLaterPlacesIn(data), folder, fmt::format("--data-dir '{}'", data.string()));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    RecordProperty("seconds", fmt::format("{:.1f}", took.count()));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(data / "damaged"));
    EXPECT_EQ(Data::FromJson(Files::Read(data / "meta_data/save_meta_data.json"))["cameraPositions"], cameras)
        << "each location opens where the child last looked";

    const std::map<IDcomponent, Place> after = PlacesIn(data);
    for (const auto& [id, place] : before) {
      const auto found = after.find(id);
      if (found == after.end()) {
        ADD_FAILURE() << fmt::format("{}", id) << " is lost; it was " << place;
      } else if ((place.parent && std::ranges::count(kMovers, *place.parent)) || std::ranges::count(kDrifters, id)) {
        EXPECT_EQ(found->second.parent, place.parent) << fmt::format("{}", id);
      } else if (place.parent == kShelfPool) {
        EXPECT_EQ(std::tie(found->second.file, found->second.scene, found->second.parent),
                  std::tie(place.file, place.scene, place.parent))
            << fmt::format("{}", id);
        EXPECT_NEAR(found->second.x, place.x, kUnseen) << fmt::format("{}", id);
        EXPECT_NEAR(found->second.y, place.y, kUnseen) << fmt::format("{}", id);
      } else {
        EXPECT_EQ(found->second, place) << fmt::format("{}", id);
      }
    }
    const std::map<IDcomponent, OnShelf> shelvedAfter = ShelvedIn(data);
    for (const auto& [id, on] : shelvedBefore) {
      const auto found = shelvedAfter.find(id);
      if (found == shelvedAfter.end()) {
        ADD_FAILURE() << fmt::format("{}", id) << " is off its shelf; it was " << on;
      } else {
        EXPECT_EQ(found->second, on) << fmt::format("{}", id);
      }
    }
  }
  EXPECT_GE(folders, 1);
}

namespace {

std::string Damaged(const std::string&) { return "damaged"; }
/// Stands for a file that is gone.
std::string Lost(const std::string&) { return ""; }
/// A sound save that a newer build wrote.
std::string OfVersion40(const std::string& bytes) {
  std::string json = Gzip::Decompress(bytes);
  json.replace(json.find("39"), 2, "40");
  return Gzip::Compress(json);
}
/// A sound save without the record of the loft's sofa, as a build that added the sofa would find it.
std::string WithoutSofa(const std::string& bytes) {
  List<Shared<SaveRecord>> records = SceneFile::Decode(bytes);
  EXPECT_EQ(records.RemoveIf([](const Shared<SaveRecord>& record) { return record->ID() == kSofa; }), 1);
  return SceneFile::Encode(records, 0);
}
/// A sound sidewalk without Ben and what he wears, as a build that added him would find it.
std::string WithoutBen(const std::string& bytes) {
  const IDcomponent ben{"LoftApartment", 22};
  List<Shared<SaveRecord>> records = SceneFile::Decode(bytes);
  auto found = std::ranges::find_if(records, [&](const Shared<SaveRecord>& record) { return record->ID() == ben; });
  EXPECT_NE(found, records.end());
  List<IDcomponent> gone = found->template As<BaseRecord>()->Hierarchy;
  gone.Add(ben);
  records.RemoveIf([&](const Shared<SaveRecord>& record) { return gone.Contains(record->ID()); });
  return SceneFile::Encode(records, 0);
}
std::string OneAvatar(const std::string&) { return Files::Read("tests/fuzz/corpus/avatar/one"); }

}  // namespace

// A save is compressed as its text is written, in pieces, and holds the text that writing it whole gives: the text
// of a crowded loft, many times longer than a piece.
TEST(Corpus, ASaveCompressedAsItIsWrittenHoldsTheWholeText) {
  const List<Shared<SaveRecord>> loft =
      SceneFile::Decode(Files::Read(kCorpus / "furnished/active_state/LoftApartment.dqxs"));
  List<Shared<SaveRecord>> crowded;
  while (SceneFile::ToJson(crowded, 0).size() < (1 << 20)) crowded.AddRange(loft);
  EXPECT_EQ(Gzip::Decompress(SceneFile::Encode(crowded, 77)), SceneFile::ToJson(crowded, 77));
}

// Each file is damaged in turn, or changed as another build would have left it, on the real package. What cannot be
// read is set aside whole and costs only itself: the other files load as the child left them, each thing is saved
// once, every character is found once, and the counter of things made in play does not go back.
TEST(DamagedSaves, CostOnlyTheFileThatIsDamaged) {
  struct Case {
    std::string file;  ///< Below the data folder.
    std::string (*change)(const std::string&);
    std::string error;       ///< What the log must say, or nothing when it says nothing wrong.
    std::string setAsideAs;  ///< What it is called below the time's folder, if it is set aside.
  };
  const Case cases[] = {
      {"active_state/LoftApartment.dqxs", Damaged, "only LoftApartment starts afresh",
       "active_state/LoftApartment.dqxs"},
      {"active_state/SideWalk.dqxs", Damaged, "only SideWalk starts afresh", "active_state/SideWalk.dqxs"},
      {"active_state/ElevatorSceneDadiMall.dqxs", Damaged, "only ElevatorSceneDadiMall starts afresh",
       "active_state/ElevatorSceneDadiMall.dqxs"},
      {"active_state/CacheScene.dqxs", Damaged, "only CacheScene starts afresh", "active_state/CacheScene.dqxs"},
      {"active_state/HarvestFestival.dqxs", OfVersion40, "is of a newer build",
       "active_state/HarvestFestival.version-40.dqxs"},
      {"active_state/LoftApartment.dqxs", WithoutSofa, "", ""},
      {"active_state/SideWalk.dqxs", WithoutBen, "", ""},
      {"meta_data/save_meta_data.json", Damaged, "Not JSON", "meta_data/save_meta_data.json"},
      {"preferences.json", Damaged, "The preferences are damaged", "preferences.json"},
      {"preferences.json", Lost, "", ""},
      {"avatars/avatar_save_data.dat", Damaged, "avatar save file", "avatars/avatar_save_data.dat"},
      {"avatars/avatar_save_data.dat", OneAvatar, "", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.file + (each.setAsideAs.empty() ? ", changed" : ", damaged"));
    Copy copy(kCorpus / "first");
    std::map<IDcomponent, Place> before = PlacesIn(copy.data);
    const uint32_t madeInPlay = HighestMadeInPlay(copy.data);
    const std::string changed = each.change(Files::Read(copy.data / each.file));
    if (each.change == Lost) {
      std::filesystem::remove(copy.data / each.file);
    } else {
      std::ofstream(copy.data / each.file, std::ios::binary) << changed;
    }
    if (each.setAsideAs.empty()) before = PlacesIn(copy.data);  // What was taken out may come back as shipped.

    const Outcome outcome =
        Drive(VisitEverywhere(each.error), copy.folder, fmt::format("--data-dir '{}'", copy.data.string()));
    if (outcome.status != 0) {
      ADD_FAILURE() << outcome.output;
      continue;
    }

    std::map<std::filesystem::path, std::string> aside = FilesSetAside(copy.data);
    if (each.setAsideAs.empty()) {
      EXPECT_TRUE(aside.empty());
    } else {
      EXPECT_EQ(aside, (std::map<std::filesystem::path, std::string>{{each.setAsideAs, changed}}));
    }
    const std::map<IDcomponent, Place> after = PlacesIn(copy.data);
    const std::string title = std::filesystem::path(each.file).stem();
    for (const auto& [id, place] : before) {
      if (place.file == title && !each.setAsideAs.empty()) {
        // What a build ships comes back, where it ships it; only what was made in play is lost with the file.
        if (id.OriginalScene != VimoSerialization::INSTANTIATED && !after.contains(id))
          ADD_FAILURE() << fmt::format("{}", id) << " is lost with the damaged file; it was " << place;
        continue;
      }
      if (place.parent && std::ranges::count(kMovers, *place.parent)) continue;
      const auto found = after.find(id);
      if (found == after.end()) {
        ADD_FAILURE() << fmt::format("{}", id) << " is lost; it was " << place;
      } else {
        EXPECT_EQ(found->second, place) << fmt::format("{}", id);
      }
    }
    EXPECT_GE(IdCounter(copy.data), static_cast<int>(madeInPlay));
    if (each.change == OneAvatar) {
      AvatarSerializationManager::Avatars avatars;
      AvatarSerializationManager::Parse(Files::Read(copy.data / each.file), avatars);
      EXPECT_EQ(avatars.Count(), 1);
    }
  }
}

}  // namespace corpus
