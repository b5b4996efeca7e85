/*
 * Checks what happens between choosing a location on the globe map and the start of its load, and
 * how districts are looked up. The controller asks its EnteringLocation listeners how many seconds
 * they need and holds the load back for the longest answer; the camera's answer depends on whether
 * a zoom target is registered for the location. The district tests need no map and build their own
 * assets.
 */
#include "engine/storage/Preferences.h"
#include "frame/LoadingManager.h"
#include "globemap/Building.h"
#include "globemap/GlobeMapCamera.h"
#include "tests/globemap/GlobeMap.h"

namespace {

class Entering : public GlobeMap {
 protected:
  Entering() {
    Open(3);
    // The tests take this event as the sign that the load has begun.
    LoadingManager::Instance()->StartingFadedIn.Add([this] { loadStarted = true; });
  }

  bool loadStarted = false;
};

}  // namespace

TEST_F(Entering, TheLoadWaitsForTheSlowestWhoAskedForTime) {
  // The longer wait is added first, so letting the last answer win would start the load at once.
  // The checks at 0.6 and 0.75 seconds lie on either side of 0.7.
  controller->EnteringLocation.Add([](const std::string&) { return 0.7f; });
  controller->EnteringLocation.Add([](const std::string&) { return 0.f; });
  controller->EnterScene("LoftApartment");
  EXPECT_TRUE(scroller->IsIdle());
  EXPECT_FALSE(scroller->IsEnabled());
  EXPECT_EQ(Preferences::GetString(GlobeMapController::LAST_VISITED_DISTRICT_KEY), "District 0");
  Frame::StepSeconds(0.6f);
  EXPECT_FALSE(loadStarted);
  Frame::StepSeconds(0.15f);
  EXPECT_TRUE(loadStarted);
}

TEST_F(Entering, WithNobodyAskingTheLoadStartsAtOnce) {
  // A null target leaves the camera nothing to zoom onto, so it asks for no time and the load
  // begins within the call, before a frame is stepped.
  GlobeMapCamera::Instance()->RegisterZoomTarget("LoftApartment", nullptr);
  controller->EnterScene("LoftApartment");
  EXPECT_TRUE(loadStarted);
  EXPECT_FALSE(GlobeMapCamera::Instance()->IsZooming());
}

TEST_F(Entering, TheCameraZoomsOntoTheBuildingOfTheLocation) {
  const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance();
  const Ref<Node> door = Node::Create("Door");
  door->SetPosition({3, -1, 0});
  camera->RegisterZoomTarget("LoftApartment", door);
  // The camera is asked directly, without the controller, so no scene loads and the finished zoom
  // can be measured.
  EXPECT_FLOAT_EQ(camera->OnEnteringLocation("Elsewhere"), 0);
  EXPECT_FLOAT_EQ(camera->OnEnteringLocation("LoftApartment"), GlobeMapCamera::LOAD_DELAY);
  Frame::StepSeconds(GlobeMapCamera::ZOOM_DURATION + 0.1f);
  EXPECT_NEAR(camera->transform()->Position().x, 3, 1e-3f);
  EXPECT_NEAR(camera->transform()->Position().y, -1, 1e-3f);
  EXPECT_NEAR(camera->Camera->HalfHeight, GlobeMapCamera::ZOOMED_ORTHO_SIZE, 1e-3f);
}

TEST_F(Entering, ABuildingThatGoesForgetsOnlyItselfAsTheTargetOfItsLocation) {
  const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance();
  const Ref<Node> falls = Node::Create("Falls");
  const Ref<Node> lodge = Node::Create("Lodge");
  lodge->SetPosition({-4, 0, 0});
  camera->RegisterZoomTarget("ForestGlade", falls);
  camera->RegisterZoomTarget("ForestGlade", lodge);
  // Both nodes are registered for one location and the later one counts. Removing by name alone
  // would lose the lodge too, and the answer below would be 0.
  camera->UnregisterZoomTarget("ForestGlade", falls);
  EXPECT_FLOAT_EQ(camera->OnEnteringLocation("ForestGlade"), GlobeMapCamera::LOAD_DELAY);
  Frame::StepSeconds(GlobeMapCamera::ZOOM_DURATION + 0.1f);
  EXPECT_NEAR(camera->transform()->Position().x, -4, 1e-3f);
}

TEST(District, TagsAreTheWordsOfItsTagString) {
  for (const auto& [text, tags] :
       {std::pair<std::string, List<std::string>>{"hd_editable  seaside", {"hd_editable", "seaside"}},
        {"", {}},
        {" hd_editable ", {"hd_editable"}}}) {
    District district;
    district.tags = text;
    EXPECT_EQ(district.Tags(), tags) << text;
    // Holds for these cases because each one that has tags at all includes hd_editable.
    EXPECT_EQ(district.HasTag("hd_editable"), !tags.Empty());
  }
}

TEST(DistrictHub, ALocationBelongsToTheFirstDistrictThatHasIt) {
  const Ref<DistrictHub> hub = Assets::Create<DistrictHub>();
  for (const char* name : {"Left", "Right"}) {
    const Ref<Building> building = Assets::Create<Building>();
    building->Locations = {"LoftApartment"};
    const Ref<District> district = Assets::Create<District>();
    district->Name = name;
    // The null entry comes first, so the search has to step over it to reach the building.
    district->DefaultBuildings = {nullptr, building};
    hub->Districts.Add(district);
  }
  EXPECT_EQ(hub->GetDistrictOfLocation("LoftApartment")->Name, "Left");
  // A location must match by its whole name; the beginning of one finds no district.
  EXPECT_FALSE(hub->GetDistrictOfLocation("Loft"));
  EXPECT_EQ(DistrictHub::GetDistrictIndexWithName("Right", hub->Districts), 1);
  EXPECT_EQ(DistrictHub::GetDistrictIndexWithName("right", hub->Districts), -1);
}
