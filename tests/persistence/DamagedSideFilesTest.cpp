#include <fstream>
#include <map>
#include <set>

#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "online/gifts/GiftsSaveData.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace {

const std::filesystem::path kCorpus = "tests/persistence/corpus";
constexpr const char* kGifts = "gifts/gift_save_data.dat";
constexpr const char* kPreferences = "preferences.json";
constexpr const char* kDistrict = "home_designer/district.sav";
constexpr const char* kMetaDataKey = "home_designer_district_metadata";
constexpr const char* kHouse = "hd_townhouse_building";
/// The house's thing on the street, in its slot.
constexpr const char* kHouseOnTheStreet = "\"map_hd_townhouse_building(Clone)\"";

/// What the saves hold: for each thing, the file that holds it, the scene it is in and what it hangs in; and for each
/// template, how many things are made of it.
struct Census {
  std::map<IDcomponent, std::string> things;
  std::map<std::string, int> byTemplate;
  bool operator==(const Census&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Census& census) {
  int made = 0;
  for (const auto& [guid, count] : census.byTemplate) made += count;
  return out << census.things.size() << " things, " << made << " of them made of " << census.byTemplate.size()
             << " templates";
}

Census Count(const std::filesystem::path& data) {
  Census census;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    if (entry.path().extension() != VimoSerialization::SAVE_FILE_EXTENSION) continue;
    for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(entry.path()))) {
      if (VimoSerialization::IDIsElevatorConstant(record->ID())) continue;  // Every floor has the lift's cabin.
      std::string place = entry.path().stem().string() + ": in " + record->serializableSaveState.CurrentScene;
      if (auto base = record.As<BaseRecord>(); base && base->parentID)
        place += fmt::format(" under {}", *base->parentID);
      if (!census.things.emplace(record->ID(), place).second)
        ADD_FAILURE() << fmt::format("{}", record->ID()) << " is saved twice";
      if (!record->serializableSaveState.TemplateGUID.empty())
        ++census.byTemplate[record->serializableSaveState.TemplateGUID];
    }
  }
  return census;
}

/// Each gift that the file holds: whether it is opened and whether its thing is missing from the world, and its
/// sub-gifts in the world.
std::map<std::string, std::string> GiftsIn(const std::filesystem::path& data) {
  std::map<std::string, std::string> gifts;
  for (const auto& [id, gift] : GiftsSaveData::Load(Files::Read(data / kGifts)).Gifts) {
    std::set<int> parts(gift->ActiveSubContentIndices.begin(), gift->ActiveSubContentIndices.end());
    gifts[id] = fmt::format("state {}, {}, parts {}", static_cast<int>(gift->State), gift->IsReset ? "reset" : "out",
                            fmt::join(parts, " "));
  }
  return gifts;
}

Data PreferencesIn(const std::filesystem::path& data) { return Data::FromJson(Files::Read(data / kPreferences)); }

/// Null when the preferences have no such value.
Data Preference(const Data& preferences, std::string_view key) {
  for (const auto& [name, value] : preferences.AsMap()) {
    if (name == key) return value;
  }
  return {};
}

void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// The kinds of damage. Each keeps the file's length where it can, so that what follows it reads as the file.

/// The file as a write that the game did not live to finish leaves it.
std::string Cut(const std::string& bytes) { return bytes.substr(0, bytes.size() / 3); }

/// Eight bytes flipped, spread from the first byte after a gift file's version, or the district's, on. In the
/// preferences, they are flipped in the district's metadata, and the rest of the file stays sound.
std::string Flipped(const std::string& bytes) {
  std::string flipped = bytes;
  size_t from = 4, length = bytes.size() - 4;
  if (bytes.starts_with('{')) {
    from = bytes.find(kMetaDataKey) + std::strlen(kMetaDataKey) + 3;  // The value's first character, after `":"`.
    length = bytes.find("}\"", from) - from;
  }
  for (size_t i = 0, at = from; i < 8; ++i, at = from + i * length / 8) {
    while (flipped[at] == '\\' || flipped[at] == '"') ++at;  // The value stays a text.
    flipped[at] ^= bytes.starts_with('{') ? 0x01 : 0xff;
  }
  return flipped;
}

