/*
 * Checks how the edit button's prompt follows the built and new building names, which are kept as
 * JSON under one preference key. The stored text is written before anything reads it; offering
 * entries then works out which names are new, and reporting a building as built moves its name
 * over, saves the sets and can switch the prompt off. The second test covers text that cannot be
 * parsed.
 */
#include "engine/storage/Preferences.h"
#include "homedesigner/exterior/EditDistrictButton.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "tests/globemap/GlobeMap.h"

namespace {

Ref<HomeDesignerBuilding> House(const char* name) {
  const Ref<HomeDesignerBuilding> house = Assets::Create<HomeDesignerBuilding>();
  house->Name = name;
  return house;
}

}  // namespace

TEST_F(GlobeMap, ThePromptStaysUntilEveryOfferedBuildingHasBeenBuiltOnce) {
  Preferences::SetString(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY,
                         R"({"BuiltBuildings":["Barn"],"NewBuildings":["Retired"]})");
  Open(3);
  const Ref<Node> prompt = Node::Create("Prompt");
  const Ref<EditDistrictButton> button = Make<EditDistrictButton>("Edit");
  button->newBuildingAvailablePrompt = prompt;
  const Ref<HomeDesignerBuilding> barn = House("Barn"), villa = House("Villa");
  // Barn is already in the built set, so only Villa becomes new. "Retired" drops out because no
  // offered entry has that name.
  button->SetNewBuildingAvailablePromptBasedOnEntries({{.building = barn}, {.building = villa}});
  EXPECT_EQ(button->MetaData().NewBuildings, std::set<std::string>{"Villa"});
  EXPECT_TRUE(prompt->IsActiveSelf());
  // A null building counts as nothing built: Villa is still outstanding, so the prompt has to
  // stay.
  button->RegisterBuildingBuilt(nullptr);
  EXPECT_TRUE(prompt->IsActiveSelf());
  button->RegisterBuildingBuilt(villa);
  EXPECT_FALSE(prompt->IsActiveSelf());
  EXPECT_EQ(Preferences::GetString(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY),
            R"({"BuiltBuildings":["Barn","Villa"],"NewBuildings":[]})");
}

TEST(HomeDesignerDistrictMetaData, AnUnreadablePreferenceGivesEmptySets) {
  LogCapture log;
  // The key has no quotes and the object is never closed, so parsing fails. The caller still gets
  // a usable object, with both sets empty, and the failure goes to the log.
  Preferences::SetString(HomeDesignerDistrictMetaData::PLAYERPREFS_KEY, "{BuiltBuildings:");
  const HomeDesignerDistrictMetaData metaData = HomeDesignerDistrictMetaData::GetGlobalMetaData();
  EXPECT_TRUE(metaData.BuiltBuildings.empty());
  EXPECT_TRUE(metaData.NewBuildings.empty());
  EXPECT_TRUE(log.Contains("Error reading HomeDesignerDistrictMetaData"));
}
