/*
 * Turns a YAML movie file into checked recipes and works out where a drawing stands at a given
 * moment. ReadRecipes hands each movie to RecipeIn, which has FilesIn read the outputs and ActorIn
 * the drawings; ActorIn and KeyIn share SetPoseField, so a drawing and its keys take the same pose
 * values. Faults go through Fail on the offending node, and the code after such a call relies on
 * it not returning. PlacementOf later reads the keys through Follow, which relies on the order
 * that ActorIn enforces.
 */
#include "tools/bake/movie/MovieRecipe.h"

#include "tools/bake/Yaml.h"

namespace bake::movie {
namespace {

constexpr float kLongestMovie = 60;
constexpr int kTallestPicture = 1080;

// The range test is negated as a whole, so that NaN, which fails both comparisons, is refused too.
float NumberIn(const Data& value, float least, float most) {
  if (!value.IsNumber() || !(value.AsNumber() >= least && value.AsNumber() <= most))
    value.Fail(fmt::format("expected a number from {} to {}", least, most));
  return value.AsFloat();
}

Vec2 PointIn(const Data& value) {
  if (!value.IsArray() || value.AsArray().size() != 2) value.Fail("expected [x, y]");
  return {NumberIn(value.AsArray()[0], -1e4f, 1e4f), NumberIn(value.AsArray()[1], -1e4f, 1e4f)};
}

const Data::Map& MapIn(const Data& value) {
  if (!value.IsMap()) value.Fail("expected a map");
  return value.AsMap();
}

/// Reads the keys of a pose, and leaves the others to the caller.
bool SetPoseField(Pose& pose, const std::string& key, const Data& value) {
  if (key == "at")
    pose.at = PointIn(value);
  else if (key == "scale")
    pose.scale = NumberIn(value, 0, 100);
  else if (key == "fade")
    pose.fade = NumberIn(value, 0, 1);
  else if (key == "turn")
    pose.turn = NumberIn(value, -3600, 3600);
  else
    return false;
  return true;
}

// `length` is the movie's length and bounds the key's time, so it must be known before any key is
// read.
Key KeyIn(const Data& node, float length) {
  Key key;
  bool timed = false;
  for (const auto& [name, value] : MapIn(node)) {
    if (name == "time") {
      key.time = NumberIn(value, 0, length);
      timed = true;
    } else if (!SetPoseField(key.pose, name, value)) {
      value.Fail("unknown key '" + name + "'");
    }
  }
  // Without this check a forgotten time would pass as 0, the field's default.
  if (!timed) node.Fail("a key needs its 'time'");
  return key;
}

Actor ActorIn(const Data& node, float length, const Drawings& drawings) {
  Actor actor;
  const Data* art = nullptr;
  for (const auto& [name, value] : MapIn(node)) {
    if (name == "art") {
      art = &value;
    } else if (name == "keys") {
      if (!value.IsArray() || value.AsArray().empty()) value.Fail("expected a list of keys");
      for (const Data& entry : value.AsArray()) {
        actor.keys.push_back(KeyIn(entry, length));
        // Follow stops at the first key later than the moment asked for, so a key out of order
        // would be overlooked. Equal times are refused as well: 0, 1, 1 fails at the third key.
        if (actor.keys.size() > 1 && actor.keys.back().time <= actor.keys[actor.keys.size() - 2].time)
          entry.Fail("the keys must go forward in time");
      }
    } else if (!SetPoseField(actor.still, name, value)) {
      value.Fail("unknown key '" + name + "'");
    }
  }
  if (!art) node.Fail("a drawing needs its 'art'");
  const FrameFacts& frame = drawings.FindFrame(*art);
  actor.bundle = drawings.Find(*art).Bundle;
  actor.hash = frame.Hash;
  // PlacementOf falls back to this centre when neither a key nor the drawing sets `at`.
  actor.centre = frame.Extent.Center();
  return actor;
}

void FilesIn(Recipe& recipe, const Data& node) {
  for (const auto& [file, height] : MapIn(node)) {
    // Any ".." is refused, even inside a name such as "a..b.mp4".
    if (!file.ends_with(".mp4") || file.starts_with('/') || file.find("..") != file.npos)
      height.Fail("'" + file + "' is not a movie's place in the package");
    const int pixels = static_cast<int>(NumberIn(height, 16, kTallestPicture));
    if (pixels % 2 != 0) height.Fail("the height must be even");
    recipe.files.emplace_back(file, pixels);
  }
  if (recipe.files.empty()) node.Fail("a movie needs a file");
}

Recipe RecipeIn(const std::string& name, const Data& node, const Palette& palette, const Drawings& drawings) {
  Recipe recipe{.name = name, .origin = fmt::format("{}:{}", node.origin.file, node.origin.line)};
  // Only `sound` may be left out. The check comes first, so the lookup of "drawings" below finds
  // its node.
  for (const char* needed : {"files", "length", "view", "background", "drawings"}) {
    if (!node.Find(needed)) node.Fail(fmt::format("a movie needs its '{}'", needed));
  }
  for (const auto& [key, value] : MapIn(node)) {
    if (key == "files") {
      FilesIn(recipe, value);
    } else if (key == "length") {
      // The shortest movie lasts one frame.
      recipe.length = NumberIn(value, 1.f / kFramesPerSecond, kLongestMovie);
    } else if (key == "view") {
      recipe.view = NumberIn(value, 0.01f, 1e4f);
    } else if (key == "background") {
      recipe.background = palette.Find(value);
    } else if (key == "sound") {
      if (!value.IsText()) value.Fail("expected the name of a sound");
      recipe.sound = value.AsText();
    } else if (key != "drawings") {
      value.Fail("unknown key '" + key + "'");
    }
  }
  // Drawings wait until the loop is done, because their key times are checked against the length,
  // which may stand below them in the file.
  const Data& actors = node["drawings"];
  if (!actors.IsArray()) actors.Fail("expected a list of drawings");
  for (const Data& actor : actors.AsArray()) recipe.actors.push_back(ActorIn(actor, recipe.length, drawings));
  return recipe;
}

/// The value of one field at `time`: eased between the keys that set it, and held beyond them.
template <class T>
std::optional<T> Follow(const std::vector<Key>& keys, std::optional<T> Pose::* field, float time) {
  const Key* before = nullptr;
  for (const Key& key : keys) {
    // A key that leaves this field unset is passed over, so each field eases between its own keys.
    if (!(key.pose.*field)) continue;
    if (key.time <= time) {
      before = &key;
      continue;
    }
    // Before the first key that sets the field, that key's value already holds.
    if (!before) return key.pose.*field;
    const float share = (time - before->time) / (key.time - before->time);
    // The curve is flat at both ends, so a value starts and stops gently. With fade 0 at 0 s and 1
    // at 2 s, the moment 0.5 s has share 0.25 and fade 0.0625 * 2.5 = 0.156.
    const float eased = share * share * (3 - 2 * share);
    return *(before->pose.*field) + (*(key.pose.*field) - *(before->pose.*field)) * eased;
  }
  // Past the last setting key its value stays. With no setting key the result is empty, and
  // PlacementOf falls back.
  return before ? before->pose.*field : std::nullopt;
}

}  // namespace

// Rounds to the nearest frame, so 2.5 s gives 75; even a length of 0 gives one frame.
int Recipe::FrameCount() const { return std::max(1, static_cast<int>(std::lround(length * kFramesPerSecond))); }

// Each field is settled alone: first by the keys, then by the drawing's still pose, then by the
// default given here. A still value therefore has no effect on a field that any key sets.
Placement Recipe::PlacementOf(const Actor& actor, float time) {
  const auto value = [&](auto field, auto otherwise) {
    return Follow(actor.keys, field, time).value_or((actor.still.*field).value_or(otherwise));
  };
  return {.at = value(&Pose::at, actor.centre),
          .scale = value(&Pose::scale, 1.f),
          .fade = value(&Pose::fade, 1.f),
          .turn = value(&Pose::turn, 0.f)};
}

// A file without "movies" gives an empty list, while any other key at the top is an error.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file, const Palette& palette, const Drawings& drawings) {
  const Data root = ReadYaml(file);
  for (const auto& [key, value] : MapIn(root)) {
    if (key != "movies") value.Fail("unknown key '" + key + "'");
  }
  std::vector<Recipe> recipes;
  if (const Data* movies = root.Find("movies")) {
    for (const auto& [name, node] : MapIn(*movies)) recipes.push_back(RecipeIn(name, node, palette, drawings));
  }
  return recipes;
}

}  // namespace bake::movie
