#include <chrono>
#include <map>

#include "engine/storage/Files.h"
#include "persistence/SceneFile.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Drive.h"
#include "tests/support/Support.h"

namespace corpus {
namespace {

const std::filesystem::path kCorpus = "tests/persistence/corpus";
/// Surfaces that move what lies on them while the location is open: the mall's parcel belt, and the pond, in which a
/// stone sinks.
const IDcomponent kMovers[] = {{"DadiMallGroundLevel", 82}, {"HarvestFestival", 140}};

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

std::map<IDcomponent, Place> PlacesIn(const std::filesystem::path& data) {
  std::map<IDcomponent, Place> places;
  for (const auto& entry : std::filesystem::directory_iterator(data / "active_state")) {
    if (entry.path().extension() != VimoSerialization::SAVE_FILE_EXTENSION) continue;
    for (const Shared<SaveRecord>& record : SceneFile::Decode(Files::Read(entry.path()))) {
      Place place{entry.path().stem(), record->serializableSaveState.CurrentScene};
      if (auto base = record.As<BaseRecord>())
        place = {place.file, place.scene, base->parentID, base->xLocalPos, base->yLocalPos};
      places.emplace(record->ID(), place);
    }
  }
  return places;
}

/// Visits every location and counts the characters after each: a monkey that plays no frame only checks the world.
std::string VisitEverywhere() {
  std::string script;
  for (const char* location : {"LoftApartment", "DadiMallGroundLevel", "DadiMallRooftopGarden", "HarvestFestival",
                               "ArtWorkshop", "VudizStorage"})
    script += fmt::format("open {}\nmonkey 0\n", location);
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

    const auto start = std::chrono::steady_clock::now();
    const Outcome outcome = Drive(VisitEverywhere(), folder, fmt::format("--data-dir '{}'", data.string()));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    RecordProperty("seconds", fmt::format("{:.1f}", took.count()));
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(data / "damaged"));

    const std::map<IDcomponent, Place> after = PlacesIn(data);
    for (const auto& [id, place] : before) {
      const auto found = after.find(id);
      if (found == after.end()) {
        ADD_FAILURE() << fmt::format("{}", id) << " is lost; it was " << place;
      } else if (place.parent && std::ranges::count(kMovers, *place.parent)) {
        EXPECT_EQ(found->second.parent, place.parent) << fmt::format("{}", id);
      } else {
        EXPECT_EQ(found->second, place) << fmt::format("{}", id);
      }
    }
  }
  EXPECT_GE(folders, 1);
}

}  // namespace corpus
