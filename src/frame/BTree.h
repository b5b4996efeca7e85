#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Log.h"

template <class T>
class BTree;

/// Kept by value beside what it carries. It leaves its tree when it is freed.
template <class T>
struct BTreeNode {
  explicit BTreeNode(T value = {}) : value(std::move(value)) {}
  BTreeNode(const BTreeNode&) = delete;
  BTreeNode& operator=(const BTreeNode&) = delete;
  ~BTreeNode() {
    if (CurrentBTree) CurrentBTree->Remove(*this);
  }

  void Clear() {
    CurrentBTree = nullptr;
    LeftNode = RightNode = ParentNode = nullptr;
  }

  T value;
  float size = 0;         ///< The sort value, as it was when the node was added.
  uint32_t priority = 0;  ///< Nodes of higher priority lie above those of lower: it keeps the tree shallow.
  BTree<T>* CurrentBTree = nullptr;
  BTreeNode* LeftNode = nullptr;
  BTreeNode* RightNode = nullptr;
  BTreeNode* ParentNode = nullptr;
};

/// A search tree that allocates nothing. Nodes of equal sort value stay in the order they were added. Each node is
/// given a priority as it comes and rotated up above those of lower priority, so the tree stays shallow whatever the
/// order of its values, a row of equal ones included; rotations leave the order of a walk as it was. The root is a
/// sentinel that never moves.
template <class T>
class BTree {
 public:
  using TreeNode = BTreeNode<T>;

  explicit BTree(std::function<float(const T&)> getSortValue) : getSortValue_(std::move(getSortValue)) {}
  ~BTree() { Clear(); }

  /// A sentinel with no value and a sort value of 0. Callers walk the links themselves.
  TreeNode* Root() { return &root_; }
  int Count() const { return count_; }
  bool Contains(const TreeNode& node) const { return node.CurrentBTree == this; }

  void Add(TreeNode& node) {
    if (node.CurrentBTree) {
      if (!Contains(node)) engine::Log::Error("Try to ADD BTreeNode thats ALREADY in an other List");
      return;
    }
    node.size = getSortValue_(node.value);
    node.CurrentBTree = this;
    TreeNode* next = &root_;
    TreeNode** link;
    do {
      node.ParentNode = next;
      link = node.size < next->size ? &next->LeftNode : &next->RightNode;
    } while ((next = *link));
    *link = &node;
    ++count_;
    node.priority = NextPriority();
    while (node.ParentNode != &root_ && node.ParentNode->priority < node.priority) RotateUp(node);
  }

  void Remove(TreeNode& node) {
    if (!Contains(node)) {
      if (node.CurrentBTree) engine::Log::Error("Try to REMOVE BTreeNode thats NOT in THIS List");
      return;
    }
    Unlink(node);
    node.Clear();
    --count_;
  }

  /// Takes the node's sort value anew. False when it is not in this tree.
  bool Sort(TreeNode& node) {
    if (!Contains(node)) return false;
    Remove(node);
    Add(node);
    return true;
  }

  void Clear() {
    ClearSubtree(&root_);
    count_ = 0;
  }

 private:
  /// Rotates the node down below its children, the one of higher priority going up, until it has one at most.
  static void Unlink(TreeNode& node) {
    while (node.LeftNode && node.RightNode)
      RotateUp(node.LeftNode->priority > node.RightNode->priority ? *node.LeftNode : *node.RightNode);
    Replace(node, node.LeftNode ? node.LeftNode : node.RightNode);
  }

  /// Puts the node in its parent's place, and the parent below it, keeping the order of a walk.
  static void RotateUp(TreeNode& node) {
    TreeNode& parent = *node.ParentNode;
    TreeNode* const grandparent = parent.ParentNode;
    TreeNode** inner = parent.LeftNode == &node ? &node.RightNode : &node.LeftNode;
    (parent.LeftNode == &node ? parent.LeftNode : parent.RightNode) = *inner;
    if (*inner) (*inner)->ParentNode = &parent;
    *inner = &parent;
    parent.ParentNode = &node;
    node.ParentNode = grandparent;
    (grandparent->LeftNode == &parent ? grandparent->LeftNode : grandparent->RightNode) = &node;
  }

  /// Priorities from a fixed sequence, so that a tree takes the same shape in every run.
  uint32_t NextPriority() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    return seed_;
  }

  static void Replace(TreeNode& node, TreeNode* heir) {
    TreeNode* parent = node.ParentNode;
    (parent->RightNode == &node ? parent->RightNode : parent->LeftNode) = heir;
    if (heir) heir->ParentNode = parent;
  }

  static void ClearSubtree(TreeNode* node) {
    if (!node) return;
    ClearSubtree(node->RightNode);
    ClearSubtree(node->LeftNode);
    node->Clear();
  }

  std::function<float(const T&)> getSortValue_;
  int count_ = 0;
  uint32_t seed_ = 2463534242u;
  TreeNode root_;
};
