/*
 * Checks the platform layer without the game fixture: define symbols, version numbers, the lookup
 * of the shipped product, and configuration values, which are stored as text and read by their
 * declared type.
 */
#include "kit/platform/ConfigAPI.h"
#include "kit/platform/Keys.h"
#include "kit/platform/PlatformUtil.h"
#include "kit/reachkit/Facade.h"
#include "tests/support/Support.h"

namespace {

using namespace Kelo::Platform;
using Kelo::Config::ConfigAPI;

TEST(Platform, DefineSymbolsSplitWords) {
  using enum Kelo::Platform::Platform;
  // An underscore goes before each new word, as in KINDLE_FREE_TIME, but iOS and macOS stay whole.
  // A number that stands for no platform gives an empty symbol, just as Unknown does.
  const std::pair<Kelo::Platform::Platform, const char*> cases[] = {{Unknown, ""},
                                                                    {iOS, "KELO_IOS"},
                                                                    {KindleFreeTime, "KELO_KINDLE_FREE_TIME"},
                                                                    {macOS, "KELO_MACOS"},
                                                                    {PlatformUtil::IntToPlatform(99), ""}};
  for (const auto& [platform, symbol] : cases) EXPECT_EQ(PlatformExtensions::ToDefineSymbol(platform), symbol);
}

TEST(Platform, AVersionStartsWithTwoNumbers) {
  // A leading zero is allowed in the second number, as in "1.02", but not in the first, as in
  // "01.2". What follows the two numbers is left open.
  for (const char* good : {"1.2", "10.0.3", "1.02", "0.1-beta"}) EXPECT_TRUE(ProductInfo::CheckVersion(good)) << good;
  for (const char* bad : {"", "1", "1.", "01.2", "v1.2"}) EXPECT_FALSE(ProductInfo::CheckVersion(bad)) << bad;
}

TEST(Platform, TheShippedProductIsFoundByEitherId) {
  const Ref<ProductInfo> product = Kelo::ReachKit::Facade::ProductInfo();
  ASSERT_TRUE(product);
  // One matching id is enough: here the bundle id is empty, and below the configuration id is a
  // wrong one.
  EXPECT_EQ(PlatformUtil::GetSettingsForConfigurationIdOrBundleId(product->ConfigurationId, ""), product);
  EXPECT_EQ(PlatformUtil::GetSettingsForConfigurationIdOrBundleId("other", product->Identifier), product);
  // The identifier matches, but the product is not one for Kindle, so nothing is found.
  EXPECT_FALSE(PlatformUtil::GetActiveProductInfoAndPlatform(product->Identifier, Kelo::Platform::Platform::Kindle));
}

TEST(Platform, TheShippedProductIsAnAndroidOneThatKeepsItsRemoteConfigurationWithoutAServiceFile) {
  const Ref<AndroidProductInfo> product = Kelo::ReachKit::Facade::ProductInfo().As<AndroidProductInfo>();
  ASSERT_TRUE(product);
  EXPECT_TRUE(product->SettingsEnabled);
  // Loading it ran its validation, which on a phone empties the list when the service's file is missing.
  EXPECT_FALSE(product->RemoteConfig.Empty());
}

TEST(Config, ItemsAreReadAsTheirOwnTypeOnly) {
  ConfigAPI& config = ConfigAPI::Instance();
  EXPECT_TRUE(config.Get<bool>(Kelo::Config::Keys::CHARACTER_EXPRESSIONS_ENABLED));
  // A value of another type is not converted. The error differs from that for an absent key, so
  // callers can tell the two apart.
  EXPECT_THROW(config.Get<float>(Kelo::Config::Keys::CHARACTER_EXPRESSIONS_ENABLED), std::runtime_error);
  EXPECT_THROW(config.Get<bool>("absent"), std::invalid_argument);

  Kelo::Config::Item item;
  item.dataType = Kelo::Config::Item::DataType::Boolean;
  // Only the exact text "FALSE" reads as false; "False " with its blank, and even "0", read as
  // true.
  for (const char* text : {"FALSE", "False ", "0"}) {
    item.defaultValue = text;
    EXPECT_EQ(ConfigAPI::GetAsBool(item, false), item.defaultValue != "FALSE");
  }

  item.dataType = Kelo::Config::Item::DataType::Number;
  // Commas are skipped as group separators, so "1,5" is 15 and not one and a half. Brackets or a
  // trailing minus make a number negative, and blanks and the currency sign are passed over.
  for (const auto& [text, number] :
       {std::pair{"1,5", 15.f}, {"1e2", 100}, {" (2.5) ", -2.5f}, {"+3", 3}, {"¤4-", -4}}) {
    // The second argument, true here, selects the editor's value; the booleans above pass false
    // and read the default.
    item.editorValue = text;
    EXPECT_EQ(ConfigAPI::GetAsNumber(item, true), number);
  }
  item.editorValue = "1 apple";
  EXPECT_THROW(ConfigAPI::GetAsNumber(item, true), std::runtime_error);
}

}  // namespace
