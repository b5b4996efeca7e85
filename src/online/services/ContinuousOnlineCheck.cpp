/*
 * Raises an event when the device goes online or offline, from a look at the network in each frame
 * and timed checks by NetworkController. Without a network the state turns offline at once; with
 * one, a check is asked for when it comes up and then about every 30 seconds. The answers come
 * back through SetOnline, which stays silent unless the state changes.
 */
#include "online/services/ContinuousOnlineCheck.h"

#include "engine/web/Network.h"
#include "online/services/NetworkController.h"

DESCRIBE(ContinuousOnlineCheck, Behaviour);

// Seconds.
constexpr float kTimeBetweenOnlineChecks = 30;
constexpr float kFirstOnlineCheckTimeout = 5;
constexpr float kOnlineCheckTimeout = 10;

Ref<ContinuousOnlineCheck> ContinuousOnlineCheck::Instance() {
  static Ref<ContinuousOnlineCheck> instance;
  if (!instance) instance = Scenes::Find<ContinuousOnlineCheck>();
  if (!instance) instance = Node::Create("ContinuousOnlineCheck")->AddComponent<ContinuousOnlineCheck>();
  return instance;
}

void ContinuousOnlineCheck::OnFirstFrame() {
  // Being offline from the start is no change, yet listeners must hear of it.
  const auto announceOffline = [this](bool online) {
    if (!online) OnConnectionStateChanged.Raise(false);
  };
  NetworkController::I()->CheckInternetConnection({this, announceOffline}, kFirstOnlineCheckTimeout, false);
}

void ContinuousOnlineCheck::Tick() {
  timer_ -= Time::UnscaledDelta();
  if (Network::Reach() == Reachability::None) {
    networkWasAvailable_ = false;
    networkWasDown_ = true;
    SetOnline(false);
    return;
  }
  // std::exchange reads each flag and resets it in one step, so a return of the network is seen in
  // one frame only. At the start networkWasDown_ is still false, so a network found then does not
  // count as having come back.
  const bool justCameUp = !std::exchange(networkWasAvailable_, true);
  const bool cameBack = std::exchange(networkWasDown_, false);
  if (!justCameUp && timer_ >= 0) return;
  timer_ = kTimeBetweenOnlineChecks;
  const Ref<NetworkController> controller = NetworkController::I();
  // A check under way began before the network came back, and its probes may have been lost with it.
  const bool begunWithoutNetwork = cameBack && controller->IsChecking();
  controller->CheckInternetConnection(
      {this, begunWithoutNetwork ? &ContinuousOnlineCheck::SetOnlineOrCheckAgain : &ContinuousOnlineCheck::SetOnline},
      kOnlineCheckTimeout, justCameUp);
}

void ContinuousOnlineCheck::SetOnline(bool online) {
  if (std::exchange(isOnline_, online) != online) OnConnectionStateChanged.Raise(online);
}

void ContinuousOnlineCheck::SetOnlineOrCheckAgain(bool online) {
  SetOnline(online);
  // With the timer at 0 the next Tick takes it below zero, instead of waiting out the 30 seconds.
  if (!online) timer_ = 0;
}
