#pragma once

/// `co_await WaitForFrames(n)` goes on n frames later, and at least one.
class WaitForFrames {
 public:
  explicit WaitForFrames(int framesToWait) : framesLeft_(framesToWait) {}

  bool KeepWaiting() { return --framesLeft_ > 0; }

 private:
  int framesLeft_;
};
