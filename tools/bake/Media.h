#pragma once

#include "tools/bake/Package.h"
#include "tools/bake/Sources.h"

namespace bake {

/// Writes the vector bundles, and fills `sources.drawings`.
void BakeArt(Sources& sources, const Cache& cache, Package& package);
void BakeSoundRecipes(const Sources& sources, const Cache& cache, Package& package);
/// Draws and encodes the movies of content/movies (see docs/movies.md). Needs the art, sounds and shaders put first.
void BakeMovies(const Sources& sources, const Cache& cache, Package& package);

}  // namespace bake
