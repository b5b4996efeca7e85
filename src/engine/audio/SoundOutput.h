#pragma once

#include "engine/core/Event.h"

namespace engine {

class Mixer;
class SoundSource;

/// Where sound goes. Until `UseDevice` or `Capture` it goes nowhere, and sources only keep time.
namespace SoundOutput {

/// Plays on the system's device, which is opened at the first sound. Without one, the game plays on silently.
void UseDevice();
/// Mixes without a device: whoever wants to listen calls `Render` on the result.
Mixer& Capture();
/// Closes the device.
void Close();
/// Holds all sound where it is, as while the game is minimised.
void SetPaused(bool paused);

/// Raised whenever a source is told to play a clip.
extern Event<Ref<SoundSource>> Played;

/// Null when nobody would hear it.
Mixer* ActiveMixer();
/// Real seconds, less the pauses.
double Clock();

}  // namespace SoundOutput
}  // namespace engine
