/*
 * Serves settings from an index of loaded items by key. A read finds the item, checks that it has
 * the requested type, picks its editor or default text, and converts that text on the spot, so no
 * parsed value is stored. The index is filled on construction and rebuilt whenever a key is not
 * found in it.
 */
#include "kit/platform/ConfigAPI.h"

#include <charconv>

#include "engine/text/Unicode.h"

namespace Kelo::Config {

DESCRIBE_ENUM(Item::DataType, String, Number, Boolean);
DESCRIBE_ENUM(Item::ConfigType, Build, Remote);
DESCRIBE(Item, Asset, key, dataType, configType, defaultValue, editorValue, editDate);

namespace {

// The type is checked before any text is chosen, so a Number item read as a string throws even
// though its text would do. The result refers into the item and is not a copy.
const std::string& ChosenValue(const Item& item, bool useEditorValue, Item::DataType type, const char* typeName) {
  if (item.dataType != type) throw std::runtime_error(fmt::format("Config item type is not set to {}", typeName));
  return useEditorValue ? item.editorValue : item.defaultValue;
}

/// Also takes blanks around it, thousands separators, a currency sign, a trailing sign, and parentheses for a minus.
std::optional<float> ParseLenientNumber(std::string text) {
  // The currency sign takes more than one byte in UTF-8, so its whole byte length is erased.
  if (const size_t at = text.find("¤"); at != text.npos) text.erase(at, std::strlen("¤"));
  std::erase(text, ',');
  text.erase(0, text.find_first_not_of(" \t\r\n"));
  // For an empty or blank text the search gives npos, and npos + 1 wraps to 0, so the text stays
  // empty and the parse below fails.
  text.erase(text.find_last_not_of(" \t\r\n") + 1);

  // "(1,250.5)" has lost its comma by now and becomes "-1250.5".
  if (text.starts_with('(') && text.ends_with(')')) text = '-' + text.substr(1, text.size() - 2);
  // Moves a trailing sign to the front: "5-" becomes "-5".
  if (text.ends_with('-') || text.ends_with('+')) std::rotate(text.begin(), text.end() - 1, text.end());
  // std::from_chars takes a leading minus but no leading plus.
  if (text.starts_with('+')) text.erase(0, 1);

  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // std::from_chars stops quietly at the first character it cannot use, so the end is compared
  // too; otherwise "12px" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

ConfigAPI& ConfigAPI::Instance() {
  // Built on the first call, which loads the items. If that throws, the next call tries again.
  static ConfigAPI instance;
  return instance;
}

void ConfigAPI::RefreshToggleDictionary() {
  configItems_.Clear();
  for (const std::string& path : Assets::PathsUnder("KeloConfig")) {
    const Ref<Item> item = Assets::Load<Item>(path);
    if (!item) continue;
    // For a new key GetOr hands back the item itself, so the two differ only when another item
    // already holds the key.
    if (configItems_.GetOr(item->key, item) != item) {
      throw std::runtime_error(fmt::format("Multiple config items with key {} exists!", item->key));
    }
    configItems_.Set(item->key, item);
  }
}

std::string ConfigAPI::GetAsString(const Item& item, bool useEditorValue) {
  return ChosenValue(item, useEditorValue, Item::DataType::String, "string");
}

bool ConfigAPI::GetAsBool(const Item& item, bool useEditorValue) {
  // Blanks are not trimmed: "False" reads as false, but "false " with a blank reads as true.
  return Unicode::ToLower(ChosenValue(item, useEditorValue, Item::DataType::Boolean, "boolean")) != "false";
}

float ConfigAPI::GetAsNumber(const Item& item, bool useEditorValue) {
  const auto number = ParseLenientNumber(ChosenValue(item, useEditorValue, Item::DataType::Number, "a number"));
  if (!number) throw std::runtime_error("Config item value could not be parsed as a number");
  return *number;
}

const Item& ConfigAPI::Find(const std::string& key) {
  // A miss reloads all items before giving up, so an item added since the last load is found. Each
  // lookup of an unknown key costs a full reload.
  if (!configItems_.Contains(key)) RefreshToggleDictionary();
  if (!configItems_.Contains(key)) throw std::invalid_argument("Unknown config item");
  return *configItems_[key];
}

}  // namespace Kelo::Config
