/*
 * Checks when worn slime wraps the things its wearer is handed. Giving a thing starts a delay,
 * after which one wrap is tried; here each try fails and logs an error, so counting errors counts
 * tries. The tests repeat, stop or spoil a pending wrap and compare the count.
 */
#include "characters/Hand.h"
#include "characters/MaskSpot.h"
#include "characters/SlimeMask.h"
#include "objects/Item.h"
#include "tests/characters/Faces.h"

namespace {

constexpr float kWrapDelay = 0.5f;

/// A character wearing slime. Its wrappers are not templates of this world, so each try at wrapping is reported.
class SlimeMaskTest : public Faces {
 protected:
  SlimeMaskTest() {
    character = MakeCharacter();
    character->RightHand = hand = Asleep("Hand")->AddComponent<Hand>();
    spot = Asleep("Spot")->AddComponent<MaskSpot>();
    spot->Owner = character;
    character->MaskSpot = spot;
    slime = Make<CollisionArea>("Slime")->node()->AddComponent<Item>();
    mask = slime->node()->AddComponent<SlimeMask>([&](SlimeMask& made) {
      made.maskItem = slime;
      made.skinColor = Color{0.2f, 0.9f, 0.3f};
      made.timeBeforeWrapHeldObject = kWrapDelay;
      made.wrappings = {KeloTemplateReference("slime wrapper")};
    });
    character->LastAssignedSkinColor = mask->skinColor;
    // The attachment is announced by raising the event, without placing the slime on the spot.
    slime->OnAttachedTo.Raise(spot);
    Frame::Step(1);
  }
  ~SlimeMaskTest() override { DestroyNow(slime->node()); }  // While the log still listens.

  static Ref<Item> Thing(const std::string& name) { return Asleep(name)->AddComponent<Item>(); }

  void Give(Ref<Item> thing) const { hand->OnRecieveObject.Raise(thing, hand); }

  int Wraps() const {
    return static_cast<int>(std::ranges::count_if(
        log.errors, [](const std::string& error) { return error.find("cannot be wrapped") != std::string::npos; }));
  }

  // The cast drops any part of a frame, so two more are added to get past the delay.
  static void Wait(float seconds) { Frame::Step(static_cast<int>(seconds * Time::kFramesPerSecond) + 2); }

  LogCapture log;
  Ref<Character> character;
  Ref<Hand> hand;
  Ref<MaskSpot> spot;
  Ref<Item> slime;
  Ref<SlimeMask> mask;
};

}  // namespace

TEST_F(SlimeMaskTest, WrapsAHeldThingOnceAfterItsDelay) {
  Ref<Item> cup = Thing("Cup");
  Give(cup);
  Wait(kWrapDelay / 2);
  // Given again while its wrap is pending, the cup must not start a second one, which would make
  // the count 2.
  Give(cup);
  EXPECT_EQ(Wraps(), 0);
  Wait(kWrapDelay);
  EXPECT_EQ(Wraps(), 1);

  Give(cup);  // Its first wrap failed, and still let go of it.
  Wait(kWrapDelay);
  EXPECT_EQ(Wraps(), 2);
}

TEST_F(SlimeMaskTest, LetsGoOfAThingWhoseWrapWasStopped) {
  Ref<Item> cup = Thing("Cup");
  Give(cup);
  // Switching the slime off stops the pending wrap. If the cup were still remembered as pending,
  // the next giving would be ignored and the count would stay 0.
  slime->node()->SetActive(false);
  slime->node()->SetActive(true);
  Give(cup);
  Wait(kWrapDelay);
  EXPECT_EQ(Wraps(), 1);
}

TEST_F(SlimeMaskTest, LeavesAThingThatIsGoneBeforeItsTurn) {
  Ref<Item> cake = Thing("Cake"), rag = Thing("Rag");
  rag->Wrappable = false;
  Give(cake);
  Give(rag);
  // The cake goes while its delay runs, and the rag may not be wrapped, so neither should reach a
  // try.
  DestroyNow(cake->node());
  Wait(kWrapDelay);
  EXPECT_EQ(Wraps(), 0);
}
