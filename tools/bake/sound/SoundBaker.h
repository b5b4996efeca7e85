#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakedSound {
  std::string name;
  std::string wav;  ///< A whole WAV file: 16 bits, mono.
};

/// Renders every sound of a recipe file (see docs/sound.md), to the same bytes every time. Instruments come from the
/// file itself and from "instruments.yaml" beside it. Throws std::runtime_error("file:line: what") on a fault.
std::vector<BakedSound> BakeSounds(const std::filesystem::path& recipeFile);

}  // namespace bake
