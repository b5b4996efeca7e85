/*
 * Feeds beats by hand to a toggle and a flip book, and compares both with a table for each beat.
 */
#include "behaviours/SpriteAnimationOnBeat.h"
#include "behaviours/ToggleOnBeat.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Support.h"

namespace {

TEST(ToggleOnBeat, FlipsOnTheChosenBeatOfEachGroupAndSpriteFlipBooksOnEveryNth) {
  const auto ornament = Node::Create("Star");
  const auto toggle = Node::Create("Toggle")->AddComponent<ToggleOnBeat>([&](ToggleOnBeat& made) {
    made.everyNthBeat = 4;
    made.beatOffset = 2;
    made.toggleObject = ornament;
  });
  const auto book = Node::Create("Book")->AddComponent<SpriteAnimationOnBeat>([](SpriteAnimationOnBeat& made) {
    made.frames = {Assets::Create<Sprite>(), Assets::Create<Sprite>(), Assets::Create<Sprite>()};
    made.everyNthBeat = 2;
    // Added while the component is being set up, so the renderer is there before the first beat.
    made.spriteRenderer = made.node()->AddComponent<SpriteRenderer>();
  });
  // The toggle flips on beats 2 and 6, the third of each four. The book turns on even beats,
  // beginning with beat 0, so it shows pages 1, 2, 0 and 1, two beats each.
  const bool shown[] = {true, true, false, false, false, false, true, true};
  const int page[] = {1, 1, 2, 2, 0, 0, 1, 1};
  for (int beat = 0; beat < 8; ++beat) {
    toggle->Beat(beat);
    book->Beat(beat);
    EXPECT_EQ(ornament->IsActiveSelf(), shown[beat]) << beat;
    EXPECT_EQ(book->spriteRenderer->Sprite, book->frames[page[beat]]) << beat;
  }
}

}  // namespace
