#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Where the engine's facilities do their work within a frame.
enum class Phase {
  Input,      ///< After a scene load, before physics steps and ticks.
  Animation,  ///< After `Tick`, before routines: tweens and clips.
  Late,       ///< After `LateTick`: layout, particles, sound.
  Draw,
  End,  ///< After end-of-frame routines and destruction.
};

/// A static one of these runs its function in every frame. Within a phase, lower orders run first.
struct FrameTask {
  FrameTask(Phase phase, int order, void (*run)());
};

/// A static one of these runs its function once, in `App::Start`. Lower orders run first.
struct StartupTask {
  StartupTask(int order, void (*run)());
};

namespace Frame {

/// Runs one frame, as long as the clock says.
void Run();
/// Runs frames of a sixtieth of a second each on the virtual clock.
void Step(int frames = 1);
void StepSeconds(float seconds);

/// While suspended, a frame only reads input, lays out, sounds and draws: no scene loads, and no tick or routine runs.
void SetSuspended(bool suspended);
bool IsSuspended();

/// Every clock, and the frame's count and physics steps, as a launch finds them. A process runs one launch: a program
/// of tests begins each test so.
void RestartClocks();

}  // namespace Frame

/// The running game as a whole.
namespace App {

/// Runs the start-up tasks, then asks for the first scene of the package's list.
void Start();

/// False while content is baked. Then components get `OnAfterAssetLoad` and `OnEditorValidate`, and no other hook.
bool IsPlaying();
void SetPlaying(bool playing);

/// These send `OnAppPause` and `OnAppFocus`, when the state changes.
void SetPaused(bool paused);
bool IsPaused();
void SetFocused(bool focused);

/// Asks the program to end after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Pauses, sends `OnAppQuit`, then destroys every node.
void Shutdown();

extern Event<> LowMemory;

}  // namespace App
}  // namespace engine
