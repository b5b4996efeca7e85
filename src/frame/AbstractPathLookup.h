#pragma once

#include <algorithm>
#include <string>

#include "engine/Engine.h"

namespace Extensions {

/// In a list that is sorted by `GetKey()`: the index of the key, or where it would have to be inserted.
template <class Key, class Entry>
int BinarySearch(const Key& key, const List<Entry>& list, bool& exists) {
  auto place = std::partition_point(list.begin(), list.end(), [&](const Entry& entry) { return entry.GetKey() < key; });
  exists = place != list.end() && place->GetKey() == key;
  return static_cast<int>(place - list.begin());
}

}  // namespace Extensions

/// A table from keys to template paths. An entry has `GetKey()` and a `TemplatePathID`, its index into `Paths`.
template <class Entry, class Key>
class AbstractPathLookup : public Asset {
 public:
  List<std::string> Paths;
  List<Entry> Entries;  ///< Sorted by key.

  /// Null when the key is unknown.
  const Entry* GetEntry(const Key& key) const {
    bool exists;
    int index = Extensions::BinarySearch(key, Entries, exists);
    return exists ? &Entries[index] : nullptr;
  }
  /// Empty when the key is unknown.
  std::string GetPath(const Key& key) const {
    const Entry* entry = GetEntry(key);
    return entry ? Paths[entry->TemplatePathID] : std::string();
  }

  // For the tools that build the tables.

  void Clear() {
    Entries.Clear();
    Paths.Clear();
  }
  int AddPathIfAbsentAndReturnIndex(const std::string& path) {
    if (int index = Paths.IndexOf(path); index >= 0) return index;
    Paths.Add(path);
    return Paths.Count() - 1;
  }
  void InsertNewOrReplaceExisting(const Key& key, Entry entry) {
    bool exists;
    int index = Extensions::BinarySearch(key, Entries, exists);
    if (exists) Entries.RemoveAt(index);
    Entries.Insert(index, std::move(entry));
  }
  /// Drops the paths that no entry uses.
  void CleanPaths() {
    for (int i = Paths.Count() - 1; i >= 0; --i) {
      if (std::ranges::count(Entries, i, &Entry::TemplatePathID) > 0) continue;
      Paths.RemoveAt(i);
      for (Entry& entry : Entries) entry.TemplatePathID -= entry.TemplatePathID > i;
    }
  }
};
