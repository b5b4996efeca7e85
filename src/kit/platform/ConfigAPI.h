#pragma once

#include "engine/Engine.h"

namespace Kelo::Config {

/// One feature setting: a data asset in the resource folder "KeloConfig".
class Item : public Asset {
 public:
  enum class DataType { String, Number, Boolean };
  enum class ConfigType { Build, Remote };

  std::string key;
  DataType dataType = DataType::String;
  ConfigType configType = ConfigType::Build;
  std::string defaultValue;
  std::string editorValue;  ///< What tools see in place of `defaultValue`.
  std::string editDate;
};

/// Looks the settings up by key. T is `std::string`, `bool` or `float`. An unknown key, a value that does not fit its
/// type and two items with one key all throw.
class ConfigAPI {
 public:
  static ConfigAPI& Instance();

  void RefreshToggleDictionary();

  template <class T>
  T Get(const std::string& key) {
    return Read<T>(key, !App::IsPlaying());
  }
  template <class T>
  T GetDefaultValue(const std::string& key) {
    return Read<T>(key, false);
  }
  template <class T>
  T GetEditorValue(const std::string& key) {
    return Read<T>(key, true);
  }

  static std::string GetAsString(const Item& item, bool useEditorValue);
  /// Everything but "false", in any case, is true.
  static bool GetAsBool(const Item& item, bool useEditorValue);
  static float GetAsNumber(const Item& item, bool useEditorValue);

 private:
  ConfigAPI() { RefreshToggleDictionary(); }

  const Item& Find(const std::string& key);

  template <class T>
  T Read(const std::string& key, bool useEditorValue) {
    if constexpr (std::is_same_v<T, std::string>) {
      return GetAsString(Find(key), useEditorValue);
    } else if constexpr (std::is_same_v<T, bool>) {
      return GetAsBool(Find(key), useEditorValue);
    } else {
      static_assert(std::is_same_v<T, float>, "Illegal type of config item");
      return GetAsNumber(Find(key), useEditorValue);
    }
  }

  Table<std::string, Ref<Item>> configItems_;
};

}  // namespace Kelo::Config
