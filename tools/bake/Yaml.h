#pragma once

#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace bake {

/// Every value remembers its file and line. Quoted values are texts; others are what they look like. Throws
/// `ContentError`, also for a key that a map has twice.
Data ParseYaml(const std::string& text, const std::string& fileName);
Data ReadYaml(const std::filesystem::path& file);

/// `value`, said to be written where `source` was.
Data At(const Data& source, Data value);

/// The files in a folder and below it, sorted. A missing folder holds none.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension = {});

}  // namespace bake
