/*
 * Renders each recipe of a file to samples and wraps them as a WAV file in memory, in the order in
 * which the recipes were read.
 */
#include "SoundBaker.h"

#include <cmath>
#include <cstdint>

#include "Recipe.h"
#include "Synthesizer.h"

namespace bake {
namespace {

std::string EncodeWav(const std::vector<double>& samples) {
  constexpr uint32_t kSampleBytes = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);
  std::string wav = "RIFF";
  const auto put = [&wav](uint32_t value, int bytes) {
    // WAV numbers are little-endian, so the lowest byte goes first.
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>(value >> (8 * i)));
  };
  // Counts what follows this field: 36 bytes of headers and the samples.
  put(36 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(16, 4);  // Size of the format chunk.
  put(1, 2);   // Plain PCM.
  put(1, 2);   // Channels.
  put(sound::kSampleRate, 4);
  put(sound::kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(dataBytes, 4);
  // Negative values wrap, and their low two bytes are the 16-bit two's complement: -0.5 becomes
  // -16384, written as 00 C0.
  for (const double sample : samples) put(static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
  return wav;
}

}  // namespace

std::vector<BakedSound> BakeSounds(const std::filesystem::path& recipeFile) {
  std::vector<BakedSound> baked;
  for (const sound::Recipe& recipe : sound::ReadRecipes(recipeFile))
    baked.push_back({recipe.name, EncodeWav(sound::Synthesize(recipe))});
  return baked;
}

}  // namespace bake
