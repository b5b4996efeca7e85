#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Small values that persist between runs, in "preferences.json" in the data folder. A key holds one value, and
/// asking for another type gives the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
/// For a value that makes no sense: the store as the disk holds it goes to "damaged/<time>/preferences.json" in the
/// data folder, and the key is removed and flushed. Throws `FileError`.
void SetAsideValue(std::string_view key);
void Clear();

/// Writes all changes, atomically. A failure gives false, and the next call tries again; it is logged once until a
/// flush works again. The engine also calls this after the app's pause and quit hooks.
bool Flush();

/// The store as a flush writes it, taken to be written on another thread. A later one has a higher number.
struct Unflushed {
  std::string text;
  uint64_t number = 0;
};
/// What a flush would write now, to be written by `Write`: the store counts as flushed from now on. Nothing while
/// nothing has changed, or while the file could not be read, which only `Flush` mends.
std::optional<Unflushed> TakeUnflushed();
/// Writes what `TakeUnflushed` gave, atomically, on any thread, unless a later store has been written already.
/// Throws `FileError`; then `Unwritten` has the next flush write the store again.
void Write(const Unflushed& unflushed);
void Unwritten();

/// Forgets what is in memory, unflushed changes included, as the end of a run does.
void Unload();

}  // namespace engine::Preferences
