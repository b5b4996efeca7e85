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

}  // namespace
