/*
 * Finds the text for a key and readies it for display. The device's preferred languages, or an
 * override, are narrowed to a code that the string table has. Lookup searches there, falls back if
 * need be, fills in the arguments and puts right-to-left text in visual order. The fitting methods
 * take such finished text and work out from which end its lines are read. A change of language
 * must also reach Typeface and Unicode, which are told separately.
 */
#include "kit/locale/LocaleService.h"

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"
#include "kit/locale/TextFitting.h"
#include "kit/reachkit/Facade.h"
#include "kit/reachkit/Native.h"

namespace Kelo::Locale {

LocaleService& LocaleService::Instance() {
  // A table that cannot be read arrives empty, and then each lookup gives the caller's default
  // text.
  static LocaleService instance(LocaleFileIO::ReadBinaryLocalizationFromResources(LocaleFileIO::LocalizationBinaryName),
                                std::get<List<std::string>>(ReachKit::Facade::DeviceInfo()["PreferredLanguages"]));
  return instance;
}

LocaleService::LocaleService(Localizations localizations, const List<std::string>& preferredLanguages)
    : localizations_(std::move(localizations)) {
  // This comes first, since GetLanguage reads its result in the next two lines.
  UpdatePreferredLanguage(preferredLanguages);
  Typeface::SetLanguage(GetLanguage());
  Unicode::SetLanguage(GetLanguage());
}

std::string LocaleService::GetLocalizedString(const std::string& key, const std::string& defaultValue,
                                              const OptionalText& language) const {
  return Lookup(key, defaultValue, language, {});
}

std::string LocaleService::GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                                        const List<std::string>& arguments) const {
  return Lookup(key, defaultValue, {}, arguments);
}

// Copies the format one character at a time, but takes a doubled brace as a single one and a
// placeholder as its argument. With the argument "5", "{{{0}}}" gives "{", then "5", then "}".
// Arguments are not searched for placeholders themselves, so a player's text with "{0}" in it
// stays as it is.
std::string LocaleService::Format(std::string_view format, const List<std::string>& arguments) {
  std::string text;
  while (!format.empty()) {
    size_t taken = 1;
    std::string_view replacement = format.substr(0, 1);
    if (format.starts_with("{{") || format.starts_with("}}")) taken = 2;
    for (int i = 0; format.front() == '{' && i < arguments.Count(); ++i) {
      // The outer pairs are escapes for fmt, so this is "{0}" when i is 0.
      const std::string placeholder = fmt::format("{{{}}}", i);
      if (!format.starts_with(placeholder)) continue;
      taken = placeholder.size();
      replacement = arguments[i];
    }
    text += replacement;
    format.remove_prefix(taken);
  }
  return text;
}

const std::string& LocaleService::GetLanguage() const {
  return overrideLanguage_ ? *overrideLanguage_ : preferredLanguage_;
}

OptionalText LocaleService::GetLocale() const {
  return overrideLocale_ ? *overrideLocale_ : std::get<std::string>(ReachKit::Facade::DeviceInfo()["Locale"]);
}

void LocaleService::SetOverrideLanguage(const OptionalText& language) {
  // A language with no texts at all leaves no override, just as an empty argument does, and the
  // preferred language counts again.
  overrideLanguage_ = language ? ExistingLanguageFromLanguage(*language) : std::nullopt;
  Typeface::SetLanguage(GetLanguage());
  Unicode::SetLanguage(GetLanguage());
}

bool LocaleService::IsLanguageRTL(const OptionalText& language) const {
  return rtlLanguages.Contains(GetLanguagePartFromDialect(language.value_or(GetLanguage())));
}

std::string LocaleService::GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                                Ref<Font> font, float fontSize, float width) const {
  return GetStringConstrainedToWidth(GetLocalizedString(key, defaultValue), font, fontSize, width);
}

std::string LocaleService::GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize,
                                                       float width, const OptionalText& language) const {
  // Lookup has already put right-to-left text in visual order, where its beginning stands at the
  // end, so the line breaking must know which end to start from.
  return TextFitting::LineBrokenTextWithFontSizeAndWidth(text, Font::OrDefault(font), fontSize, width,
                                                         ReadsFromItsEnd(text, language));
}

std::string LocaleService::GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key,
                                                                          const std::string& defaultValue,
                                                                          Ref<Font> font, Vec2i limits,
                                                                          Vec2 rect) const {
  const std::string text = GetLocalizedString(key, defaultValue);
  // No language is given, to match the lookup above, which used the current one.
  const bool rtl = ReadsFromItsEnd(text, {});
  return TextFitting::LineBrokenTextConstrainedToAutoresizedRect(text, Font::OrDefault(font), rect, limits, rtl).text;
}

int LocaleService::BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue,
                                                   Ref<Font> font, Vec2i limits, Vec2 rect) const {
  return BestFitFontSizeForText(GetLocalizedString(key, defaultValue), font, limits, rect);
}

int LocaleService::BestFitFontSizeForText(std::string_view text, Ref<Font> font, Vec2i limits, Vec2 rect,
                                          const OptionalText& language) const {
  const bool rtl = ReadsFromItsEnd(text, language);
  return TextFitting::LineBrokenTextConstrainedToAutoresizedRect(text, Font::OrDefault(font), rect, limits, rtl)
      .fontSize;
}

