#pragma once

#include <functional>

/// Writes and syncs the files of a save made while a location is played, on a thread of its own, so that no frame
/// waits for the disk. What is handed over is done in turn, in the order in which it came, so that no save's files
/// land after a later one's.
///
/// While it has work, the save files, their pool and the commit are the writer's: any other thread that reaches for
/// them (`VimoSerialization::FilePool`, `VimoSerialization::DeferredWriting`) first waits until it is done.
namespace SaveWriter {

/// Has `write` done after all that was handed over before it. It must not throw, and may touch nothing that other
/// threads do but the save files, their pool and the commit. On a disk that takes writes from one thread only, or
/// where no thread can be made, it is done at once, here.
void Hand(std::function<void()> write);
/// Whether something handed over is not done yet.
bool IsBusy();
/// Returns once all that was handed over is done; on the writer's own thread, at once.
void Wait();

}  // namespace SaveWriter
