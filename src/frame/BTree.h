#pragma once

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
  float size = 0;  ///< The sort value, as it was when the node was added.
  BTree<T>* CurrentBTree = nullptr;
  BTreeNode* LeftNode = nullptr;
  BTreeNode* RightNode = nullptr;
  BTreeNode* ParentNode = nullptr;
};

/// An unbalanced search tree that allocates nothing. Nodes of equal sort value stay in the order they were added.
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
  static void Unlink(TreeNode& node) {
    if (!node.LeftNode || !node.RightNode) return Replace(node, node.LeftNode ? node.LeftNode : node.RightNode);
    TreeNode* successor = node.RightNode;
    while (successor->LeftNode) successor = successor->LeftNode;
    Unlink(*successor);
    successor->LeftNode = node.LeftNode;
    successor->RightNode = node.RightNode;
    for (TreeNode* child : {node.LeftNode, node.RightNode}) {
      if (child) child->ParentNode = successor;
    }
    Replace(node, successor);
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
  TreeNode root_;
};
