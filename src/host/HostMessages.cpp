/*
 * Queues messages from Post and sends them to the ReachKit controller's node from a frame task.
 */
#include "host/HostMessages.h"

#include "host/Host.h"
#include "kit/reachkit/Controller.h"

namespace HostMessages {
namespace {

std::vector<std::pair<std::string, std::string>> waitingMessages;

const FrameTask deliverMessages(Phase::Input, 0, [] {
  if (Frame::IsSuspended()) return;
  // The queue is emptied before the loop, so a message posted by a handler waits for the next run
  // and cannot disturb this one.
  for (const auto& [method, argument] : std::exchange(waitingMessages, {})) {
    if (Host::Instance().Debugging) Log::Info("Host message: {}({})", method, argument);
    const auto controller = Kelo::ReachKit::Controller::Instance();
    if (controller) Guarded([&] { controller->node()->Send(method, argument); });
  }
});

}  // namespace

void Post(std::string method, std::string argument) {
  waitingMessages.emplace_back(std::move(method), std::move(argument));
}

}  // namespace HostMessages
