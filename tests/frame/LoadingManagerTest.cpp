#include "engine/storage/FileSystem.h"
#include "engine/storage/Files.h"
#include "frame/LoadingManager.h"
#include "host/DesktopHost.h"
#include "kit/reachkit/Facade.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class LoadingManagerTest : public testing::Test {
 protected:
  LoadingManagerTest() {
    Host::Install(std::make_unique<DesktopHost>());
    Files::Disk().CreateFolder(Files::DataFolder());
    TestWorld::Enter("RidoVarirStart");
    Kelo::ReachKit::Facade::OnApplicationStart();
  }

  /// The analytics events so far, one a line.
  static std::string Events() {
    const std::filesystem::path file = Files::DataFolder() / "events.log";
    return Files::Disk().Exists(file) ? Files::Read(file) : "";
  }

  TestWorld world_;
};

TEST_F(LoadingManagerTest, ALocationsEntryReportsItsWholeLoadingSeconds) {
  const std::pair<double, int> cases[] = {{0.4, 0}, {5.9, 5}, {65.2, 65}, {3725, 3725}};
  for (const auto& [seconds, reported] : cases) {
    LoadingManager::PrepareEnterLocation("LoftApartment", "Zavedaduda City");
    Time::Advance(seconds);
    LoadingManager::FinishEnterLocation();
    std::string events = Events();
    const std::string lastLine = events.substr(events.rfind("Location Entry"));
    EXPECT_THAT(lastLine, testing::HasSubstr(fmt::format(R"("Loading Time":{})", reported))) << seconds;
    EXPECT_THAT(lastLine, testing::HasSubstr(R"("District Name":"Zavedaduda City")"));
  }
}

}  // namespace
