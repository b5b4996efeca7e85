/*
 * Connects a mixer to the system's default output through SDL. SDL calls FillDeviceBuffer on its
 * own thread whenever it needs more sound. That callback keeps the mixer's address, so the mixer
 * must outlive the device.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kDeviceBufferFrames = 512;  ///< About 11 ms.

/// The system's sound libraries print a page of complaints when there is no device.
class MutedErrorOutput {
 public:
  // Keeps a duplicate of the error stream to restore later. The switch affects the whole process,
  // so the object should live briefly.
  MutedErrorOutput() : original_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrorOutput() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_;
};

void FillDeviceBuffer(void* mixer, Uint8* buffer, int bytes) {
  // SDL counts bytes and Render counts floats: 512 stereo frames are 4096 bytes, or 1024 floats.
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) {
  const MutedErrorOutput muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
  const SDL_AudioSpec format{.freq = Mixer::kRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kDeviceBufferFrames,
                             .callback = FillDeviceBuffer,
                             .userdata = &mixer};
  id_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
  if (id_ == 0) {
    // Copies the message before the next SDL call can change it.
    const std::runtime_error error(SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw error;
  }
  // SDL opens a device paused, so nothing is rendered before this.
  SetPaused(false);
}

SoundDevice::~SoundDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(id_, paused); }

}  // namespace engine