std::string GzipOfGarbage(const std::string&) { return Gzip::Compress("This is no save file, only words."); }
std::string Garbage(const std::string&) { return "This is no save file, only words."; }

/// One gift, or one building, more than the file holds; the zeros after a gift file's last gift read as one.
std::string CountBeyond(const std::string& bytes) {
  std::string changed = bytes;
  ++changed[4];
  return changed;
}

/// A value that no build writes: a gift in the state 7, a building of no name that can be, the district's metadata
/// holding a number for its buildings.
std::string Nonsense(const std::string& bytes) {
  std::string changed = bytes;
  if (bytes.starts_with('{')) {
    Data preferences = Data::FromJson(bytes);
    preferences.Set(kMetaDataKey, R"({"BuiltBuildings":7,"NewBuildings":[]})");
    return preferences.ToJson();
  }
  if (changed.size() < 256) {
    changed[7] = '\x01';  // The first character of the first building's name.
    return changed;
  }
  const int32_t keyLength = *reinterpret_cast<const int32_t*>(&bytes[8]);
  changed[8 + 4 + keyLength + 4 + keyLength] = 7;  // The first gift's state.
  return changed;
}

/// A data folder of a child who has received the gifts for everyone, put them on the post office's shelves, built a
/// house on the home street and put a chair in it.
class DamagedSideFiles : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    played_ = MakeTemporaryFolder() / "data";
    CopyFolder(kCorpus / "third", played_);
    std::filesystem::create_directories(played_ / "home_designer");
    std::ofstream(played_ / kDistrict, std::ios::binary)
        << std::string("\0\0\0\0\x01\x02", 6) << static_cast<char>(std::strlen(kHouse)) << kHouse;
    Data preferences = PreferencesIn(played_);
    preferences.Set(kMetaDataKey, fmt::format(R"({{"BuiltBuildings":["{}"],"NewBuildings":[]}})", kHouse));
    std::ofstream(played_ / kPreferences) << preferences.ToJson();
    const Outcome outcome = Drive(fmt::format("open GlobeMap\n"
                                              "wait 3\n"
                                              "expect node {} parent = Slot3\n"
                                              "open HDTownhouse\n"
                                              "tap TopBar/SafeArea/Edit\n"
                                              "wait 1.5\n"
                                              "tap Content/hd_catalog_template_item(Clone)#1\n"
                                              "wait 1\n"
                                              "tap TopBar/SafeArea/Play\n"
                                              "wait 2\n"
                                              "open PostOffice\n"
                                              "wait 3\n"
                                              "open GlobeMap\n"
                                              "wait 1\n",
                                              kHouseOnTheStreet),
                                  played_.parent_path(), fmt::format("--data-dir '{}'", played_.string()));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
  }

  static inline std::filesystem::path played_;
};

