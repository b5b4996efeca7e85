#pragma once

#include <string>
#include <vector>

#include "tools/bake/movie/MovieRecipe.h"

namespace bake::movie {

/// Draws each frame of a recipe with the game's own renderer, at `height` pixels and 16:9, and encodes it with its
/// sound track (mono samples at `sampleRate`, cut or padded to the movie's length) as an MP4 file. The same recipe
/// gives the same bytes. Needs the drawings' bundles and the shaders in the package the engine is using.
std::string BakeMovie(const Recipe& recipe, int height, const std::vector<double>& sound, int sampleRate);

}  // namespace bake::movie
