#include "persistence/IDComponentHashesMigrationHelper.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace legacy_id_hash {
namespace {

using namespace IDComponentHashesMigrationHelper;

// Old save files hold these very numbers, so the hashes may never change: the values are written out here, not
// computed by the functions under test.
TEST(LegacyIdHash, TheHashesAreTheOnesOldFilesHold) {
  struct Case {
    IDcomponent id;
    int32_t hash;
  };
  const Case cases[] = {
      {{"Instantiated", 0}, 1735519287},
      {{"Instantiated", 3}, 1735519290},
      {{"HDInstantiated", 0}, -1408148293},
      {{"abc", 0}, 3003311},
      {{"", 5}, 16342},
  };
  for (const Case& each : cases) EXPECT_EQ(GetIDComponentHashCode_LegacyV2(each.id), each.hash) << each.id.ToString();
  EXPECT_EQ(GetHashCodeString_LegacyV2(""), 0);
  EXPECT_EQ(GetHashCodeString_LegacyV2("a"), 97);
  EXPECT_EQ(GetHashCodeString_LegacyV2("abc"), 96354);
}

// The id comes back from the title whose hash lies nearest at or below, around the circle of 32-bit numbers.
TEST(LegacyIdHash, AHashIsReversedToItsScenesId) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  EXPECT_EQ(ReverseIDHash(0), std::nullopt);
  for (const IDcomponent& id :
       {IDcomponent("Loft", 40), IDcomponent("Instantiated", 3), IDcomponent("HDInstantiated", 0)})
    EXPECT_EQ(ReverseIDHash(GetIDComponentHashCode_LegacyV2(id)), id) << id.ToString();

  // "Loft" hashes to 73612352, the smallest of the three as an unsigned number; just below it lies the largest,
  // "HDInstantiated" (2886819003 unsigned), a long way on.
  const std::optional<IDcomponent> wrapped = ReverseIDHash(73612351);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->OriginalScene, "HDInstantiated");
  EXPECT_EQ(wrapped->SceneID, 73612351u + 1408148293u);
}

}  // namespace
}  // namespace legacy_id_hash
