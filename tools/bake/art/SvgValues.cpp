/*
 * Parses the small languages inside SVG attributes: lengths, fractions, transform lists and url
 * references. Scanner does the reading by shrinking `rest` from the front while `whole` stays put
 * for error messages; the length and transform parsers are built on it. Malformed text throws
 * SvgFault. Functions that return a view point into the caller's text or a literal, so that text
 * must stay alive.
 */
#include "tools/bake/art/SvgValues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace art {
namespace {

// Pixels per unit at 96 to the inch, so 72pt is 96. Names match by exact case.
constexpr std::pair<std::string_view, double> kLengthUnits[] = {
    {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96}, {"cm", 96 / 2.54}, {"mm", 96 / 25.4}};

// Gives nothing for an unknown name or a wrong count of numbers, which ParseTransform turns into a
// fault.
std::optional<Matrix> TransformStep(std::string_view name, const std::vector<double>& v) {
  const size_t count = v.size();
  if (name == "matrix" && count == 6) return Affine(v[0], v[1], v[2], v[3], v[4], v[5]);
  if (name == "translate" && (count == 1 || count == 2)) return Translation({v[0], count == 2 ? v[1] : 0});
  // With one number, back() is that same number, so scale(2) scales both axes.
  if (name == "scale" && (count == 1 || count == 2)) return Scaling({v[0], v.back()});
  if (name == "skewX" && count == 1) return Affine(1, 0, std::tan(glm::radians(v[0])), 1, 0, 0);
  if (name == "skewY" && count == 1) return Affine(1, std::tan(glm::radians(v[0])), 0, 1, 0, 0);
  if (name == "rotate" && (count == 1 || count == 3)) {
    const double cos = std::cos(glm::radians(v[0])), sin = std::sin(glm::radians(v[0]));
    const Vec centre = count == 3 ? Vec(v[1], v[2]) : Vec(0);
    // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) takes (20, 0) to (10,
    // 0), (0, 10), then (10, 10).
    return Translation(centre) * Affine(cos, sin, -sin, cos, 0, 0) * Translation(-centre);
  }
  return std::nullopt;
}

}  // namespace

// glm fills matrices column by column, so (a, b) is where the x axis goes and (e, f) is the shift.
Matrix Affine(double a, double b, double c, double d, double e, double f) { return {a, b, 0, c, d, 0, e, f, 1}; }

void Scanner::SkipSeparators() { rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n,"), rest.size())); }

// Passes separators even when it returns false, so callers can look at rest[0] straight after.
bool Scanner::AtEnd() {
  SkipSeparators();
  return rest.empty();
}

bool Scanner::AtNumber() { return !AtEnd() && std::string_view("+-.0123456789").find(rest[0]) != rest.npos; }

double Scanner::Number() {
  if (!AtNumber()) Fail();
  // from_chars does not accept a leading plus.
  Skip('+');
  double number = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  // Catches "-inf", which from_chars reads as a number.
  if (error != std::errc() || !std::isfinite(number)) Fail();
  rest.remove_prefix(end - rest.data());
  return number;
}

Vec Scanner::Pair() {
  const double x = Number();
  return {x, Number()};
}

// Takes one digit only, since arc flags may run together: in "0110" two flags are 0 and 1, and
// Number would then read 10.
bool Scanner::Flag() {
  if (Skip('1')) return true;
  Expect('0');
  return false;
}

char Scanner::Letter() {
  if (AtEnd() || !std::isalpha(static_cast<unsigned char>(rest[0]))) Fail();
  const char letter = rest[0];
  rest.remove_prefix(1);
  return letter;
}

// Does not pass separators first, so in "10 px" the unit is empty and ParseLength fails on what
// remains.
std::string_view Scanner::Word() {
  const auto end = std::ranges::find_if(rest, [](unsigned char c) { return !std::isalpha(c) && c != '%'; });
  const std::string_view word(rest.begin(), end);
  rest.remove_prefix(word.size());
  return word;
}

bool Scanner::Skip(char symbol) {
  if (AtEnd() || rest[0] != symbol) return false;
  rest.remove_prefix(1);
  return true;
}

void Scanner::Expect(char symbol) {
  if (!Skip(symbol)) Fail();
}

void Scanner::Fail() const {
  throw SvgFault(fmt::format("can't read \"{:.60}\" at character {}", whole, whole.size() - rest.size() + 1));
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

double ParseLength(std::string_view text, double whole) {
  Scanner scanner(text);
  const double number = scanner.Number();
  const std::string_view unit = scanner.Word();
  if (!scanner.AtEnd()) scanner.Fail();
  // "25%" of a whole of 200 is 50.
  if (unit == "%") return number * whole / 100;
  for (const auto& [name, size] : kLengthUnits) {
    if (name == unit) return number * size;
  }
  throw SvgFault(fmt::format("the unit of \"{}\" is not supported", text));
}

double ParseFraction(std::string_view text) { return std::clamp(ParseLength(text, 1), 0.0, 1.0); }

Matrix ParseTransform(std::string_view text) {
  Matrix matrix(1);
  if (text == "none") return matrix;
  for (Scanner scanner(text); !scanner.AtEnd();) {
    const std::string_view name = scanner.Word();
    scanner.Expect('(');
    // An unclosed bracket ends in a fault, as Number fails at the end of the text.
    std::vector<double> values;
    while (!scanner.Skip(')')) values.push_back(scanner.Number());
    const std::optional<Matrix> step = TransformStep(name, values);
    if (!step) scanner.Fail();
    // Later steps act on points first: "translate(10) scale(2)" takes x = 3 to 6, then 16.
    matrix *= *step;
  }
  return matrix;
}

std::optional<std::string_view> ParseUrl(std::string_view text) {
  if (!text.starts_with("url(")) return std::nullopt;
  const size_t start = text.find_first_not_of(" '\"", 4);
  if (start == text.npos || text[start] != '#') throw SvgFault(fmt::format("\"{}\" is not in this file", text));
  // For url('#glow') `start` is 5 and the closing quote is at 10, so 4 characters from 6 give
  // "glow".
  return text.substr(start + 1, text.find_first_of(" '\")", start) - start - 1);
}

}  // namespace art
