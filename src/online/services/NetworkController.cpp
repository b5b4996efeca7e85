/*
 * Fetches the probe pages together and takes one success as proof of a connection. Callers that
 * ask during a check are queued in callbacks_ and share its answer. The answer is false when every
 * probe has failed or the time is up.
 */
#include "online/services/NetworkController.h"

#include "engine/web/WebRequest.h"
#include "host/ServiceSettings.h"

DESCRIBE(NetworkController, Behaviour);

constexpr float kProbeDelay = 1;  ///< Seconds, for a new connection to settle.

void NetworkController::CheckInternetConnection(Action<bool> callback, float timeout, bool delayed) {
  if (ServiceSettings::Current().ConnectivityProbes.Empty()) return callback(false);
  callbacks_.Add(std::move(callback));
  if (!std::exchange(checking_, true)) StartRoutine(Check(timeout, delayed));
}

Routine NetworkController::Check(float timeout, bool delayed) {
  if (delayed) co_await RealSeconds{kProbeDelay};
  // The time-out counts from here, so a delayed check of 10 seconds can take about 11.
  const double deadline = Time::Real() + timeout;
  List<WebRequest> probes;
  for (const std::string& url : ServiceSettings::Current().ConnectivityProbes) probes.Add(WebRequest::Get(url));

  bool online = false;
  while (!online && !probes.Empty() && Time::Real() <= deadline) {
    co_await NextFrame();
    probes.RemoveIf([&](const WebRequest& probe) {
      if (!probe.IsDone()) return false;
      online |= probe.Error().empty();
      return true;
    });
  }
  Answer(online);
}

void NetworkController::Answer(bool online) {
  // Reset, and the list emptied, before the callbacks run, so that a callback can ask for a new
  // check without joining this finished one.
  checking_ = false;
  for (const Action<bool>& callback : std::exchange(callbacks_, {})) Guarded([&] { callback(online); });
}
