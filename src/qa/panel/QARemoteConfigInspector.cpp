/*
 * Lists the configuration values as rows and shows the mock-up controls only in mock-up mode. The
 * first frame subscribes to the manager's refresh event and then lists the current values. The two
 * buttons only pass their change on and redraw nothing themselves; rows and controls are redrawn
 * by the handler of the refresh event.
 */
#include "qa/panel/QARemoteConfigInspector.h"

#include "online/config/MockupRemoteConfigs.h"
#include "qa/panel/QARemoteConfigRow.h"

DESCRIBE(QARemoteConfigInspector, Behaviour, QARemoteConfigRowTemplate, ResetButton,
         RemoteConfigScrollViewContentTransform, MockupToggleCheckmark);
DESCRIBE_METHODS(QARemoteConfigInspector, LoadAndInspectRemoteConfig, SetMockupMode, ResetMockupValuesToDefault);

void QARemoteConfigInspector::OnFirstFrame() {
  UpdateButtonsState();
  RemoteConfigManager::I()->OnRemoteConfigRefreshed.Add(this, &QARemoteConfigInspector::OnRemoteConfigRefreshed);
  subscribed_ = true;
  LoadAndInspectRemoteConfig();
}

void QARemoteConfigInspector::OnDestroyed() {
  // A panel destroyed before its first frame never subscribed, so it has nothing to remove.
  if (!subscribed_) return;
  if (const Ref<RemoteConfigManager> manager = RemoteConfigManager::I()) {
    manager->OnRemoteConfigRefreshed.Remove(this, &QARemoteConfigInspector::OnRemoteConfigRefreshed);
  }
}

void QARemoteConfigInspector::UpdateButtonsState() {
  const bool mockup = RemoteConfigManager::IsMockupMode();
  if (MockupToggleCheckmark) MockupToggleCheckmark->SetActive(mockup);
  if (ResetButton) ResetButton->SetActive(mockup);
}

void QARemoteConfigInspector::LoadAndInspectRemoteConfig() { BuildRows(RemoteConfigManager::GetRemoteConfigs()); }

void QARemoteConfigInspector::BuildRows(const RemoteConfigManager::Values& values) {
  // The nodes go before the list is cleared, as the list is what tells which copies to destroy.
  for (const Ref<QARemoteConfigRow> row : remoteConfigRows) {
    if (row) Destroy(row->node());
  }
  remoteConfigRows.Clear();
  // Without a template the old rows are gone all the same, and the list stays empty.
  if (!QARemoteConfigRowTemplate) return;
  for (const auto& [key, value] : values) {
    const Ref<Node> copy = Instantiate(QARemoteConfigRowTemplate->node(), RemoteConfigScrollViewContentTransform);
    // Shows the copy even where the template itself is kept hidden.
    copy->SetActive(true);
    const Ref<QARemoteConfigRow> row = copy->GetComponent<QARemoteConfigRow>();
    row->Init(key, value);
    remoteConfigRows.Add(row);
  }
}

void QARemoteConfigInspector::SetMockupMode() {
  RemoteConfigManager::I()->SetToMockupMode(!RemoteConfigManager::IsMockupMode(), true);
}

void QARemoteConfigInspector::ResetMockupValuesToDefault() {
  // The reset comes first, so that the refresh finds the defaults in place.
  MockupRemoteConfigs::ResetToDefaults();
  RemoteConfigManager::I()->Refresh();
}

void QARemoteConfigInspector::OnRemoteConfigRefreshed(const RemoteConfigManager::Values& values) {
  BuildRows(values);
  UpdateButtonsState();
}
