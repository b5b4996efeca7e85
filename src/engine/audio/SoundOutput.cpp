/*
 * Owns the one mixer and, unless sound is captured, the device that plays it. UseDevice only notes
 * a wish, which the next ActiveMixer call carries out.
 */
#include "engine/audio/SoundOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Time.h"

namespace engine::SoundOutput {
namespace {

bool deviceWanted = false;
std::unique_ptr<Mixer> outputMixer;
std::unique_ptr<SoundDevice> outputDevice;
std::optional<double> pausedSince;
double timeSpentPaused = 0;

void OpenDevice() {
  outputMixer = std::make_unique<Mixer>();
  try {
    outputDevice = std::make_unique<SoundDevice>(*outputMixer);
    // The pause may have begun before the device was opened.
    outputDevice->SetPaused(pausedSince.has_value());
  } catch (const std::runtime_error& error) {
    // Without a mixer the sources just keep time. The wish is already cleared, so opening is not
    // retried at every sound.
    outputMixer.reset();
    Log::Warning("There is no sound device, so the game is silent: {}", error.what());
  }
}

}  // namespace

Event<Ref<SoundSource>> Played;

void UseDevice() { deviceWanted = !outputDevice; }

Mixer& Capture() {
  Close();
  outputMixer = std::make_unique<Mixer>();
  return *outputMixer;
}

void Close() {
  deviceWanted = false;
  // The device goes first, as its thread renders from the mixer.
  outputDevice.reset();
  outputMixer.reset();
}

void SetPaused(bool paused) {
  if (paused == pausedSince.has_value()) return;
  if (paused) {
    pausedSince = Time::Real();
  } else {
    timeSpentPaused += Time::Real() - *std::exchange(pausedSince, std::nullopt);
  }
  if (outputDevice) outputDevice->SetPaused(paused);
}

Mixer* ActiveMixer() {
  if (std::exchange(deviceWanted, false)) OpenDevice();
  return outputMixer.get();
}

// Paused at 10 and resumed at 14, it reads 10 throughout and goes on from 10.
double Clock() { return pausedSince.value_or(Time::Real()) - timeSpentPaused; }

}  // namespace engine::SoundOutput
