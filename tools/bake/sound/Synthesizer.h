#pragma once

#include <vector>

namespace bake::sound {

struct Recipe;

constexpr int kSampleRate = 32000;

/// Plays a recipe into mono samples at its level, with room to spare below full scale.
std::vector<double> Synthesize(const Recipe& recipe);

}  // namespace bake::sound
