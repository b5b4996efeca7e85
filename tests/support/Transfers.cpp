#include "tests/support/Transfers.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/web/WebRequest.h"

namespace {

constexpr auto kLongestTransfer = std::chrono::seconds(10);  ///< Real time, which only a fault on this machine takes.

}  // namespace

bool AwaitTransfers(const std::function<int()>& stalled) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestTransfer;
  while (engine::WebRequest::Unfinished() > (stalled ? stalled() : 0)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

void StepAfterTransfers(const std::function<int()>& stalled) {
  AwaitTransfers(stalled);
  engine::Frame::Step();
}

bool StepAfterTransfersUntil(const std::function<bool()>& done, int frames, const std::function<int()>& stalled) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    StepAfterTransfers(stalled);
  }
  return done();
}
