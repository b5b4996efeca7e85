/*
 * Converts YAML into Data that knows the file and line it was written at, so that faults found
 * much later can still name the place. Parsing recurses through sequences and maps and types the
 * plain scalars; At passes an origin on to values made by code.
 */
#include "tools/bake/Yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/storage/Files.h"

namespace bake {
namespace {

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
  // The whole text must be the number, so "12px" stays a text.
  Number number;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Data FromYamlScalar(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // yaml-cpp tags quoted scalars with "!", so "12" in quotes isn't read as a number.
  if (node.Tag() == "!") return text;
  if (text == "true" || text == "false") return text == "true";
  // Integers come first, so 3 stays whole. One too large for 64 bits falls through to double.
  if (auto integer = ParseWhole<int64_t>(text)) return *integer;
  // from_chars also accepts "inf" and "nan", which stay texts here.
  if (auto number = ParseWhole<double>(text); number && std::isfinite(*number)) return *number;
  return text;
}

Data FromYaml(const YAML::Node& node, const char* file, int line) {
  Data data = node.IsScalar() ? FromYamlScalar(node) : Data();
  data.origin = {file, line};
  if (node.IsSequence()) {
    data.EditArray();
    for (const YAML::Node& item : node) data.Add(FromYaml(item, file, item.Mark().line + 1));
  } else if (node.IsMap()) {
    data.EditMap();
    for (const auto& entry : node) {
      // A value gets the line of its key, even if it starts further down. Marks count from 0.
      Data value = FromYaml(entry.second, file, entry.first.Mark().line + 1);
      if (data.Find(entry.first.Scalar())) value.Fail(fmt::format("'{}' is given twice", entry.first.Scalar()));
      data.Set(entry.first.Scalar(), std::move(value));
    }
  }
  return data;
}

}  // namespace

Data ParseYaml(const std::string& text, const std::string& fileName) {
  try {
    return FromYaml(YAML::Load(text), Data::InternFileName(fileName), 1);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

Data ReadYaml(const std::filesystem::path& file) { return ParseYaml(Files::Read(file), file.string()); }

Data At(const Data& source, Data value) {
  // What has an origin keeps it, along with everything inside, so content placed in a generated
  // map still points at its own line.
  if (value.origin.file) return value;
  value.origin = source.origin;
  if (value.IsArray()) {
    for (Data& item : value.EditArray()) item = At(source, std::move(item));
  } else if (value.IsMap()) {
    for (auto& [key, item] : value.EditMap()) item = At(source, std::move(item));
  }
  return value;
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) files.push_back(entry);
  }
  // The order of directory iteration is unspecified; sorting makes it repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
