#include "tests/creator/SidewalkWorld.h"

namespace {

using SidewalkRowTest = SidewalkWorld;

TEST_F(SidewalkRowTest, StoredWalkersStandThreeAndAHalfApartAroundTheMiddle) {
  for (int i = 0; i < 3; ++i) Store(i);
  Enter();
  Open();
  EXPECT_THAT(Places(), testing::ElementsAre(-3.5f, 0.f, 3.5f));
}

}  // namespace
