/*
 * Shows or hides an object by remote switches whenever the save manager raises `OnLoadedAll`,
 * which it listens to only while active.
 */
#include "online/config/RemoteConfigObjectToggle.h"

#include "online/config/RemoteConfigManager.h"
#include "persistence/VimoSerialization.h"

DESCRIBE(RemoteConfigObjectToggle, Behaviour, ToggleObject, BooleanKeys);

void RemoteConfigObjectToggle::OnActivate() {
  saveManager_ = VimoSerialization::Instance();
  saveManager_->OnLoadedAll.Add(this, &RemoteConfigObjectToggle::Refresh);
}

void RemoteConfigObjectToggle::OnDeactivate() {
  // The manager kept from activation is used, so that the listener is removed from where it was
  // added.
  if (saveManager_) saveManager_->OnLoadedAll.Remove(this, &RemoteConfigObjectToggle::Refresh);
}

void RemoteConfigObjectToggle::Refresh() {
  // Saved objects can finish loading before the first frame, so the default is not left to that.
  if (!ToggleObject) ToggleObject = node();
  ToggleObject->SetActive(ShouldEnable());
}

bool RemoteConfigObjectToggle::ShouldEnable() const {
  // One key that is missing or off is enough to hide the object. With no keys it is shown.
  return std::ranges::all_of(BooleanKeys, [](const std::string& key) {
    bool on = false;
    return RemoteConfigManager::I()->TryGetValue(key, on) && on;
  });
}
