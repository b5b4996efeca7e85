/*
 * Checks when the start screen's gift and the speech bubbles about gifts show and hide, and that
 * the shipped bubbles fit their text. Most tests build nodes asleep, add the behaviours and wake
 * them, then step frames and read scales, enabled states or bounds. What the behaviours react to
 * is the number of stored gifts and events that the tests raise by hand: a connection change, a
 * tap, a received gift.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextRenderer.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/GiftStartScreenIcon.h"
#include "online/gifts/GiftsOnboardingBehaviour.h"
#include "online/gifts/HasPendingGiftsToggle.h"
#include "online/services/ContinuousOnlineCheck.h"
#include "startscreen/StartScreenGiftIcon.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/Content.h"

namespace {

using GiftState = GiftSaveState::GiftState;

class GiftIndicators : public Yard {
 protected:
  GiftIndicators() { GiftSerializationManager::LoadSaveData(); }

  // The shipped speech bubble with each behaviour that fits it to its text, read before the world takes the disk.
  static void SetUpTestSuite() {
    // With the doubled braces undone, the second text is "Bubble: {from: gift_speech_bubble,
    // StartScreenGiftIcon: {}}".
    for (const char* behaviour : {"GiftsOnboardingBehaviour", "StartScreenGiftIcon"})
      shippedBubbles.Add(ExpandYaml(fmt::format("Bubble: {{from: gift_speech_bubble, {}: {{}}}}", behaviour)));
  }
  // Static because SetUpTestSuite fills it before the first fixture object exists.
  static inline List<Data> shippedBubbles;

  static void StoreGifts(int count) {
    // Days start at 1, so a count of 4 stores Gift_260101 to Gift_260104, each with the matching
    // day. The count must stay within the 31 days of January.
    for (int i = 0; i < count; ++i)
      GiftSerializationManager::SaveGift(fmt::format("Gift_2601{:02}", i + 1), GiftState::Opened, {2026, 1, i + 1},
                                         true);
  }

  static void Run(float seconds) { Frame::Step(static_cast<int>(seconds * Time::kFramesPerSecond)); }

  /// A bubble under a pending-gift toggle of its own, as over the post office's chute.
  struct Tooltip {
    Ref<HasPendingGiftsToggle> toggle;
    Ref<GiftsOnboardingBehaviour> bubble;
  };
  static Tooltip MakeTooltip() {
    const Ref<Node> holder = Asleep("Tooltip");
    const Ref<Node> bubble = Asleep("Bubble", holder);
    Tooltip made{holder->AddComponent<HasPendingGiftsToggle>(), bubble->AddComponent<GiftsOnboardingBehaviour>()};
    // The child is switched on while its holder still sleeps, so waking the holder starts toggle
    // and bubble together, with both components in place.
    bubble->SetActive(true);
    holder->SetActive(true);
    return made;
  }
};

TEST_F(GiftIndicators, TheStartScreenGiftShowsOnlyWhileOnline) {
  const Ref<Node> node = Asleep("Gift");
  const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
  node->AddComponent<GiftStartScreenIcon>();
  node->SetActive(true);
  Frame::Step();
  EXPECT_FALSE(renderer->IsEnabled()) << "hidden until the first report";
  const Ref<ContinuousOnlineCheck> check = ContinuousOnlineCheck::Instance();
  check->OnConnectionStateChanged.Raise(true);
  EXPECT_TRUE(renderer->IsEnabled());
  check->OnConnectionStateChanged.Raise(false);
  EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(GiftIndicators, TheBubblePopsUpAfterASecondAndGoesAtATapOrAReceivedGift) {
  // Four is the highest count at which the bubble still shows; the next test stores five.
  StoreGifts(4);
  const Tooltip tooltip = MakeTooltip();
  Frame::Step();
  const Ref<Node> bubble = tooltip.bubble->node();
  EXPECT_EQ(bubble->LocalScale().x, 0);
  Run(1.5f);
  EXPECT_NEAR(bubble->LocalScale().x, 1, 1e-4);
  tooltip.bubble->OnTapped(VTouch{}, true);
  Run(0.5f);
  EXPECT_NEAR(bubble->LocalScale().x, 0, 1e-4);

  // The tap has sent the first bubble away, so the event gets a fresh one to act on.
  const Tooltip again = MakeTooltip();
  Run(1.5f);
  GiftSerializationManager::OnReceiveGift.Raise();
  Run(0.5f);
  EXPECT_NEAR(again.bubble->node()->LocalScale().x, 0, 1e-4);
  EXPECT_TRUE(again.toggle->IsEnabled());
}

TEST_F(GiftIndicators, FromTheFifthStoredGiftTheBubbleNeverShowsAndItsToggleStops) {
  StoreGifts(5);
  const Tooltip tooltip = MakeTooltip();
  Frame::Step();
  EXPECT_FALSE(tooltip.bubble->node()->IsActiveSelf());
  EXPECT_FALSE(tooltip.toggle->IsEnabled());
}

// Both bubbles stretch the shared drawing by as much as their text grows, so the drawing must hold its own text.
TEST_F(GiftIndicators, EachSpeechBubbleHoldsItsTextWithRoomOnBothSides) {
  for (const Data& shipped : shippedBubbles) {
    const Ref<Node> bubble = Document::Spawn(shipped)[0];
    Run(2);  // It pops up.
    const Bounds drawn = bubble->GetComponent<MeshRenderer>()->WorldBounds();
    const Bounds text = bubble->GetComponentInChildren<TextRenderer>()->WorldBounds();
    // The room beside the text on each side. With 0.2 on the left, the right must lie between 0.1
    // and 0.4. A left of zero or less can't pass, since the two limits then exclude each other, so
    // text that sticks out fails too.
    const float left = text.Min().x - drawn.Min().x, right = drawn.Max().x - text.Max().x;
    EXPECT_GT(right, 0.5f * left) << shipped.ToJson();
    EXPECT_LT(right, 2 * left) << shipped.ToJson();
    Destroy(bubble);
  }
}

}  // namespace
