/*
 * Sets a three-digit counter to a series of numbers and reads back the frame each digit's animator
 * shows. Shown joins those frames in the order of numberAnimators, hundreds first, so the string
 * reads as the number.
 */
#include "rides/DigitCounter.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/rides/Fairground.h"

namespace {

class DigitCounterTest : public Fairground {
 protected:
  /// Three digits, each an animator over ten frames.
  Ref<DigitCounter> MakeCounter() {
    const Ref<Node> node = Asleep("Counter");
    List<Ref<MeshAnimator>> digits;
    for (const char* place : {"Hundreds", "Tens", "Ones"})
      digits.Add(AddAnimator(Node::Create(place, node), tenFrames));
    const Ref<DigitCounter> counter =
        node->AddComponent<DigitCounter>([&](DigitCounter& made) { made.numberAnimators = digits; });
    node->SetActive(true);
    Frame::Step();
    return counter;
  }

  std::string Shown(Ref<DigitCounter> counter) const {
    std::string shown;
    for (Ref<MeshAnimator> digit : counter->numberAnimators) shown += std::to_string(digit->CurrentFrame);
    return shown;
  }

  FreshScene fresh;
  // Ten frames, one for each digit, so an animator on frame 7 shows a 7.
  Ref<MeshAnimationAsset> tenFrames = MakeSquaresAnimation(10, "digits");
};

TEST_F(DigitCounterTest, ItShowsItsNumberRightAlignedWithLeadingZerosAndNinesWhenItDoesNotFit) {
  const Ref<DigitCounter> counter = MakeCounter();
  const struct {
    int count;
    const char* shown;
  } kCases[] = {{0, "000"}, {-5, "000"}, {7, "007"}, {42, "042"}, {123, "123"}, {1234, "999"}};
  for (const auto& c : kCases) {
    counter->SetCountTo(c.count);
    EXPECT_EQ(Shown(counter), c.shown) << c.count;
    // The count is kept as given even where the digits can't show it, as with -5 or 1234.
    EXPECT_EQ(counter->GetCurrentCount(), c.count);
  }
  // The sum starts from the kept 1234 and not from the 999 on show: 1234 - 1200 = 34. Taking off
  // 40 more gives -6, which shows as zeros.
  counter->IncreaseCountBy(-1200);
  EXPECT_EQ(Shown(counter), "034");
  counter->IncreaseCountBy(-40);
  EXPECT_EQ(Shown(counter), "000");
}

}  // namespace
