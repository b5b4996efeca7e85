#include "online/server/VersionStateManager.h"

#include "engine/storage/Preferences.h"

void VersionStateManager::GetVersionCheckState(VimoServerAPI::VersionCallback callback) {
  if (hasUpdatedData_) return callback(versionCheckState_, std::nullopt);
  callbacks_.Add(std::move(callback));
  if (std::exchange(isRequestInProgress_, true)) return;
  VimoServerAPI::GetVersionCheckState({this, &VersionStateManager::OnAnswer});
}

bool VersionStateManager::HasCachedLockApp() { return Preferences::GetInt(kAppLockedKey) == 1; }

void VersionStateManager::OnAnswer(const std::optional<VimoServerAPI::VersionCheckState>& state,
                                   const std::optional<KeloServerAPI::Error>& error) {
  if (state) {
    versionCheckState_ = state;
    hasUpdatedData_ = true;
    if (state->lockApp) {
      Preferences::SetInt(kAppLockedKey, 1);
    } else {
      Preferences::Remove(kAppLockedKey);
    }
    Preferences::Flush();
  } else if (!versionCheckState_) {
    versionCheckState_ = {.lockApp = HasCachedLockApp()};
  }
  isRequestInProgress_ = false;
  for (const VimoServerAPI::VersionCallback& callback : std::exchange(callbacks_, {}))
    Guarded([&] { callback(versionCheckState_, error); });
}
