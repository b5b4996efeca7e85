/*
 * Keeps the entries in a linked list, which gives the order, and a hash index from each key to its
 * list node, which makes lookup fast. Both must hold the same keys, so insertion ends in `Add`,
 * and removal erases from both. List nodes do not move, so a pointer or reference to a value holds
 * until its entry is removed.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/List.h"

namespace engine {

/// A hash table that is walked in insertion order. To remove entries while walking, walk over `Keys()`.
template <class K, class V>
class Table {
 public:
  using Entry = std::pair<const K, V>;
  using value_type = Entry;

  Table() = default;
  Table(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }
  // The index holds iterators into its own list. Copying it would leave them pointing into the
  // other table, so the copy is built entry by entry.
  Table(const Table& other) {
    for (const auto& [key, value] : other) Add(key, value);
  }
  Table(Table&&) = default;
  Table& operator=(Table other) {
    // Swapped list iterators stay valid and follow their nodes, so each index still matches its
    // list once both are swapped.
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Empty() const { return entries_.empty(); }
  bool Contains(const K& key) const { return index_.contains(key); }

  /// Null when the key is missing.
  V* Find(const K& key) {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  const V* Find(const K& key) const { return const_cast<Table*>(this)->Find(key); }
  /// Throws when the key is missing; `Set` is the way to insert.
  V& operator[](const K& key) {
    V* value = Find(key);
    if (!value) detail::ThrowFault("The key is not in the table of ", TypeName<V>());
    return *value;
  }
  const V& operator[](const K& key) const { return const_cast<Table&>(*this)[key]; }
  V GetOr(const K& key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }

  /// Throws when the key is there already.
  V& Add(const K& key, V value) {
    // One hash lookup both tests for the key and makes its place; the iterator is filled in once
    // the entry exists.
    auto [place, isNew] = index_.try_emplace(key);
    if (!isNew) detail::ThrowFault("The key is already in the table of ", TypeName<V>());
    place->second = entries_.emplace(entries_.end(), key, std::move(value));
    return place->second->second;
  }
  /// A replaced entry keeps its place.
  V& Set(const K& key, V value) {
    if (V* existing = Find(key)) return *existing = std::move(value);
    return Add(key, std::move(value));
  }
  V& GetOrAdd(const K& key) {
    V* value = Find(key);
    return value ? *value : Add(key, V());
  }
  bool Remove(const K& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return false;
    // Copied out first, because erasing from the index destroys what `found` points to.
    auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return true;
  }
  void Clear() {
    index_.clear();
    entries_.clear();
  }

  List<K> Keys() const {
    List<K> keys;
    for (const Entry& entry : entries_) keys.Add(entry.first);
    return keys;
  }
  List<V> Values() const {
    List<V> values;
    for (const Entry& entry : entries_) values.Add(entry.second);
    return values;
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

 private:
  std::list<Entry> entries_;
  std::unordered_map<K, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
