#pragma once

#include "online/server/VimoServerAPI.h"

/// Asks the server about this version once in a run, however many want to know, and remembers a lock between runs.
class VersionStateManager : public Object {
 public:
  static constexpr const char* kAppLockedKey = "kelo_server_version_check_state_app_locked";

  /// With an error comes the state that was last known.
  void GetVersionCheckState(VimoServerAPI::VersionCallback callback);
  static bool HasCachedLockApp();

 private:
  void OnAnswer(const std::optional<VimoServerAPI::VersionCheckState>& state,
                const std::optional<KeloServerAPI::Error>& error);

  bool isRequestInProgress_ = false;
  bool hasUpdatedData_ = false;
  std::optional<VimoServerAPI::VersionCheckState> versionCheckState_;
  List<VimoServerAPI::VersionCallback> callbacks_;
};
