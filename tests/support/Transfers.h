#pragma once

#include <functional>

/// Web transfers run on threads of their own, in real time, while the game runs on its virtual clock: a test that ran
/// frames while an answer was on its way would see it come after however much game time the machine's load made.
/// These run a frame only once the transfers under way have ended, so that an answer always comes in the same frame.

/// Waits in real time until no more transfers are under way than `stalled` tells of (those that a stand-in holds on
/// purpose), or for a time that only a fault on this machine takes. Tells whether they ended.
bool AwaitTransfers(const std::function<int()>& stalled = {});

/// One frame of game time, once the transfers under way have ended.
void StepAfterTransfers(const std::function<int()>& stalled = {});

/// Runs frames, each once the transfers under way have ended, until `done` holds, at most `frames` of them. Tells
/// whether `done` came to hold.
bool StepAfterTransfersUntil(const std::function<bool()>& done, int frames = 600,
                             const std::function<int()>& stalled = {});
