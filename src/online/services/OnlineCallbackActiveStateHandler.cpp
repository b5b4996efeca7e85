/*
 * Listens to ContinuousOnlineCheck while active and, at each change it is set to heed, switches
 * all its nodes on or off together.
 */
#include "online/services/OnlineCallbackActiveStateHandler.h"

#include "online/services/ContinuousOnlineCheck.h"

DESCRIBE_ENUM(OnlineCallbackActiveStateHandler::OnlineState, Online, Offline);
DESCRIBE(OnlineCallbackActiveStateHandler, Behaviour, subscribeToOnlineCallbacks, subscribeToOfflineCallbacks,
         sceneObjectsActiveOnState, sceneObjects);

void OnlineCallbackActiveStateHandler::OnActivate() {
  watcher_ = ContinuousOnlineCheck::Instance();
  watcher_->OnConnectionStateChanged.Add(this, &OnlineCallbackActiveStateHandler::OnConnectionStateChanged);
}

void OnlineCallbackActiveStateHandler::OnDeactivate() {
  // The watcher may have gone with its scene. Asking Instance() here instead could make a new one.
  if (!watcher_) return;
  watcher_->OnConnectionStateChanged.Remove(this, &OnlineCallbackActiveStateHandler::OnConnectionStateChanged);
}

void OnlineCallbackActiveStateHandler::OnConnectionStateChanged(bool online) {
  if (!(online ? subscribeToOnlineCallbacks : subscribeToOfflineCallbacks)) return;
  // With the state set to Offline, going offline compares false with false and shows the nodes;
  // going online hides them.
  const bool shown = online == (sceneObjectsActiveOnState == OnlineState::Online);
  for (Ref<Node> object : sceneObjects) {
    if (object) object->SetActive(shown);
  }
}
