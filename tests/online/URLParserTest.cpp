#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/PlaysetApp.h"
#include "frame/PlaysetPlugin.h"
#include "host/ServiceSettings.h"
#include "online/services/URLParser.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

class URLParserTest : public testing::Test {
 protected:
  ~URLParserTest() override { ServiceSettings::Current() = {}; }

  static std::string Title(std::string_view link) {
    const std::optional<URLParser::Destination> destination = URLParser::ParseURL(link);
    return destination ? destination->scene->Title : "(none)";
  }

  TestWorld world_;
};

TEST_F(URLParserTest, ALinkNamesASceneOfTheAppOrNothing) {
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

TEST_F(URLParserTest, TheCreatorIsOpenedWithTheArgumentsThatLetTheChildLeaveIt) {
  PlaysetPlugin::GetCurrentApp()->Scenes.Add(MakeShared<PlaysetScene>(PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE));
  const std::optional<URLParser::Destination> destination = URLParser::ParseURL("wexo://open.app/charactercreator");
  ASSERT_TRUE(destination);
  EXPECT_EQ(destination->scene->Title, PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE);
  auto args = destination->args.As<CharacterCreatorLoadArgs>();
  ASSERT_TRUE(args);
  EXPECT_TRUE(args->ReturnToVavavevCentral);
}

}  // namespace