// Shortens the code until the table has it: "zh-TW" becomes "zh-Hant-TW", and then "zh-Hant" and
// "zh" are tried. The result is empty when none of them is there.
OptionalText LocaleService::ExistingLanguageFromLanguage(std::string_view language) const {
  OptionalText code = KeloLanguageFromAndroidLanguage(language);
  while (code && !localizations_.Contains(*code)) code = FindFallbackLanguageForLanguage(*code);
  return code;
}

std::string LocaleService::KeloLanguageFromAndroidLanguage(std::string_view language) {
  // Java's locales have long used the old code "in" for Indonesian. The rest of the code is kept,
  // so "in-ID" becomes "id-ID".
  if (GetLanguagePartFromDialect(language) == "in") return fmt::format("id{}", language.substr(2));
  return KeloLanguageFromiOSLanguage(language);
}

std::string LocaleService::KeloLanguageFromiOSLanguage(std::string_view language) {
  // These codes name a region but no script. Shortened as they are, they would go straight to "zh"
  // and miss the texts under "zh-Hant" or "zh-Hans".
  static const Table<std::string_view, std::string_view> kChineseScripts = {{"zh-HK", "zh-Hant-HK"},
                                                                            {"zh-TW", "zh-Hant-TW"},
                                                                            {"zh-MO", "zh-Hant-MO"},
                                                                            {"zh-SG", "zh-Hans-SG"},
                                                                            {"zh-CN", "zh-Hans-CN"}};
  return std::string(kChineseScripts.GetOr(language, language));
}

OptionalText LocaleService::FindFallbackLanguageForLanguage(std::string_view language) {
  // The last dash, so that one part goes at a time: "zh-Hant-TW" falls back to "zh-Hant". A code
  // without a dash has no fallback, which ends the search.
  const size_t dash = language.rfind('-');
  return dash == language.npos ? std::nullopt : OptionalText(language.substr(0, dash));
}

std::string LocaleService::GetLanguagePartFromDialect(std::string_view language) {
  // Without a dash, find gives npos and substr takes the whole code.
  return std::string(language.substr(0, language.find('-')));
}

const Localization* LocaleService::LocalizationForLanguage(const std::string& language) const {
  return localizations_.Find(language);
}

void LocaleService::UpdatePreferredLanguage() {
  // Asks the system afresh. An override stays in force, which is why the lines below pass on
  // GetLanguage and not the language just found.
  UpdatePreferredLanguage(ReachKit::Native::PreferredLanguages());
  Typeface::SetLanguage(GetLanguage());
  Unicode::SetLanguage(GetLanguage());
}

// The first language in the list that has texts wins, even through a shorter code. This overload
// leaves Typeface and Unicode alone, so its callers tell them afterwards.
void LocaleService::UpdatePreferredLanguage(const List<std::string>& preferredLanguages) {
  OptionalText found;
  for (const std::string& language : preferredLanguages) {
    if (!found) found = ExistingLanguageFromLanguage(language);
  }
  preferredLanguage_ = found.value_or(defaultLanguage);
}

// Arguments go in before the text is reordered, which would turn the placeholders round.
std::string LocaleService::Lookup(const std::string& key, const std::string& defaultValue, const OptionalText& language,
                                  const std::optional<List<std::string>>& arguments) const {
  // The section is empty when a language was asked for that has no texts, and then only the
  // fallback is left.
  const OptionalText section = language ? ExistingLanguageFromLanguage(*language) : GetLanguage();
  const OptionalText found = section ? Find(*section, key) : std::nullopt;
  std::string text = found ? *found : FallbackToDefaultLocalizationString(key, defaultValue);
  if (arguments) text = Format(text, *arguments);
  // Only a text from the section itself is reordered; a fallback stays in reading order. Testing
  // found first also matters because IsLanguageRTL would take an empty section for the current
  // language.
  return found && IsLanguageRTL(section) ? Unicode::ToVisualOrder(text) : text;
}

OptionalText LocaleService::Find(const std::string& language, const std::string& key) const {
  const Localization* texts = LocalizationForLanguage(language);
  const std::string* text = texts ? texts->Find(key) : nullptr;
  // An empty text counts as missing, so it gets the fallback and not a blank label.
  return text && !text->empty() ? OptionalText(*text) : std::nullopt;
}

std::string LocaleService::FallbackToDefaultLocalizationString(const std::string& key,
                                                               const std::string& defaultValue) const {
  return GetLanguage() == defaultLanguage ? defaultValue : Find(defaultLanguage, key).value_or(defaultValue);
}

// An English fallback in a right-to-left language has not been reordered, and so is read from its start.
bool LocaleService::ReadsFromItsEnd(std::string_view text, const OptionalText& language) const {
  // An empty language means the current one, so a text that was fetched in another language must
  // come with that language.
  return IsLanguageRTL(language) && Unicode::IsInVisualOrder(Unicode::Decode(text));
}

}  // namespace Kelo::Locale
