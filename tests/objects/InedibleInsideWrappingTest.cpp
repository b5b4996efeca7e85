/*
 * Checks that a wrapping stays edible only if the thing inside is edible, whether that thing is in
 * view or hidden. Each case wraps one item in a paper, steps frames, and reads the paper's flag
 * before and after the component has looked inside.
 */
#include "objects/InedibleInsideWrapping.h"
#include "objects/Item.h"
#include "tests/support/Support.h"

namespace {

Ref<Item> WrapItem(const std::string& name, bool edible, Ref<Node> parent = nullptr) {
  const Ref<Node> node = Node::Create(name, parent);
  return node->AddComponent<Item>([&](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", node);
    made.Trashable.Enabled = true;
    made.Trashable.Edible = edible;
  });
}

/// A paper, edible as papers are, wrapped round `inside`; `hidden` puts what it wraps away, as a present does.
Ref<Item> Wrapped(bool edibleInside, bool hidden) {
  const Ref<Item> paper = WrapItem("Present", true);
  const Ref<Item> inside = WrapItem(edibleInside ? "Apple" : "Crayon", edibleInside, paper->transform());
  // An inactive child still counts as contents, so a hidden crayon must make the paper inedible
  // just as a visible one does.
  if (hidden) inside->node()->SetActive(false);
  paper->node()->AddComponent<InedibleInsideWrapping>([&](InedibleInsideWrapping& made) { made.owner = paper; });
  return paper;
}

TEST(InedibleInsideWrapping, OnlyFoodWrappedUpCanBeEatenPaperAndAll) {
  struct Case {
    bool edibleInside, hidden, edible;
  };
  for (const Case c :
       {Case{true, false, true}, Case{true, true, true}, Case{false, false, false}, Case{false, true, false}}) {
    const Ref<Item> paper = Wrapped(c.edibleInside, c.hidden);
    Frame::Step();
    // The paper starts out edible, so this holds in all four cases; only the two with a crayon
    // change afterwards.
    EXPECT_TRUE(paper->Trashable.Edible) << "it looks at what it wraps a frame later, once that is inside";
    Frame::Step();
    Frame::Step();
    EXPECT_EQ(paper->Trashable.Edible, c.edible) << c.edibleInside << c.hidden;
  }
}

}  // namespace
