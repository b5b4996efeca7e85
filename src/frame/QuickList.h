#pragma once

#include "engine/core/Log.h"

template <class T>
class QuickList;

/// Kept by value beside what it carries. It leaves its list when it is freed.
template <class T>
struct QuickListNode {
  explicit QuickListNode(T value = {}, double size = 0) : value(std::move(value)), size(size) {}
  QuickListNode(const QuickListNode&) = delete;
  QuickListNode& operator=(const QuickListNode&) = delete;
  ~QuickListNode() {
    if (CurrentList) CurrentList->Remove(*this);
  }

  QuickList<T>* CurrentList = nullptr;
  QuickListNode* Next = nullptr;
  T value;
  double size;  ///< The key of `QuickList::SortAdd`.
};

/// A singly linked list that allocates nothing. A node is in at most one.
template <class T>
class QuickList {
 public:
  using ListNode = QuickListNode<T>;

  QuickList() = default;
  QuickList(const QuickList&) = delete;
  QuickList& operator=(const QuickList&) = delete;
  ~QuickList() { Clear(); }

  // These two ignore a node that is in a list already.
  void Add(ListNode& node) {
    if (!node.CurrentList) InsertAfter(nullptr, node);
  }
  void AddAtEnd(ListNode& node) {
    if (!node.CurrentList) InsertAfter(LastNode, node);
  }

  /// Keeps the list in descending order of size; the node goes before its equals.
  void SortAdd(ListNode& node) {
    if (node.CurrentList) return engine::Log::Error("Tried to add node to list although it already had a list");
    ListNode* previous = nullptr;
    for (ListNode* each = FirstNode; each && each->size > node.size; each = each->Next) previous = each;
    InsertAfter(previous, node);
  }

  void Remove(ListNode& node) {
    if (node.CurrentList != this) return engine::Log::Error("Tried to remove node from list it wasn't in");
    ListNode* previous = nullptr;
    for (ListNode* each = FirstNode; each != &node; each = each->Next) previous = each;
    LinkAfter(previous) = node.Next;
    if (LastNode == &node) LastNode = previous;
    node.Next = nullptr;
    node.CurrentList = nullptr;
  }

  void Clear() {
    while (FirstNode) Remove(*FirstNode);
  }

  ListNode* FirstNode = nullptr;
  ListNode* LastNode = nullptr;

 private:
  ListNode*& LinkAfter(ListNode* previous) { return previous ? previous->Next : FirstNode; }

  void InsertAfter(ListNode* previous, ListNode& node) {
    node.CurrentList = this;
    node.Next = std::exchange(LinkAfter(previous), &node);
    if (!node.Next) LastNode = &node;
  }
};
