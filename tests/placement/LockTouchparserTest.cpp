/*
 * Checks that a lock sets a parser's busy flag from whether either of two nodes has a child, and
 * does so anew each frame.
 */
#include "placement/LockTouchparserWhenAnyHasChildren.h"
#include "placement/TouchInputParser.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/support/Support.h"

namespace {

TEST(LockTouchparserWhenAnyHasChildren, RestsTheParserExactlyWhileAHolderHoldsSomething) {
  FreshScene scene;
  const Ref<Node> window = Node::Create("Window"), tray = Node::Create("Tray");
  const Ref<TouchInputParser> arrow = Node::Create("Arrow")->AddComponent<TouchInputParser>();
  const auto lock = Node::Create("Machine")->AddComponent<LockTouchparserWhenAnyHasChildren>(
      [&](LockTouchparserWhenAnyHasChildren& made) {
        made.TouchParser = arrow;
        made.Transforms = {window, tray};
      });
  // Five seconds is far longer than the single frame that follows, so only the lock can have ended
  // this rest.
  arrow->SetTouchBusyForDuration(5);
  Frame::Step();
  EXPECT_FALSE(arrow->TouchBusy) << "with nothing held it frees the parser, also from a rest of its own";
  EXPECT_FALSE(lock->bingbing);

  const Ref<Node> parcel = Node::Create("Parcel", tray);
  Frame::Step();
  EXPECT_TRUE(arrow->TouchBusy) << "the second holder counts as much as the first";
  EXPECT_TRUE(lock->bingbing);
  // Cleared by hand while the parcel is still held: a lock that acted only on a change would leave
  // it cleared.
  arrow->TouchBusy = false;
  Frame::Step();
  EXPECT_TRUE(arrow->TouchBusy) << "it keeps the parser at rest frame after frame";

  parcel->SetParent(nullptr);
  Frame::Step();
  EXPECT_FALSE(arrow->TouchBusy);
  EXPECT_FALSE(lock->bingbing);
}

}  // namespace
