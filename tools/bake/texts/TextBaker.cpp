/*
 * Bakes a folder of gettext files into two package entries: the encoded string table of the
 * languages, and a JSON map of the texts whose keys start with the gate prefix. Each file is read
 * line by line under the language in its name, and then checked against English. Both entries are
 * put only after the files have been read and checked, so a ContentError from either step leaves
 * the package as it was.
 */
#include "tools/bake/texts/TextBaker.h"

#include <sstream>

#include "engine/storage/Files.h"
#include "kit/locale/LocaleService.h"
#include "kit/reachkit/ParentalLock.h"
#include "tools/bake/Package.h"
#include "tools/bake/Yaml.h"

namespace bake {
namespace {

using Kelo::Locale::LocaleService;
using Kelo::Locale::Localization;
using Kelo::Locale::Localizations;

constexpr std::string_view kGateKeyPrefix = "parental-lock-";

// Serves one Read, which moves the texts out. An entry stays open in entry_ until the next msgid
// or the end of the text closes it, because quoted lines may still add to its key or text.
class GettextReader {
 public:
  explicit GettextReader(std::string fileName) : fileName_(std::move(fileName)) {}

  Localization Read(std::string_view text) {
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line); ++lineNumber_) {
      // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
      // goes.
      line.erase(line.find_last_not_of(" \t\r") + 1);
      ReadLine(line);
    }
    FinishEntry();
    return std::move(texts_);
  }

 private:
  struct Entry {
    std::string key;
    std::optional<std::string> text;
    bool fuzzy;
    int line;
  };

  void ReadLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) {
      // The flag stands before its msgid, so it waits here until that entry takes and clears it.
      if (line.starts_with("#,") && line.find("fuzzy") != line.npos) nextIsFuzzy_ = true;
    } else if (line.starts_with("msgid ")) {
      FinishEntry();
      entry_ = {Unquote(line.substr(line.find(' ') + 1)), std::nullopt, std::exchange(nextIsFuzzy_, false),
                lineNumber_};
    } else if (entry_ && !entry_->text && line.starts_with("msgstr ")) {
      entry_->text = Unquote(line.substr(line.find(' ') + 1));
    } else if (entry_ && line.starts_with('"')) {
      (entry_->text ? *entry_->text : entry_->key) += Unquote(line);
    } else {
      Fail(lineNumber_, "expected msgid, msgstr or a quoted text");
    }
  }

  // entry_ stays set, so a second call for a kept entry would report it as a duplicate.
  void FinishEntry() {
    if (!entry_) return;
    const auto& [key, text, fuzzy, line] = *entry_;
    if (!text) Fail(line, "this msgid has no msgstr");
    if (texts_.Contains(key)) Fail(line, fmt::format("'{}' is here twice", key));
    if (!key.empty() && !text->empty() && !fuzzy) texts_.Add(key, *text);
  }

  /// The escapes that gettext files use are JSON's too.
  std::string Unquote(std::string_view quoted) const {
    try {
      return Data::FromJson(quoted).AsText();
    } catch (const ContentError&) {
      Fail(lineNumber_, "expected a quoted text");
    }
  }

  [[noreturn]] void Fail(int line, std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: {}", fileName_, line, message));
  }

  std::string fileName_;
  int lineNumber_ = 1;
  std::optional<Entry> entry_;
  bool nextIsFuzzy_ = false;
  Localization texts_;
};

Data GateTexts(const Localization& texts, const Localization& english) {
  Data entries;
  // Walking English gives every language the same keys, with the English text where its own is
  // missing.
  for (const auto& [key, text] : english) {
    if (key.starts_with(kGateKeyPrefix)) entries.Set(key, texts.GetOr(key, text));
  }
  return entries;
}

}  // namespace

Localization ReadGettext(std::string_view text, const std::string& fileName) {
  return GettextReader(fileName).Read(text);
}

void BakeTexts(const std::filesystem::path& folder, Package& package) {
  Localizations table;
  for (const std::filesystem::path& file : FilesUnder(folder, ".po")) {
    table.Add(file.stem().string(), ReadGettext(Files::Read(file), file.string()));
  }
  const Localization english = table.GetOr(LocaleService::defaultLanguage);
  Data gate = Data::Map{{"default", GateTexts(english, english)}};
  for (const auto& [language, texts] : table) {
    for (const auto& [key, text] : texts) {
      if (english.Contains(key)) continue;
      throw ContentError(fmt::format("{}.po:1: English has no '{}'", (folder / language).string(), key));
    }
    gate.Set(language, GateTexts(texts, english));
  }

  namespace LocaleFileIO = Kelo::Locale::LocaleFileIO;
  package.Put(LocaleFileIO::PackagePathOf(LocaleFileIO::LocalizationBinaryName), LocaleFileIO::Encode(table));
  package.Put(Kelo::ReachKit::ParentalLock::kTextsPath, gate.ToJson());
}

}  // namespace bake
