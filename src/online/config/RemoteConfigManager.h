#pragma once

#include <optional>
#include <string>

#include "frame/Singleton.h"

/// The switches and texts of remote configuration, read anew after every scene load.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
 public:
  using Values = Table<std::string, Data>;

  Event<const Values&> OnRemoteConfigRefreshed;

  /// A missing key, or a value of another type, is a logged error: it gives false and clears `value`.
  bool TryGetValue(const std::string& key, bool& value);
  bool TryGetValue(const std::string& key, std::string& value);
  void Refresh();

  static Values GetRemoteConfigs();
  /// In mock-up mode the values are those of `MockupRemoteConfigs`.
  static bool IsMockupMode() { return isMockupMode_; }
  void SetToMockupMode(bool on, bool refresh);
  static bool IsChineseDevice();

 protected:
  void OnCreate() override;

 private:
  /// Null, with an error logged, unless the key has a value of that type.
  const Data* Find(const std::string& key, bool (Data::*hasType)() const, std::string_view typeName);

  static inline bool isMockupMode_ = false;
  std::optional<Values> stateDictionary_;
};
