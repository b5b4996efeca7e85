/*
 * Runs save writes one after another on a single worker thread, which is started when the first
 * one is handed over. Callers and worker share a queue and a count of unfinished writes, both
 * under one mutex, and a waiting caller sleeps until that count is zero.
 */
#include "persistence/SaveWriter.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/OfThisProcess.h"
#include "engine/storage/Files.h"

namespace SaveWriter {
namespace {

// Lets a write reach the pool and the commit, whose accessors call `Wait`, without the worker
// waiting for itself.
thread_local bool onWriter = false;

void Run(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& error) {
    Log::Error("A save's files were not written: {}", error.what());
  }
}

class Writer {
 public:
  /// False where no thread can be made.
  bool Hand(std::function<void()>& write) {
    {
      std::lock_guard lock(mutex_);
      // Comes before the move, so that on failure the caller still has `write` to run itself.
      if (!StartOnce(started_, [this] { Serve(); })) return false;
      waiting_.push_back(std::move(write));
      ++unfinished_;
    }
    came_.notify_one();
    return true;
  }

  bool IsBusy() {
    std::lock_guard lock(mutex_);
    return unfinished_ > 0;
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return unfinished_ == 0; });
  }

 private:
  void Serve() {
    onWriter = true;
    std::unique_lock lock(mutex_);
    for (;;) {
      came_.wait(lock, [&] { return !waiting_.empty(); });
      std::function<void()> write = std::move(waiting_.front());
      waiting_.pop_front();
      // Unlocked while writing, so that others can hand over more or ask `IsBusy` without waiting
      // for the disk.
      lock.unlock();
      Run(write);
      write = nullptr;  // What it held goes before anyone is told that it is done.
      lock.lock();
      if (--unfinished_ == 0) done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable came_, done_;
  std::deque<std::function<void()>> waiting_;
  int unfinished_ = 0;
  bool started_ = false;
};

}  // namespace

void Hand(std::function<void()> write) {
  if (Files::Disk().TakesWritesFromSeveralThreads() && OfThisProcess<Writer>().Hand(write)) return;
  // What was queued earlier must land first, even when this write is done here.
  Wait();
  Run(write);
}

bool IsBusy() { return !onWriter && OfThisProcess<Writer>().IsBusy(); }

void Wait() {
  if (!onWriter) OfThisProcess<Writer>().Wait();
}

}  // namespace SaveWriter
