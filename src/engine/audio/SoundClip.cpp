#include "engine/audio/SoundClip.h"

namespace engine {

DESCRIBE(SoundClip, Asset);

const AssetLoader kWavLoader(".wav", [](const std::string& bytes) -> Ref<Asset> {
  return Assets::Create<SoundClip>(Waveform::FromWav(bytes));
});

}  // namespace engine
