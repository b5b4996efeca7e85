/*
 * Keeps a table of texts by key in memory, filled from one JSON preference on first use. Changes
 * stay in memory until `Save` writes the whole table back.
 */
#include "persistence/Diagnostics.h"

#include "engine/storage/Preferences.h"

namespace Diagnostics {
namespace {

using Store = Table<std::string, List<std::string>>;

constexpr const char* kPreferenceKey = "diagnostics";
constexpr int kTextsForEachKey = 20;

std::optional<Store> savedStrings;

Store& LoadedStore() {
  if (savedStrings) return *savedStrings;
  try {
    return savedStrings.emplace(FromData<Store>(Data::FromJson(Preferences::GetString(kPreferenceKey, "{}"))));
  } catch (const std::exception&) {
    // An unreadable preference counts as an empty table, which the next `Save` writes over it.
    return savedStrings.emplace();
  }
}

}  // namespace

void SaveDiagnosticsString(const std::string& key, const std::string& text) {
  List<std::string>& texts = LoadedStore().GetOrAdd(key);
  // A repeated text keeps its old place, so the 21st distinct one pushes out the text that was
  // first added earliest.
  if (!texts.Contains(text)) texts.Add(text);
  if (texts.Count() > kTextsForEachKey) texts.RemoveAt(0);
}

std::optional<List<std::string>> TryGetDiagnosticsString(const std::string& key) {
  const List<std::string>* texts = LoadedStore().Find(key);
  return texts ? std::optional(*texts) : std::nullopt;
}

void RemoveLegacyDiagnosticPaths(const List<std::string>& prefixes) {
  bool wasLoaded = savedStrings.has_value();
  for (const std::string& key : LoadedStore().Keys()) {
    if (std::ranges::any_of(prefixes, [&](const std::string& prefix) { return key.starts_with(prefix); }))
      savedStrings->Remove(key);
  }
  Save();
  // A table loaded just for this cleanup is dropped again, after `Save` has stored it.
  if (!wasLoaded) savedStrings.reset();
}

void Save() {
  if (savedStrings) Preferences::SetString(kPreferenceKey, ToData(*savedStrings).ToJson());
}

}  // namespace Diagnostics
