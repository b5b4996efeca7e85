#pragma once

#include "kit/locale/LocaleFileIO.h"

namespace bake {

class Package;

/// Reads a gettext file whose message ids are the game's keys. Untranslated and fuzzy entries are left out. Throws
/// `ContentError` with the file and line.
Kelo::Locale::Localization ReadGettext(std::string_view text, const std::string& fileName);

/// Turns `<language>.po` files into the string table, and into the swipe gate's own texts. English must have every key.
void BakeTexts(const std::filesystem::path& folder, Package& package);

}  // namespace bake
