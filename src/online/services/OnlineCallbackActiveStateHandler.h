/*
 * Declares a behaviour that filters connection events by two flags and switches a list of nodes to
 * match.
 */
#pragma once

#include "engine/Engine.h"

class ContinuousOnlineCheck;

/// Shows or hides nodes as the connection comes and goes.
class OnlineCallbackActiveStateHandler : public Behaviour {
 public:
  enum class OnlineState { Online, Offline };

  bool subscribeToOnlineCallbacks = true;
  bool subscribeToOfflineCallbacks = true;
  // The nodes are shown in this state and hidden in the other.
  OnlineState sceneObjectsActiveOnState = OnlineState::Offline;
  List<Ref<Node>> sceneObjects;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnConnectionStateChanged(bool online);

  Ref<ContinuousOnlineCheck> watcher_;
};
