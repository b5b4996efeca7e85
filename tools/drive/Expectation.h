#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Data.h"
#include "tools/drive/Words.h"

namespace drive {

using engine::Data;

/// How a value found in the game is held up against the one in the script.
struct Comparison {
  enum class Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Near };

  Operator op = Operator::Equal;
  Data value;

  /// Why `actual` fails the comparison, or nothing when it passes.
  std::optional<std::string> FailureOf(const Data& actual) const;
};

/// What an `expect` line asks of the game:
///
///     expect scene LoftApartment
///     expect node Apple                      an active node of that name or path
///     expect node pond_duck#2                the second of them, in depth-first scene order
///     expect no node Apple
///     expect node Apple position.x > 3       a field of the node's dump, or of a component's
///     expect node Apple parent = Table
///     expect node sidewalk kid_finn          a person of the open sidewalk's row, on whichever page they wait
///     expect sound pop                       heard since the last finger, key or app command
///     expect no sound pop
///     expect frame triangles <= 25000        what the renderer counted in the last frame
///     expect band 6%                         nothing that takes a touch stands that low, or under a button
///     expect depth clear                     nothing that a camera draws begins on its near plane, or before it,
///                                            or reaches its far plane
///     expect sidewalk pages                  the open sidewalk's row pages through all of its category, one page at
///                                            a time, and back
struct Expectation {
  enum class Subject { Scene, Node, NoNode, Sound, NoSound, Frame, Band, Depth, SidewalkPages };

  Subject subject = Subject::Scene;
  std::string name;  ///< The scene, the node or the sound.
  int nth = 1;       ///< Which of the nodes called `name`, from 1.
  std::string field;
  std::optional<Comparison> comparison;  ///< With a field.
  float band = 0;                        ///< The share of the screen's height kept clear at its bottom.
  bool inSidewalk = false;               ///< The node is a person whom the sidewalk's row is paged to first.

  /// Reads the words that follow `expect`. Throws std::invalid_argument saying what is wrong.
  static Expectation Parse(std::span<const Word> words);
};

/// The value at a dotted path in a node's dump. The first step is one of the node's own fields ("position",
/// "active", "parent"...) or a component's class; each next step is a field, an index, or x, y, z or w of a list.
std::optional<Data> FieldOf(const Data& node, std::string_view path);

/// Whether a clip's name is the sound that a script names: the same, or one of its numbered variants ("pop-2").
bool IsSoundCalled(std::string_view clip, std::string_view name);

/// A script's word as a value: a number, true, false or null, unless it is quoted; or else the text itself.
Data ValueOf(const Word& word);

}  // namespace drive
