#pragma once

#include <algorithm>
#include <functional>

#include "engine/core/List.h"

/// A sorted array that grows by a fixed step.
template <class T, class Less = std::less<>>
class PriorityQueue {
 public:
  /// `capacity`, at least 1, is also the step.
  explicit PriorityQueue(int capacity) : capacity_(capacity), step_(capacity) {}

  int Count() const { return items_.Count(); }
  int Capacity() const { return capacity_; }
  const T& operator[](int index) const { return items_[index]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Enqueue(T item) {
    if (Count() == capacity_) capacity_ += step_;
    int index = static_cast<int>(std::lower_bound(begin(), end(), item, Less()) - begin());
    items_.Insert(index, std::move(item));
  }
  /// Takes out the greatest.
  T Dequeue() { return items_.TakeLast(); }
  void Remove(int index) { items_.RemoveAt(index); }
  void Clear() { items_.Clear(); }

  /// The index of this very item among those that rank the same, or -1.
  int FindIndex(const T& item) const {
    auto [first, last] = std::equal_range(begin(), end(), item, Less());
    auto found = std::find(first, last, item);
    return found == last ? -1 : static_cast<int>(found - begin());
  }
  bool Contains(const T& item) const { return FindIndex(item) >= 0; }

 private:
  engine::List<T> items_;
  int capacity_;
  int step_;
};