// Each side file is damaged in each way in turn. What makes no sense is set aside whole and costs only itself: every
// thing of every save stays where it was, none is made twice, and the next launch says nothing more of it. A gift
// file set aside gives back the gifts whose things the saves hold, so that the post office puts none out again; a
// district file set aside costs the house on the street and nothing of its rooms; the district's metadata that makes
// no sense costs only itself, the rest of the preferences kept.
TEST_F(DamagedSideFiles, CostOnlyTheFileThatIsDamagedAndMakeNothingTwice) {
  struct Row {
    const char* file;
    std::string (*damage)(const std::string&);
    const char* error;              ///< What the log must say.
    bool wholePreferences = false;  ///< The preferences start afresh, not only the district's metadata.
    bool houseStays = false;        ///< What was read before the damage holds the house.
  };
  const char* giftError = "Failed reading binary stream from gift save file";
  const char* districtError = "district file";
  const char* preferencesError = "The preferences are damaged";
  const char* metaDataError = "Error reading HomeDesignerDistrictMetaData";
  const Row rows[] = {
      {kGifts, Cut, giftError},
      {kGifts, Flipped, giftError},
      {kGifts, GzipOfGarbage, giftError},
      {kGifts, Garbage, giftError},
      {kGifts, CountBeyond, giftError},
      {kGifts, Nonsense, giftError},
      {kDistrict, Cut, districtError},
      {kDistrict, Flipped, districtError},
      {kDistrict, GzipOfGarbage, districtError},
      {kDistrict, Garbage, districtError},
      {kDistrict, CountBeyond, districtError, false, true},
      {kDistrict, Nonsense, districtError},
      {kPreferences, Cut, preferencesError, true},
      {kPreferences, Flipped, metaDataError},
      {kPreferences, GzipOfGarbage, preferencesError, true},
      {kPreferences, Garbage, preferencesError, true},
      // The preferences count nothing: a value that makes no sense is their only damage beyond these.
      {kPreferences, Nonsense, metaDataError},
  };
  const Census census = Count(played_);
  const std::map<std::string, std::string> gifts = GiftsIn(played_);
  ASSERT_GE(gifts.size(), 10u);
  const Data preferences = PreferencesIn(played_);

  int row = 0;
  for (const Row& each : rows) {
    SCOPED_TRACE(fmt::format("row {}: {}", row++, each.file));
    const std::filesystem::path folder = MakeTemporaryFolder(), data = folder / "data";
    CopyFolder(played_, data);
    const std::string damaged = each.damage(Files::Read(data / each.file));
    ASSERT_NE(damaged, Files::Read(data / each.file));
    std::ofstream(data / each.file, std::ios::binary | std::ios::trunc) << damaged;

    const bool districtLost = each.file == std::string(kDistrict) && !each.houseStays;
    const Outcome outcome = Drive(fmt::format("expect-error {}\n"
                                              "open PostOffice\n"
                                              "monkey 0\n"
                                              "open GlobeMap\n"
                                              "wait 3\n"
                                              "expect {}node {}\n"
                                              "open HDTownhouse\n"
                                              "monkey 0\n"
                                              "open GlobeMap\n"
                                              "wait 1\n",
                                              each.error, districtLost ? "no " : "", kHouseOnTheStreet),
                                  folder, fmt::format("--data-dir '{}'", data.string()));
    if (outcome.status != 0) {
      ADD_FAILURE() << outcome.output;
      continue;
    }
    const std::map<std::filesystem::path, std::string> aside = FilesSetAside(data);
    if (each.file == std::string(kPreferences) && !each.wholePreferences) {
      // Kept as the preferences stood when the value was found, with what the game had changed before.
      ASSERT_EQ(aside.size(), 1u);
      ASSERT_EQ(aside.begin()->first, kPreferences);
      EXPECT_EQ(Preference(Data::FromJson(aside.begin()->second), kMetaDataKey),
                Preference(Data::FromJson(damaged), kMetaDataKey));
    } else {
      EXPECT_EQ(aside, (std::map<std::filesystem::path, std::string>{{each.file, damaged}}));
    }
    EXPECT_EQ(Count(data), census) << "every thing is where it was, and none is made twice";
    EXPECT_EQ(GiftsIn(data), gifts) << "each gift is the child's, out in the world as it was";
    const Data after = PreferencesIn(data);
    if (!each.wholePreferences) {
      for (const auto& [key, value] : preferences.AsMap()) {
        if (key.starts_with("unlocked_")) EXPECT_EQ(Preference(after, key), value) << key;
      }
      EXPECT_GE(FromData<int>(Preference(after, "KeloInstantiatedIDCounter")),
                FromData<int>(Preference(preferences, "KeloInstantiatedIDCounter")));
    }
    if (each.file == std::string(kPreferences)) EXPECT_TRUE(Preference(after, kMetaDataKey).IsNull());

    // Set aside, the damage is told of once.
    const Outcome next = Drive("open GlobeMap\nwait 2\n", folder, fmt::format("--data-dir '{}'", data.string()));
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(FilesSetAside(data).size(), 1u);
  }
}

}  // namespace
