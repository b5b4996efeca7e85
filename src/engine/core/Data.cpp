/*
 * Parses JSON into a tree of values, prints such a tree, and looks up and edits its entries.
 * Parsing copies simdjson's elements recursively into `Data`, which owns its contents; printing
 * walks the tree and appends to one string. The typed accessors share the check in `Expect`, and
 * failures of access end in `Fail`, which adds the origin when there is one. The table of interned
 * file names is shared by all threads, behind a lock.
 */
#include "engine/core/Data.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>
#include <numeric>
#include <set>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// The switch has already checked the type, so the unchecked getters suffice. Text and keys are
// copied because simdjson's views point into the parser, which is gone once `FromJson` returns.
Data FromElement(simdjson::dom::element element) {
  using enum simdjson::dom::element_type;
  switch (element.type()) {
    case ARRAY: {
      simdjson::dom::array source = element.get_array().value_unsafe();
      Data::Array array;
      array.reserve(source.size());
      for (simdjson::dom::element item : source) array.push_back(FromElement(item));
      return array;
    }
    case OBJECT: {
      simdjson::dom::object source = element.get_object().value_unsafe();
      Data::Map map;
      map.reserve(source.size());
      // Equal keys are all kept, in order; `Find` then sees the first.
      for (auto [key, value] : source) map.emplace_back(key, FromElement(value));
      return map;
    }
    case INT64: return element.get_int64().value_unsafe();
    // simdjson reports this type only for whole numbers too large for `int64_t`. They become
    // doubles, so `AsInteger` refuses them and digits past 53 bits are rounded.
    case UINT64:
    case DOUBLE: return element.get_double().value_unsafe();
    case STRING: return std::string(element.get_string().value_unsafe());
    case BOOL: return element.get_bool().value_unsafe();
    case NULL_VALUE: break;
  }
  return {};
}

class DataPrinter {
 public:
  explicit DataPrinter(bool indented) : indented_(indented) {}

  // Integers are tested before numbers, because `IsNumber` is true of both and a detour through
  // double would round values beyond 2^53.
  void Print(const Data& data, int depth) {
    if (data.IsArray()) {
      PrintArray(data.AsArray(), depth);
    } else if (data.IsMap()) {
      PrintMap(data.AsMap(), depth);
    } else if (data.IsText()) {
      PrintText(data.AsText());
    } else if (data.IsInteger()) {
      json += std::to_string(data.AsInteger());
    } else if (data.IsNumber()) {
      PrintNumber(data.AsNumber());
    } else {
      json += data.IsNull() ? "null" : data.AsBool() ? "true" : "false";
    }
  }

  std::string json;

 private:
  void PrintArray(const Data::Array& array, int depth) {
    // Lists of numbers alone, such as vectors, stay on one line even when indented. An empty list
    // counts as one and prints as [].
    bool oneLine = std::ranges::all_of(array, &Data::IsNumber);
    json += '[';
    for (const Data& item : array) {
      if (&item != array.data()) json += ',';
      if (!oneLine) BreakLine(depth + 1);
      Print(item, depth + 1);
    }
    if (!oneLine) BreakLine(depth);
    json += ']';
  }

  void PrintMap(const Data::Map& map, int depth) {
    json += '{';
    for (const auto& entry : map) {
      if (&entry != map.data()) json += ',';
      BreakLine(depth + 1);
      PrintText(entry.first);
      json += indented_ ? ": " : ":";
      Print(entry.second, depth + 1);
    }
    if (!map.empty()) BreakLine(depth);
    json += '}';
  }

  void PrintNumber(double number) {
    if (!std::isfinite(number)) return PrintText(std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf");
    json += fmt::to_string(number);
  }

  void PrintText(std::string_view text) {
    json += '"';
    for (char c : text) {
      if (static_cast<unsigned char>(c) < ' ') {
        json += fmt::format("\\u{:04x}", static_cast<int>(c));
      } else {
        if (c == '"' || c == '\\') json += '\\';
        json += c;
      }
    }
    json += '"';
  }

  void BreakLine(int depth) {
    if (indented_) json.append(1, '\n').append(depth, ' ');
  }

  bool indented_;
};

/// Letters that swap places count as one slip, as in "Itme" for "Item". Case does not count.
size_t EditDistance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) { return std::tolower(x) == std::tolower(y); };
  // `row` holds the distances from the first i letters of `a` to each beginning of `b`; `previous`
  // and `before` are the rows for i - 1 and i - 2.
  std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), row(b.size() + 1);
  // From no letters at all, the first j letters of `b` take j insertions.
  std::iota(row.begin(), row.end(), 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    before = std::exchange(previous, row);
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      // The cheapest of matching or replacing a letter, dropping one from `a`, and inserting one
      // from `b`.
      row[j] = std::min({previous[j - 1] + !same(a[i - 1], b[j - 1]), previous[j] + 1, row[j - 1] + 1});
      // Needs the row two back, from before both swapped letters. For "Itme" and "Item" the last
      // cell is 2 by the line above, but `before[2]` is 0, which makes it 1.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
  }
  return row.back();
}

}  // namespace

