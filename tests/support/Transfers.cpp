#include "tests/support/Transfers.h"

#include <gtest/gtest.h>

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
  // Run on without the answer, and game time would pass while the machine is slow: what the test sees then is not
  // what it sees otherwise, so it fails here and names why.
  if (!AwaitTransfers(stalled)) ADD_FAILURE() << "A transfer still runs after " << kLongestTransfer.count() << " s";
  engine::Frame::Step();
}

bool StepAfterTransfersUntil(const std::function<bool()>& done, int frames, const std::function<int()>& stalled) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    StepAfterTransfers(stalled);
  }
  return done();
}
