#pragma once

#include <filesystem>

#include "engine/Engine.h"

namespace Kelo::Locale {

/// One language's texts, by key.
using Localization = Table<std::string, std::string>;
/// Every language's, by its code.
using Localizations = Table<std::string, Localization>;

/// The string table's file format: a count of languages, and for each its code, a count of pairs and the pairs. Counts
/// are little-endian 32-bit numbers. A string is its length in groups of 7 bits, lowest first, and its UTF-8 bytes.
namespace LocaleFileIO {

inline constexpr char LocalizationBinaryName[] = "kelo-localization";

/// Where the package keeps a table.
std::string PackagePathOf(std::string_view resourcePath);

/// Throws `FormatError` when the bytes end early.
Localizations Decode(std::string_view bytes);
std::string Encode(const Localizations& table);

/// A table that is missing or damaged is a logged error, and reads as empty.
Localizations ReadBinaryLocalizationFromResources(std::string_view resourcePath);
Localizations ReadBinaryLocalization(const std::filesystem::path& file);
void WriteBinaryLocalization(const Localizations& table, const std::filesystem::path& file);

}  // namespace LocaleFileIO
}  // namespace Kelo::Locale
