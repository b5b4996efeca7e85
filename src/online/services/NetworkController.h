#pragma once

#include "frame/Singleton.h"

/// Finds out whether the internet answers, by fetching the pages of `ServiceSettings::ConnectivityProbes`.
class NetworkController : public Singleton<NetworkController> {
 public:
  /// A check that is running answers the callback too, and keeps its own time-out, which is in real seconds. A delayed
  /// check starts after a second. Without any probe, the answer is false at once.
  void CheckInternetConnection(Action<bool> callback, float timeout, bool delayed);
  bool IsChecking() const { return checking_; }

 private:
  Routine Check(float timeout, bool delayed);
  void Answer(bool online);

  List<Action<bool>> callbacks_;
  bool checking_ = false;
};
