#include "frame/LoadingManager.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "objects/Item.h"
#include "persistence/IDcomponent.h"
#include "tests/kit/ReachKitTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// The home designer's events, as they reach the event log of the desktop.
class Tracking : public ReachKitTest {
 protected:
  ~Tracking() override { LoadingManager::LockGuiInteractions = false; }

  /// The events logged since the last call.
  std::string NewEvents() {
    const std::string all = RecordedEvents();
    std::string fresh = all.substr(std::min(seen_, all.size()));
    seen_ = all.size();
    return fresh;
  }

 private:
  size_t seen_ = 0;
};

TEST_F(Tracking, AHouseBuiltNamesItsSlotAfterTheDistrict) {
  HomeDesignerTrackingManager::BuildingBuilt("District", 3, "Cabin");
  EXPECT_THAT(NewEvents(), HasSubstr(R"("event":"[Vimo Wexo] House Built")"));
  EXPECT_THAT(RecordedEvents(), HasSubstr(R"("Slot ID":"District_3")"));
  EXPECT_THAT(RecordedEvents(), HasSubstr(R"("Template ID":"Cabin")"));
}

// A focus begins only as the map opens on the district, while the interface is locked for the load, and ends once.
TEST_F(Tracking, TheDistrictInFocusIsTimedInWholeSecondsOnce) {
  LoadingManager::LockGuiInteractions = true;
  HomeDesignerTrackingManager::BeginHDDistrictFocus();
  LoadingManager::LockGuiInteractions = false;
  Frame::StepSeconds(12.9f);
  HomeDesignerTrackingManager::EndHDDistrictFocus();
  EXPECT_THAT(NewEvents(), HasSubstr(R"("event":"[Vimo Wexo] HD District In Focus","properties":{"Time":12})"));
  HomeDesignerTrackingManager::EndHDDistrictFocus();
  EXPECT_EQ(NewEvents(), "") << "a second end";

  HomeDesignerTrackingManager::BeginHDDistrictFocus();
  Frame::StepSeconds(2);
  HomeDesignerTrackingManager::EndHDDistrictFocus();
  EXPECT_EQ(NewEvents(), "") << "begun after an ordinary scroll";
}

// Things let go of in a house are told by their template's name; the house's own furniture, and what is not a
// thing standing on its own, are not.
TEST_F(Tracking, AThingPutDownInAHouseIsToldByItsName) {
  struct Case {
    const char* what;
    DepthSort::SortType sorting;
    IDcomponent id;
    bool told;
  };
  for (const Case& c : {
           Case{"a thing", DepthSort::SortType::Base, IDcomponent("HDCottage", 4), true},
           Case{"furniture of the house", DepthSort::SortType::Base, IDcomponent(IDcomponent::kHDInstantiatedScene, 9),
                false},
           Case{"a part of something", DepthSort::SortType::Internal, IDcomponent("HDCottage", 5), false},
       }) {
    const Ref<Item> item = Node::Create("Apple(Clone)(Clone)")->AddComponent<Item>();
    item->DepthSorting.SortingType = c.sorting;
    item->MySaveState.MyID = c.id;
    HomeDesignerTrackingManager::PlacedItemInHDScene(item);
    const std::string events = NewEvents();
    if (c.told) {
      EXPECT_THAT(events,
                  HasSubstr(R"("event":"[Vimo Wexo] Placed Item In HD Scene","properties":{"Item name":"Apple"})"))
          << c.what;
    } else {
      EXPECT_THAT(events, Not(HasSubstr("Placed Item"))) << c.what;
    }
    DestroyNow(item->node());
  }
  HomeDesignerTrackingManager::PlacedItemInHDScene({});
  EXPECT_EQ(NewEvents(), "") << "none";
}

}  // namespace
