/*
 * Tests which scene a link leads to, if any, and what goes with it, such as load arguments or the
 * address kept in NolliNewsCallback::WebViewURL. Title resolves a link through URLParser::ParseURL
 * and gives "(none)" for a refused one. Several tests first add scenes to the current app, because
 * a link can only name a scene that the app lists. One test sends its link through GameManager
 * instead and plays frames until the map is reached.
 */
#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/GameManager.h"
#include "frame/PlaysetApp.h"
#include "frame/PlaysetPlugin.h"
#include "host/ServiceSettings.h"
#include "objects/Item.h"
#include "online/services/NolliNewsCallback.h"
#include "online/services/URLParser.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class URLParserTest : public testing::Test {
 protected:
  // The settings are static, and one test sets a mix service that the others must not see.
  ~URLParserTest() override { ServiceSettings::Current() = {}; }

  static std::string Title(std::string_view link) {
    const std::optional<URLParser::Destination> destination = URLParser::ParseURL(link);
    return destination ? destination->scene->Title : "(none)";
  }

  TestWorld world_;
};

TEST_F(URLParserTest, ALinkNamesASceneOfTheAppOrNothing) {
  // What follows a known scene name is ignored. An unknown district falls back to the globe map,
  // whereas an unknown scene gives nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"wexo://open.app/GlobeMap", "GlobeMap"},
      {"wexo://open.app/RidoVarirStart/extra", "RidoVarirStart"},
      {"wexo://open.app/district/Nowhere", "GlobeMap"},
      {"wexo://open.app/Nowhere", "(none)"},
      {"wexo://open.app/SideWalk", "(none)"},
      {"wexo://open.app", "(none)"},
      {"", "(none)"},
      {"wexo://open.app/mix/page", "(none)"},  // with no mix service
  };
  for (const auto& [link, title] : cases) EXPECT_EQ(Title(link), title) << link;
}

// The sidewalk and the cache hold saves, and loading one as a scene would leave the child nowhere.
TEST_F(URLParserTest, ALinkCannotNameASceneThatHoldsOnlySaves) {
  for (const char* title : {PlaysetPlugin::SIDE_WALK, PlaysetPlugin::CACHE_SCENE}) {
    // Added to the app first, so the refusal cannot come from the scene merely being absent.
    PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>(title));
    EXPECT_EQ(Title(fmt::format("wexo://open.app/{}", title)), "(none)");
  }
}

// Every scene of the app can be named by a link, but only those a child can stand in may be entered by one.
TEST_F(URLParserTest, ALinkCannotNameASceneThatIsNoPlaceToBe) {
  const char* paths[] = {"Scenes/Empty",
                         "Scenes/Intro",
                         "Scenes/Launch",
                         "Scenes/NolliNews",
                         "Scenes/CreatorTools/CharacterCreator",
                         "Locations/LoftSecretScene",
                         "Locations/LoftElevatorScene"};
  // All are listed before the first link is tried; a link then carries the title taken from the
  // path, not the path itself.
  for (const char* path : paths) PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>(path));
  for (const char* path : paths) {
    const std::string title = PlaysetScene::TitleOfPath(path);
    EXPECT_EQ(Title(fmt::format("wexo://open.app/{}", title)), "(none)") << path;
  }
}

// A link followed in a location once left it unsaved: what the child had moved there was lost.
TEST_F(URLParserTest, FollowingALinkSavesTheOpenLocationFirst) {
  const IDcomponent apple{"Loft", 3};
  world_.AddLocation("Loft", Data::Array{}, "", {TestWorld::Carriable("Apple", apple, {3, -1})});
  // Searches by ID each time instead of keeping a reference, because the restart below replaces
  // the objects. It gives an empty reference if the apple is gone.
  const auto find = [&] {
    for (Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive))
      if (item->MySaveState.MyID == apple) return item;
    return Ref<Item>();
  };
  TestWorld::Enter("Loft");
  // The apple was placed at x = 3, so finding it at 5 after the restart proves that the move was
  // saved.
  find()->transform()->SetPosition({5, -1, 0});
  GameManager::InAppMessageURLReceived("wexo://open.app/GlobeMap");
  for (int frame = 0; frame < 600 && PlaysetPlugin::CurrentSceneName() != PlaysetPlugin::GLOBAL_MAP; ++frame)
    Frame::Step();
  ASSERT_EQ(PlaysetPlugin::CurrentSceneName(), PlaysetPlugin::GLOBAL_MAP);

  // After a restart the position can only come from what was written to storage.
  world_.Restart();
  TestWorld::Enter("Loft");
  ASSERT_TRUE(find());
  EXPECT_EQ(find()->transform()->Position().x, 5);
}

TEST_F(URLParserTest, AMixLinkOpensTheWebViewOnAPageOfTheMixServiceOnly) {
  PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>("Scenes/NolliNews"));
  ServiceSettings::Current().Mix = "http://127.0.0.1:8000/mix";
  // A link is cut at every dot, slash and colon, so it cannot lead the page off the mix service.
  EXPECT_EQ(Title("wexo://open.app/mix/songs.html"), "NolliNews");
  // Everything from the dot on is cut off, so "songs.html" becomes "songs". Title has to run
  // before each of these checks, since parsing the link is what sets the address.
  EXPECT_EQ(NolliNewsCallback::WebViewURL, "http://127.0.0.1:8000/mix/songs");
  EXPECT_EQ(Title("wexo://open.app/mix/@elsewhere.org"), "NolliNews");
  // The slash after "mix" stays in front of the "@", so the text remains part of the path and does
  // not become a host.
  EXPECT_EQ(NolliNewsCallback::WebViewURL, "http://127.0.0.1:8000/mix/@elsewhere");
  EXPECT_EQ(Title("wexo://open.app/mix"), "NolliNews");
  // A link without a page gives the service's address with a slash at its end.
  EXPECT_EQ(NolliNewsCallback::WebViewURL, "http://127.0.0.1:8000/mix/");
}

TEST_F(URLParserTest, TheCreatorIsOpenedWithTheArgumentsThatLetTheChildLeaveIt) {
  PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE));
  // This lower-case word is what opens the creator; an earlier test shows that its title,
  // CharacterCreator, is refused.
  const std::optional<URLParser::Destination> destination = URLParser::ParseURL("wexo://open.app/charactercreator");
  ASSERT_TRUE(destination);
  EXPECT_EQ(destination->scene->Title, PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE);
  auto args = destination->args.As<CharacterCreatorLoadArgs>();
  // Arguments of another type would give null here, so this is checked before the flag is read.
  ASSERT_TRUE(args);
  EXPECT_TRUE(args->ReturnToVavavevCentral);
}

}  // namespace
