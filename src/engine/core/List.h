/*
 * Wraps a `std::vector` so that access by index is checked against the current length, and a bad
 * index throws a `Fault` where the bare vector would be undefined. Loops go through the same
 * check: a cursor keeps the list and a position, and looks the element up again at each
 * dereference. Lengths and positions are ints outside, so negative ones are caught before they
 * reach the vector's unsigned sizes.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

/// A growable array that throws on a bad index. Its iterators are indices, so changing the list during a loop is
/// never undefined: the loop misses what is appended, and throws if the list shrinks. Where handlers remove
/// entries, walk by index or over `Copy()`.
template <class T>
class List {
  // A packed `std::vector<bool>` has no real bool to refer to, so `operator[]` could not return a
  // `bool&`. The implicit constructor lets `Add` and `IndexOf` pass plain bools.
  struct Flag {  // Keeps std::vector from packing bits.
    Flag(bool value = false) : value(value) {}
    bool operator==(const Flag&) const = default;
    bool value;
  };
  static constexpr bool kFlags = std::is_same_v<T, bool>;

  // Holds no pointer to an element, so it survives a reallocation of the vector, but the list
  // itself must outlive it. Comparisons look at the index alone, so they mean something only
  // between cursors of the same list.
  template <class Owner, class Value>
  struct Cursor {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Value& operator*() const { return (*list)[index]; }
    Value* operator->() const { return &(*list)[index]; }
    Value& operator[](difference_type n) const { return (*list)[index + n]; }
    Cursor& operator++() { return ++index, *this; }
    Cursor& operator--() { return --index, *this; }
    Cursor operator++(int) { return {list, index++}; }
    Cursor operator--(int) { return {list, index--}; }
    Cursor& operator+=(difference_type n) { return index += n, *this; }
    Cursor& operator-=(difference_type n) { return index -= n, *this; }
    Cursor operator+(difference_type n) const { return {list, index + n}; }
    Cursor operator-(difference_type n) const { return {list, index - n}; }
    friend Cursor operator+(difference_type n, Cursor cursor) { return cursor + n; }
    difference_type operator-(const Cursor& other) const { return index - other.index; }
    bool operator==(const Cursor& other) const { return index == other.index; }
    auto operator<=>(const Cursor& other) const { return index <=> other.index; }

    Owner* list = nullptr;
    difference_type index = 0;
  };

 public:
  using value_type = T;
  using iterator = Cursor<List, T>;
  using const_iterator = Cursor<const List, const T>;

  List() = default;
  // Parentheses matter for ints: `List<int>(3)` holds three zeros, `List<int>{3}` holds a single
  // 3.
  explicit List(int count) { Resize(count); }
  List(int count, const T& value) : items_(CheckedCount(count), value) {}
  List(std::initializer_list<T> items) : items_(items.begin(), items.end()) {}
  // Without the constraint, `List<float>(3, 7)` would pick this constructor, as two ints match it
  // exactly, and not the count and value.
  template <std::input_iterator It>
  List(It first, It last) : items_(first, last) {}

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }

  T& operator[](std::ptrdiff_t index) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends: -1
    // fails it whatever the length.
    if (static_cast<size_t>(index) >= items_.size()) detail::ThrowBadIndex(index, items_.size());
    if constexpr (kFlags) {
      return items_[index].value;
    } else {
      return items_[index];
    }
  }
  const T& operator[](std::ptrdiff_t index) const { return const_cast<List&>(*this)[index]; }
  T& First() { return (*this)[0]; }
  const T& First() const { return (*this)[0]; }
  // On an empty list this asks for index -1, and so throws.
  T& Last() { return (*this)[Count() - 1]; }
  const T& Last() const { return (*this)[Count() - 1]; }

  /// -1 when there is none.
  template <class Predicate>
  int FindIndex(Predicate matches) const {
    for (int i = 0; i < Count(); ++i) {
      if (matches((*this)[i])) return i;
    }
    return -1;
  }
  int IndexOf(const T& value) const {
    auto found = std::find(items_.begin(), items_.end(), value);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }

  void Add(T value) { items_.push_back(std::move(value)); }
  template <class Range>
  void AddRange(const Range& values) {
    // `Add` copies each value before the vector can move, and the end is fixed when the loop
    // starts, so adding a list to itself turns {1, 2} into {1, 2, 1, 2}.
    for (const auto& value : values) Add(value);
  }
  void Insert(int index, T value) {
    // An index equal to the count is allowed, and appends.
    if (index < 0 || index > Count()) detail::ThrowBadIndex(index, items_.size());
    items_.insert(items_.begin() + index, std::move(value));
  }
  void RemoveAt(int index) {
    if (!HasIndex(index)) detail::ThrowBadIndex(index, items_.size());
    items_.erase(items_.begin() + index);
  }
  /// Removes the first equal entry, and tells whether there was one.
  bool Remove(const T& value) {
    int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  // Gives the number removed; the others keep their order.
  template <class Predicate>
  int RemoveIf(Predicate matches) {
    return static_cast<int>(std::erase_if(items_, matches));
  }
  T TakeLast() {
    // `Last` throws on an empty list before `pop_back` is reached, which would be undefined there.
    T last = std::move(Last());
    items_.pop_back();
    return last;
  }
  void Clear() { items_.clear(); }
  void Resize(int count) { items_.resize(CheckedCount(count)); }
  void Reserve(int count) { items_.reserve(CheckedCount(count)); }
  void Reverse() { std::reverse(items_.begin(), items_.end()); }
  /// Stable.
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    std::stable_sort(items_.begin(), items_.end(), less);
  }
  List Copy() const { return *this; }

  bool operator==(const List& other) const { return items_ == other.items_; }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, Count()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }
  auto rbegin() { return std::reverse_iterator(end()); }
  auto rend() { return std::reverse_iterator(begin()); }
  size_t size() const { return items_.size(); }
  T* data() { return items_.data(); }
  const T* data() const { return items_.data(); }

 private:
  // A negative int would otherwise convert to an enormous `size_t`.
  static size_t CheckedCount(int count) {
    if (count < 0) detail::ThrowFault("A list cannot have a negative length");
    return count;
  }

  std::vector<std::conditional_t<kFlags, Flag, T>> items_;
};

}  // namespace engine