// By way of its shortest digits, so that 0.1f is printed as 0.1.
Data::Data(float value) : value_(double{value}) {
  char digits[32];
  // Widened directly, 0.1f would be 0.10000000149. Its shortest digits as a float are "0.1", and
  // these are parsed again as a double.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, std::get<double>(value_));
}

Data Data::FromJson(std::string_view text, const char* file) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // The data pointer of an empty view may be null, so a real one is passed. Empty text is still an
  // error.
  if (auto error = parser.parse(text.empty() ? "" : text.data(), text.size()).get(root)) {
    throw ContentError(fmt::format("{}: {}", file ? file : "Not JSON", simdjson::error_message(error)));
  }
  return FromElement(root);
}

std::string Data::ToJson(bool indented) const {
  DataPrinter printer(indented);
  printer.Print(*this, 0);
  return std::move(printer.json);
}

// Equal names give the same pointer, which stays valid for good: the nodes of a set do not move,
// and the set is never destroyed, so origins can be used even during shutdown.
const char* Data::InternFileName(std::string_view name) {
  static auto& names = *new std::set<std::string>;
  static std::mutex mutex;
  std::scoped_lock lock(mutex);
  return names.emplace(name).first->c_str();
}

// Names maps and lists only by kind, as they may be long, and prints other values whole: "expected
// a whole number, found 1.5".
template <class T>
const T& Data::Expect(const char* kind) const {
  const T* value = std::get_if<T>(&value_);
  if (!value) Fail(fmt::format("expected {}, found {}", kind, IsMap() ? "a map" : IsArray() ? "a list" : ToJson()));
  return *value;
}

bool Data::AsBool() const { return Expect<bool>("true or false"); }
int64_t Data::AsInteger() const { return Expect<int64_t>("a whole number"); }
const std::string& Data::AsText() const { return Expect<std::string>("a text"); }
const Data::Array& Data::AsArray() const { return Expect<Array>("a list"); }
const Data::Map& Data::AsMap() const { return Expect<Map>("a map"); }

double Data::AsNumber() const {
  if (IsInteger()) return static_cast<double>(AsInteger());
  // These are the texts that `PrintNumber` writes for values that are not finite. They must be
  // caught before `Expect`, which refuses text.
  if (IsText() && (AsText() == "inf" || AsText() == "-inf" || AsText() == "nan")) return std::stod(AsText());
  return Expect<double>("a number");
}

Data::Array& Data::EditArray() {
  if (IsNull()) value_ = Array();
  // `AsArray` serves for its check and error; the cast is allowed because this object is not const
  // here.
  return const_cast<Array&>(AsArray());
}

Data::Map& Data::EditMap() {
  if (IsNull()) value_ = Map();
  return const_cast<Map&>(AsMap());
}

// A linear search, so the first of equal keys wins. The pointer lasts only until the map grows or
// loses entries.
Data* Data::Find(std::string_view key) {
  if (!IsMap()) return nullptr;
  for (auto& [name, value] : std::get<Map>(value_)) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Data* Data::Find(std::string_view key) const { return const_cast<Data*>(this)->Find(key); }

const Data& Data::operator[](std::string_view key) const {
  const Data* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

// An existing entry keeps its place but takes the new value's origin too; a new one goes to the
// end. On a value that is neither map nor null, `Find` returns null and `EditMap` throws.
Data& Data::Set(std::string_view key, Data value) {
  if (Data* existing = Find(key)) return *existing = std::move(value);
  return EditMap().emplace_back(key, std::move(value)).second;
}

Data Data::Take(std::string_view key) {
  Data* found = Find(key);
  if (!found) return {};
  // Moved out before the erasure, which destroys or overwrites the entry. All entries with the key
  // go, though only the first is returned.
  Data taken = std::move(*found);
  std::erase_if(EditMap(), [&](const auto& entry) { return entry.first == key; });
  return taken;
}

void Data::Fail(std::string_view message) const {
  if (!origin.file) throw ContentError(std::string(message));
  throw ContentError(fmt::format("{}:{}: {}", origin.file, origin.line, message));
}

void Data::FailUnknown(std::string_view what, std::string_view name, const std::vector<std::string>& valid) const {
  const std::vector<std::string_view> names(valid.begin(), valid.end());
  const std::string_view nearest = NearestName(name, names);
  Fail(fmt::format("unknown {} '{}'{}", what, name,
                   nearest.empty() ? "" : fmt::format("; the nearest is '{}'", nearest)));
}

// Of equally near names the first is returned, however far it is from `name`.
std::string_view NearestName(std::string_view name, std::span<const std::string_view> valid) {
  if (valid.empty()) return {};
  return *std::ranges::min_element(valid, {}, [&](std::string_view v) { return EditDistance(name, v); });
}

}  // namespace engine
