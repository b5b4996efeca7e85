/*
 * Hands out a clip's samples, either from memory or from the package. Short clips stay in whole_
 * for good; long ones are read on demand and remembered in shared_, a weak pointer, so that voices
 * playing together share one copy. The loader chooses between the two by size.
 */
#include "engine/audio/SoundClip.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/FormatError.h"

namespace engine {

DESCRIBE(SoundClip, Asset);

constexpr const char* kExtension = ".wav";

// The waveform may be moved last because frames_ and rate_ are declared, and so initialised,
// before whole_.
SoundClip::SoundClip(Waveform waveform)
    : frames_(waveform.Frames()), rate_(waveform.Rate), whole_(std::make_shared<const Waveform>(std::move(waveform))) {}

std::shared_ptr<const Waveform> SoundClip::Sound() const {
  if (whole_) return whole_;
  if (std::shared_ptr<const Waveform> held = shared_.lock()) return held;
  if (!readWhenPlayed_) return std::make_shared<const Waveform>();
  std::shared_ptr<const Waveform> read;
  try {
    const std::optional<std::string> bytes = Files::ReadPackage("assets/" + ResourcePath() + kExtension);
    if (!bytes) throw FormatError("it is no longer in the package");
    read = std::make_shared<const Waveform>(Waveform::FromWav(*bytes));
  } catch (const std::exception& error) {
    Log::Error("The sound {} could not be read again, and is silent: {}", ResourcePath(), error.what());
    // Silence is shared like real samples, so the package is not tried again while something holds
    // it.
    read = std::make_shared<const Waveform>();
  }
  shared_ = read;
  return read;
}

void SoundClip::OnDestroyed() {
  // Sound returns this first, so a destroyed clip no longer reaches for the package.
  whole_ = std::make_shared<const Waveform>();
  frames_ = 0;
  readWhenPlayed_ = false;
}

struct SoundClipLoader {
  static Ref<Asset> Load(const std::string& bytes) {
    Waveform waveform = Waveform::FromWav(bytes);
    const bool isLong = waveform.Samples.size() * sizeof(int16_t) > SoundClip::kLongestHeldWhole;
    Ref<SoundClip> clip =
        Assets::Create<SoundClip>(isLong ? Waveform{waveform.Rate, waveform.Channels, {}} : std::move(waveform));
    if (!isLong) return clip;
    // The clip was made from an empty waveform, so its real length is put in here. Clearing whole_
    // then lets Sound get past its first test.
    clip->frames_ = waveform.Frames();
    clip->whole_.reset();
    clip->readWhenPlayed_ = true;
    return clip;
  }
};

const AssetLoader kWavLoader(kExtension, &SoundClipLoader::Load);

}  // namespace engine
