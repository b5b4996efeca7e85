/*
 * Holds the scene references, the rows on show, and the flag that pairs the refresh subscription
 * with its removal.
 */
#pragma once

#include "engine/Engine.h"
#include "online/config/RemoteConfigManager.h"

class QARemoteConfigRow;

/// Lists the values of remote configuration, and lets a tester fake them in mock-up mode.
class QARemoteConfigInspector : public Behaviour {
 public:
  Ref<QARemoteConfigRow> QARemoteConfigRowTemplate;
  Ref<Node> ResetButton;
  Ref<Node> RemoteConfigScrollViewContentTransform;
  Ref<Node> MockupToggleCheckmark;
  // The rows made by the last BuildRows; the next one destroys them before it makes new ones.
  List<Ref<QARemoteConfigRow>> remoteConfigRows;

  void UpdateButtonsState();
  void LoadAndInspectRemoteConfig();
  void SetMockupMode();
  void ResetMockupValuesToDefault();
  void OnRemoteConfigRefreshed(const RemoteConfigManager::Values& values);

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  void BuildRows(const RemoteConfigManager::Values& values);

  // Set on the first frame, once the refresh handler is added.
  bool subscribed_ = false;
};
