#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// Turns SVG files into the bundles that the vector runtime reads.
namespace art {

constexpr float kPixelsPerUnit = 100;

/// A fault in the art. Its message starts with "file:line: ", and has a line
/// for each file at fault.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// In world units, with y up.
struct Box {
  glm::vec2 min, max;
};

struct Frame {
  uint32_t filename32 = 0;  ///< What its bundle knows it by.
  Box bounds;               ///< Of what is drawn; all zero for an empty frame.
  int shapeCount = 0;
  std::map<std::string, glm::vec2> pivots;  ///< By name, without "pivot-". Those of the whole drawing are
                                            ///< included.
};

struct DrawingInfo {
  std::string bundle;
  std::filesystem::path file;
  Box viewBox;
  std::vector<Frame> frames;                ///< At least one.
  std::map<std::string, glm::vec2> pivots;  ///< Those of all frames; the first of a name wins.
  std::map<uint32_t, int> colors;           ///< Each 0xRRGGBB used, with the first line that uses it.
};

/// Every drawing, by its file name without ".svg".
using Catalogue = std::map<std::string, DrawingInfo, std::less<>>;

struct BakedArt {
  Catalogue catalogue;
  /// By path in the package's assets folder: "<Bundle>.svgbundle", "Gradients/gradient_info"
  /// and "Gradients/gradients.png".
  std::map<std::string, std::vector<uint8_t>> files;
};

/// The text of one SVG file.
struct Source {
  std::string bundle;
  std::filesystem::path file;  ///< Names the drawing.
  std::string text;
  /// For art from elsewhere: when above 0, the view box's longer side is scaled
  /// to this many pixels, and unknown classes are let through.
  float fitTo = 0;
  bool stackFrames = false;  ///< Gives one frame, in which the frames' groups are drawn like any others.
};

/// Reads one file. Throws Error.
Source ReadSource(const std::string& bundle, const std::filesystem::path& file);
/// Reads `artFolder`/<Bundle>/**.svg, in order of path. A folder that doesn't
/// exist holds nothing. Throws Error.
std::vector<Source> ReadSources(const std::filesystem::path& artFolder);

/// Gives the same bytes every time. Throws Error.
BakedArt Bake(const std::vector<Source>& sources);
inline BakedArt Bake(const std::filesystem::path& artFolder) { return Bake(ReadSources(artFolder)); }

}  // namespace art
