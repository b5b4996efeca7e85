#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace art {

using Vec = glm::dvec2;
using Matrix = glm::dmat3;

/// A fault in one element. The reader adds the file, the line and the element's name.
struct SvgFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Matrix Affine(double a, double b, double c, double d, double e, double f);
inline Matrix Translation(Vec by) { return Affine(1, 0, 0, 1, by.x, by.y); }
inline Matrix Scaling(Vec by) { return Affine(by.x, 0, 0, by.y, 0, 0); }
inline Vec Apply(const Matrix& matrix, Vec point) { return Vec(matrix * glm::dvec3(point, 1)); }

/// Reads numbers and words that are set apart by spaces, commas or nothing. Throws SvgFault.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : whole(text), rest(text) {}

  bool AtEnd();
  bool AtNumber();
  double Number();
  Vec Pair();
  /// The single 0 or 1 of an arc.
  bool Flag();
  char Letter();
  /// The letters or "%" that follow at once; may be empty.
  std::string_view Word();
  /// Passes `symbol` if it comes next.
  bool Skip(char symbol);
  void Expect(char symbol);
  [[noreturn]] void Fail() const;

 private:
  void SkipSeparators();

  std::string_view whole, rest;
};

std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);

/// In user units; 100% is `whole`.
double ParseLength(std::string_view text, double whole);
/// A number or a percentage, clamped to [0, 1].
double ParseFraction(std::string_view text);
Matrix ParseTransform(std::string_view text);
/// The id in `url(#id)`, or nothing when the text is not of that kind.
std::optional<std::string_view> ParseUrl(std::string_view text);

}  // namespace art
