#include <algorithm>
#include <deque>
#include <vector>

#include "frame/BTree.h"
#include "tests/support/Support.h"

namespace {

/// A value to sort by, and the order in which it was added.
struct Entry {
  float height = 0;
  int added = 0;
};

using Tree = BTree<const Entry*>;

class BTreeTest : public testing::Test {
 protected:
  Tree tree{[](const Entry* entry) { return entry ? entry->height : 0.0f; }};
  std::deque<Entry> entries;
  std::deque<Tree::TreeNode> nodes;

  Tree::TreeNode& Add(float height) {
    const Entry& entry = entries.emplace_back(Entry{height, static_cast<int>(entries.size())});
    Tree::TreeNode& node = nodes.emplace_back(&entry);
    tree.Add(node);
    return node;
  }

  /// The entries as a walk from the leftmost node meets them, as the depth sorting walks the tree.
  std::vector<const Entry*> Walk() {
    Tree::TreeNode* node = tree.Root();
    while (node->LeftNode) node = node->LeftNode;
    std::vector<const Entry*> walked;
    while (node) {
      if (node->value) walked.push_back(node->value);
      if (node->RightNode) {
        node = node->RightNode;
        while (node->LeftNode) node = node->LeftNode;
      } else {
        while (node->ParentNode && node->ParentNode->RightNode == node) node = node->ParentNode;
        node = node->ParentNode;
      }
    }
    return walked;
  }

  /// What the walk must give: by height, and those of equal height in the order they were added.
  static void ExpectInOrder(const std::vector<const Entry*>& walked, size_t count) {
    ASSERT_EQ(walked.size(), count);
    EXPECT_TRUE(std::ranges::is_sorted(walked, [](const Entry* a, const Entry* b) {
      return a->height != b->height ? a->height < b->height : a->added < b->added;
    }));
  }

  static int Depth(const Tree::TreeNode* node) {
    return node ? 1 + std::max(Depth(node->LeftNode), Depth(node->RightNode)) : 0;
  }
};

TEST_F(BTreeTest, AWalkMeetsTheValuesInOrderAndEqualOnesAsAdded) {
  for (int i = 0; i < 500; ++i) Add(static_cast<float>((i * 37) % 11) - 5);
  ExpectInOrder(Walk(), 500);
  EXPECT_EQ(tree.Count(), 500);
}

TEST_F(BTreeTest, RemovingAndSortingAgainKeepTheOrder) {
  for (int i = 0; i < 300; ++i) Add(static_cast<float>(i % 7));
  for (size_t i = 0; i < nodes.size(); i += 3) tree.Remove(nodes[i]);
  for (size_t i = 1; i < nodes.size(); i += 5) {
    if (i % 3 == 0) continue;
    entries[i].height = -entries[i].height;
    entries[i].added += 1000;  // Sorted anew, it comes after those of its height that were added before.
    ASSERT_TRUE(tree.Sort(nodes[i]));
  }
  ExpectInOrder(Walk(), 200);
  EXPECT_FALSE(tree.Sort(nodes[0]));
}

TEST_F(BTreeTest, ARowOfEqualValuesStaysShallow) {
  for (int i = 0; i < 3000; ++i) Add(1.5f);
  EXPECT_LT(Depth(tree.Root()), 60);
  for (size_t i = 0; i < nodes.size(); i += 2) tree.Remove(nodes[i]);
  EXPECT_LT(Depth(tree.Root()), 60);
  ExpectInOrder(Walk(), 1500);
}

TEST_F(BTreeTest, ANodeFreedInTheTreeLeavesIt) {
  Add(1);
  {
    Entry entry{2, 99};
    Tree::TreeNode node(&entry);
    tree.Add(node);
    EXPECT_EQ(tree.Count(), 2);
  }
  EXPECT_EQ(tree.Count(), 1);
  ExpectInOrder(Walk(), 1);
}

}  // namespace
