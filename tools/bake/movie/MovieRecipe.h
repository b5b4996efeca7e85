#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tools/bake/Drawings.h"

namespace bake::movie {

constexpr int kFramesPerSecond = 30;

/// Where a drawing is, as far as a key or the drawing itself says.
struct Pose {
  std::optional<Vec2> at;
  std::optional<float> scale, fade, turn;
};

struct Key {
  float time = 0;  ///< Seconds.
  Pose pose;
};

/// One drawing of a movie, centred on `at`, over those before it.
struct Actor {
  std::string bundle;
  uint32_t hash = 0;
  Vec2 centre;  ///< Of what is drawn, in the drawing's own units.
  Pose still;   ///< What holds for a value that no key sets.
  std::vector<Key> keys;
};

/// The fully resolved pose at some moment.
struct Placement {
  Vec2 at;
  float scale = 1, fade = 1, turn = 0;
};

struct Recipe {
  std::string name;
  std::string origin;                              ///< "file:line", for errors.
  std::vector<std::pair<std::string, int>> files;  ///< Package path, and picture height in pixels.
  float length = 0;                                ///< Seconds.
  float view = 0;                                  ///< World units from the bottom of the picture to the top.
  Color background;
  std::string sound;  ///< A sound of content/sounds, or none.
  std::vector<Actor> actors;

  int FrameCount() const;
  static Placement PlacementOf(const Actor& actor, float time);
};

/// Reads and checks a movie file (see docs/movies.md). Throws `ContentError` with the file and line of a fault.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const Palette& palette, const Drawings& drawings);

}  // namespace bake::movie
