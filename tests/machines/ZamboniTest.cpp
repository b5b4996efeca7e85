/*
 * Checks that a scraping sound plays only while an item is dragged with its scraper over ice. The
 * fixture gives the rink and the resurfacer a trigger each, both with the Ice ID, and the test
 * then moves the item or flips its drag flag. A frame is stepped after each change, because the
 * component reacts when it is ticked.
 */
#include "machines/Zamboni.h"
#include "tappables/ObjectTrigger.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A resurfacer whose scraper starts on a rink of ice two units wide.
class ZamboniTest : public Yard {
 protected:
  ZamboniTest() {
    const Ref<Node> rink = Asleep("Rink");
    rink->AddComponent<ObjectTrigger>([&](ObjectTrigger& made) {
      made.ID = ObjectTrigger::IDEnum::Ice;
      // The area is a corner and a size, so the ice runs from -1 to 1 in x.
      made.TriggerArea = AreaOn(rink, {-1, -1}, {2, 1});
    });
    rink->SetActive(true);

    const Ref<Node> node = Asleep("Zamboni");
    item = ItemOn(node, AreaOn(node, {-0.5f, 0}, {1, 0.2f}));
    const Ref<Node> scraper = Node::Create("Scraper", node);
    const Ref<ObjectTrigger> trigger = node->AddComponent<ObjectTrigger>([&](ObjectTrigger& made) {
      made.ID = ObjectTrigger::IDEnum::Ice;
      // The area hangs on a child of the item's node and so travels with it. At x = 5 it covers
      // 4.7 to 5.3, well clear of the ice.
      made.TriggerArea = AreaOn(scraper, {-0.3f, -0.1f}, {0.6f, 0.3f});
    });
    zamboni = node->AddComponent<Zamboni>([&](Zamboni& made) {
      made.objectTrigger = trigger;
      made.dragOnIceSound.Enabled = true;
      made.dragOnIceSound.AudioClip = Clip("scrape");
      made.dragOnIceSound.Parameters.Loop = true;
    });
    node->SetActive(true);
    Frame::Step(2);
  }

  Ref<Item> item;
  Ref<Zamboni> zamboni;
};

TEST_F(ZamboniTest, ItScrapesOnlyWhileItIsDraggedOverTheIce) {
  Frame::Step();
  EXPECT_FALSE(zamboni->IsScraping()) << "standing on the ice";
  item->Drag.SetDragging(true);
  Frame::Step();
  EXPECT_TRUE(zamboni->IsScraping());
  EXPECT_TRUE(zamboni->dragOnIceSound.IsPlaying);

  item->transform()->SetPosition({5, 0, 0});  // Off the ice.
  Frame::Step();
  EXPECT_FALSE(zamboni->dragOnIceSound.IsPlaying) << "off the ice, at once";

  // Back on the ice with the drag still on, so that letting go is the one change left to silence
  // the sound.
  item->transform()->SetPosition({0, 0, 0});
  Frame::Step();
  ASSERT_TRUE(zamboni->dragOnIceSound.IsPlaying);
  item->Drag.SetDragging(false);
  Frame::Step();
  EXPECT_FALSE(zamboni->dragOnIceSound.IsPlaying) << "let go";
}

}  // namespace
