#pragma once

#include "kit/locale/LocaleFileIO.h"

namespace engine {
class Font;
}

namespace Kelo::Locale {

/// A text or a language code that may be absent.
using OptionalText = std::optional<std::string>;

/// Knows every text in every language, and which language the player reads. Where a language is optional, none means
/// the current one. Font-size `limits` are (min, max), and a `rect` is (width, height).
class LocaleService {
 public:
  static constexpr char defaultLanguage[] = "en";
  /// The languages written from the right, by their language part.
  static inline const List<std::string> rtlLanguages{"ar"};

  /// Has the shipped table and the device's languages.
  static LocaleService& Instance();

  LocaleService(Localizations localizations, const List<std::string>& preferredLanguages);

  /// Right-to-left texts come in visual order. A missing text comes in English, or else as `defaultValue`.
  std::string GetLocalizedString(const std::string& key, const std::string& defaultValue,
                                 const OptionalText& language = {}) const;
  /// Puts the arguments in place of "{0}", "{1}" and so on.
  std::string GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                           const List<std::string>& arguments) const;
  static std::string Format(std::string_view format, const List<std::string>& arguments);

  /// Asks the device again: the player may have changed its language.
  void UpdatePreferredLanguage();
  const std::string& GetLanguage() const;
  OptionalText GetLocale() const;
  const OptionalText& GetOverrideLanguage() const { return overrideLanguage_; }
  void SetOverrideLanguage(const OptionalText& language);
  const OptionalText& GetOverrideLocale() const { return overrideLocale_; }
  void SetOverrideLocale(OptionalText locale) { overrideLocale_ = std::move(locale); }
  bool IsCurrentLanguageRTL() const { return IsLanguageRTL({}); }
  bool IsLanguageRTL(const OptionalText& language) const;

  std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                   Ref<Font> font, float fontSize, float width) const;
  std::string GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize, float width,
                                          const OptionalText& language = {}) const;
  std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const std::string& defaultValue,
                                                             Ref<Font> font, Vec2i limits, Vec2 rect) const;
  int BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue, Ref<Font> font,
                                      Vec2i limits, Vec2 rect) const;
  int BestFitFontSizeForText(std::string_view text, Ref<Font> font, Vec2i limits, Vec2 rect,
                             const OptionalText& language = {}) const;

  /// The section of the table that serves a device's language: "zh-TW" finds "zh-Hant-TW", "zh-Hant" or "zh".
  OptionalText ExistingLanguageFromLanguage(std::string_view language) const;
  static std::string KeloLanguageFromAndroidLanguage(std::string_view language);
  static std::string KeloLanguageFromiOSLanguage(std::string_view language);
  static OptionalText FindFallbackLanguageForLanguage(std::string_view language);
  static std::string GetLanguagePartFromDialect(std::string_view language);

  /// Null when the table lacks the language.
  const Localization* LocalizationForLanguage(const std::string& language) const;
  const Localization* LocalizationForCurrentLanguage() const { return LocalizationForLanguage(GetLanguage()); }

 private:
  void UpdatePreferredLanguage(const List<std::string>& preferredLanguages);
  std::string Lookup(const std::string& key, const std::string& defaultValue, const OptionalText& language,
                     const std::optional<List<std::string>>& arguments) const;
  OptionalText Find(const std::string& language, const std::string& key) const;
  std::string FallbackToDefaultLocalizationString(const std::string& key, const std::string& defaultValue) const;
  bool ReadsFromItsEnd(std::string_view text, const OptionalText& language) const;

  Localizations localizations_;
  OptionalText overrideLanguage_;
  OptionalText overrideLocale_;
  std::string preferredLanguage_;
};

}  // namespace Kelo::Locale
