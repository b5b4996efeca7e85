#include "creator/AvatarSubcategoryDrawer.h"
#include "placement/CollisionArea.h"
#include "tests/creator/CreatorWorld.h"

namespace {

class AvatarMenuTest : public CreatorWorld {
 protected:
  AvatarMenuTest() { Enter(); }

  /// A view with a box of its own, from its left edge or about its middle.
  static Ref<Node> View(const std::string& name, Ref<Node> parent, Rectangle box) {
    const Ref<Node> view = Node::Create(name);
    if (parent) view->SetParent(parent);
    view->AddComponent<CollisionArea>()->BoxTestRect = box;
    view->AddComponent<KeloView>();
    return view;
  }
};

// The menu is scaled to fit the screen; an open drawer, its outline rings pushing its buttons in from the right, must
// still show them side by side, not overlapping.
TEST_F(AvatarMenuTest, AnOpenDrawerOfAScaledMenuShowsItsButtonsSideBySide) {
  const Ref<Node> menu = Node::Create("Menu");
  const Ref<Node> items = View("Items", menu, {{-1.57f, -0.75f}, {3.14f, 1.5f}});
  const Ref<AvatarSubcategoryDrawerLayoutGroup> layout = items->AddComponent<AvatarSubcategoryDrawerLayoutGroup>();
  layout->spacing = 0.1f;
  layout->paddingRight = 0.24f;
  const Ref<Node> first = View("First", items, {{0, -0.7f}, {1.4f, 1.4f}});
  const Ref<Node> second = View("Second", items, {{0, -0.7f}, {1.4f, 1.4f}});
  menu->SetLocalScale({0.6f, 0.6f, 1});
  items->GetComponent<KeloView>()->UpdateHierarchy();
  layout->Relayout();
  EXPECT_NEAR(first->LocalPosition().x, -1.57f, 1e-4f);
  EXPECT_NEAR(second->LocalPosition().x - first->LocalPosition().x, 1.5f, 1e-4f);
}

}  // namespace
