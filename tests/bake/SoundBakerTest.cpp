/*
 * Bakes short sound recipes from a scratch file and checks the samples, the bytes or the fault
 * they give; the last test bakes the game's own recipes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>

#include "../../tools/bake/sound/SoundBaker.h"

namespace {

std::vector<bake::BakedSound> BakeRecipeText(const std::string& sounds) {
  struct Scratch {
    std::filesystem::path file = testing::TempDir() + std::to_string(getpid()) + "-recipe.yaml";
    ~Scratch() { std::filesystem::remove(file); }
  } scratch;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the bake reads it.
  std::ofstream(scratch.file) << "sounds:\n  " << sounds;
  return bake::BakeSounds(scratch.file);
}

std::vector<int16_t> WavSamples(const bake::BakedSound& sound) {
  constexpr size_t kHeaderBytes = 44;
  std::vector<int16_t> samples((sound.wav.size() - kHeaderBytes) / 2);
  std::memcpy(samples.data(), sound.wav.data() + kHeaderBytes, samples.size() * 2);
  return samples;
}

// Two seconds make 64000 samples. C4 is about 261.63 Hz, so two seconds hold 523 whole cycles,
// counted where the wave rises through zero. The index wraps round, so the step from the last
// sample to the first must be as small as the others.
TEST(SoundBaker, ASteadyLoopIsInTuneAndHasNoSeam) {
  const auto samples = WavSamples(BakeRecipeText("a: {loop: 2, room: 0.3, parts: {pitch: C4}}").at(0));
  ASSERT_EQ(samples.size(), 64000u);
  int cycles = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const int next = samples[(i + 1) % samples.size()];
    cycles += samples[i] < 0 && next >= 0;
    ASSERT_LT(std::abs(next - samples[i]), 260) << i;
  }
  EXPECT_EQ(cycles, 523);
}

TEST(SoundBaker, NoiseBakesToTheSameBytes) {
  const std::string recipe = "a: {wave: noise, decay: 0.1, scatter: 5, over: 1}";
  EXPECT_EQ(BakeRecipeText(recipe).at(0).wav, BakeRecipeText(recipe).at(0).wav);
}

TEST(SoundBaker, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {{"a: {decai: 1}", ":2: unknown key 'decai'"},
                                                       {"a: {use: tuba}", ":2: unknown instrument 'tuba'"},
                                                       {"a: {notes: H4}", ":2: 'H4' is not a note"},
                                                       {"a: {notes: x x | x |}", ":2: the bars differ"},
                                                       {"a: {decay: 1, gain: 0}", ":2: 'a' is silent"}};
  for (const auto& [recipe, message] : cases) {
    try {
      BakeRecipeText(recipe);
      // Reached only when the bake did not throw.
      ADD_FAILURE() << recipe;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

// The set spans all the files, so a name used in two of them fails too. 16384 is half of the
// 16-bit range.
TEST(SoundBaker, TheGamesSoundsHaveUniqueNamesAndHeadroom) {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator("content/sounds")) {
    for (const bake::BakedSound& sound : bake::BakeSounds(file)) {
      EXPECT_TRUE(names.insert(sound.name).second) << sound.name;
      for (const int sample : WavSamples(sound)) ASSERT_LE(std::abs(sample), 16384) << sound.name;
    }
  }
  EXPECT_FALSE(names.empty());
}

}  // namespace
