/*
 * Keeps small typed values in one map in memory, backed by a JSON file. The first access reads the
 * file; setters change the map and mark it, and `Flush`, or `TakeUnflushed` followed by `Write`,
 * puts the whole map on disk again. Both ways number their texts from one counter, and
 * `WriteNumbered` drops a text that is older than the one written last. Only that writing takes a
 * lock; the rest shares `loadedStore` and `taken` without one, and so belongs on one thread.
 */
#include "engine/storage/Preferences.h"

#include <map>
#include <mutex>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"

namespace engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  Values values;
  bool changed = false;
  bool unreadable = false;  ///< The disk failed, so the file may be sound and must not be overwritten.
  bool failing = false;     ///< The last flush failed, and said so: a disk that stays full is told of once.
};

// Empty until the first access and after `Unload`; the next access then reads the file again.
std::optional<Store> loadedStore;

std::filesystem::path StoreFile() { return Files::DataFolder() / "preferences.json"; }

/// Texts of the store are written one at a time, and none over a later one, whichever thread writes it.
struct Writes {
  std::mutex mutex;
  // 0 means that nothing has been written yet, as the numbers start at 1.
  uint64_t written = 0;
};
Writes writes;
uint64_t taken = 0;  ///< The number of the last text taken of the store.

void WriteNumbered(const Unflushed& text) {
  std::lock_guard lock(writes.mutex);
  // Texts can arrive out of order: once 5 is on disk, 4 is dropped without an error.
  if (text.number <= writes.written) return;
  Files::WriteAtomically(StoreFile(), text.text);
  // Moves on only after the write, so a text whose write threw can be tried again under its own
  // number.
  writes.written = text.number;
}

Values ParseValues(std::string_view text) {
  Values values;
  JsonReader reader(text);
  if (reader.Next() != JsonToken::StartObject) throw FormatError("Expected an object");
  while (reader.Next() == JsonToken::PropertyName) {
    // A key that occurs twice keeps its last value.
    Value& value = values[std::string(reader.Text())];
    switch (reader.Next()) {
      case JsonToken::Integer: value = reader.Integer<int>(); break;
      case JsonToken::Float: value = reader.Float(); break;
      case JsonToken::String: value = std::string(reader.Text()); break;
      // One value of another kind, such as a nested object, makes the whole file count as damaged,
      // not just its key.
      default: throw FormatError("Expected a number or a text");
    }
  }
  return values;
}

std::string FormatValues(const Values& values) {
  JsonWriter writer;
  writer.StartObject();
  for (const auto& [key, value] : values) {
    writer.Name(key);
    std::visit([&](const auto& held) { writer.Value(held); }, value);
  }
  writer.EndObject();
  return writer.Take();
}

/// Throws `FileError`. A file that makes no sense is set aside and counts as empty.
Values ReadValues() {
  if (Files::DataFolder().empty() || !Files::Disk().Exists(StoreFile())) return {};
  try {
    return ParseValues(Files::Read(StoreFile()));
  } catch (const FormatError& error) {
    // Each damage keeps a copy of its own.
    const std::filesystem::path aside = Files::UnusedDamagedFolder() / StoreFile().filename();
    Files::Disk().CreateFolder(aside.parent_path());
    Files::Disk().Rename(StoreFile(), aside);
    Log::Error("The preferences are damaged ({}) and were moved to {}", error.what(), aside.string());
    return {};
  }
}

Store& TheStore() {
  if (loadedStore) return *loadedStore;
  // Put in place before reading, so that a failed read leaves an empty store, marked unreadable,
  // and later accesses do not go back to the disk.
  loadedStore.emplace();
  try {
    loadedStore->values = ReadValues();
  } catch (const FileError& error) {
    loadedStore->unreadable = true;
    Log::Error("The preferences were not read: {}", error.what());
  }
  return *loadedStore;
}

// Null when the key is absent or holds another type; nothing is converted. The pointer leads into
// the map, so it must be used before the entry is changed or removed.
template <class T>
const T* FindValue(std::string_view key) {
  const Values& values = TheStore().values;
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

void StoreValue(std::string_view key, const Value& value) {
  Store& store = TheStore();
  const auto [entry, added] = store.values.try_emplace(std::string(key), value);
  // Setting an equal value causes no write. Values of different types are never equal here, so 1
  // as a float replaces 1 as an integer.
  if (!added && entry->second == value) return;
  entry->second = value;
  store.changed = true;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = FindValue<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = FindValue<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindValue<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Has(std::string_view key) { return TheStore().values.contains(key); }

void SetInt(std::string_view key, int value) { StoreValue(key, value); }

void SetFloat(std::string_view key, float value) { StoreValue(key, value); }

void SetString(std::string_view key, std::string_view value) { StoreValue(key, std::string(value)); }

void Remove(std::string_view key) {
  Store& store = TheStore();
  if (store.values.erase(std::string(key))) store.changed = true;
}

void SetAsideValue(std::string_view key) {
  if (!Files::DataFolder().empty() && Files::Disk().Exists(StoreFile())) {
    const std::filesystem::path aside = Files::UnusedDamagedFolder() / StoreFile().filename();
    Files::Disk().CreateFolder(aside.parent_path());
    // A copy and not a move, because the other values stay in use and their file stays in place
    // until the flush below.
    Files::WriteAtomically(aside, Files::Read(StoreFile()));
    Log::Warning("The preference {} makes no sense, and goes; the preferences as they were are kept in {}", key,
                 aside.string());
  }
  Remove(key);
  Flush();
}

// Nothing is read first. The new store is not marked unreadable either, so the next flush replaces
// the file without merging old values back in.
void Clear() { loadedStore = Store{.changed = true}; }

bool Flush() {
  if (!loadedStore || !loadedStore->changed || Files::DataFolder().empty()) return true;
  try {
    // The file's values never reached memory, so they are read now. `merge` adds only keys that
    // memory lacks, so what was set since wins. If reading throws again, the mark stays and the
    // file is not overwritten.
    if (loadedStore->unreadable) loadedStore->values.merge(ReadValues());
    loadedStore->unreadable = false;
    WriteNumbered({FormatValues(loadedStore->values), ++taken});
  } catch (const FileError& error) {
    if (!std::exchange(loadedStore->failing, true)) Log::Error("The preferences were not saved: {}", error.what());
    return false;
  }
  loadedStore->changed = false;
  loadedStore->failing = false;
  return true;
}

std::optional<Unflushed> TakeUnflushed() {
  if (!loadedStore || !loadedStore->changed || loadedStore->unreadable || Files::DataFolder().empty())
    return std::nullopt;
  // Cleared now and not after the write, so that a change made while another thread writes marks
  // the store again and is not lost.
  loadedStore->changed = false;
  return Unflushed{FormatValues(loadedStore->values), ++taken};
}

void Write(const Unflushed& unflushed) { WriteNumbered(unflushed); }

void Unwritten() {
  if (loadedStore) loadedStore->changed = true;
}

// The counters `taken` and `written` run on, so texts taken after a reload still count as newer
// than those before it.
void Unload() { loadedStore.reset(); }

}  // namespace engine::Preferences
