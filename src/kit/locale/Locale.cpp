/*
 * Forwards free functions to the one LocaleService, which is built on first use, so callers need
 * no instance at hand. Two things are settled here and not in the service: a key stands in for an
 * absent default text, and CalculateTextDimensions goes straight to TextFitting, as measuring asks
 * for no language.
 */
#include "kit/locale/Locale.h"

#include "engine/text/Font.h"
#include "kit/locale/TextFitting.h"

namespace Kelo::Locale::Locale {

// The service wants a definite default, so an absent one becomes the key: a missing "ok_button"
// comes back as "ok_button". An empty default still counts as given, and comes back empty.
std::string GetLocalizedString(const std::string& key, const OptionalText& defaultValue, const OptionalText& language) {
  return LocaleService::Instance().GetLocalizedString(key, defaultValue.value_or(key), language);
}

// The arguments also go into the default value when that is what is used, so it needs the same
// placeholders as the translations.
std::string GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                         const List<std::string>& arguments) {
  return LocaleService::Instance().GetLocalizedStringWithFormat(key, defaultValue, arguments);
}

std::string GetLanguage() { return LocaleService::Instance().GetLanguage(); }
OptionalText GetLocale() { return LocaleService::Instance().GetLocale(); }
OptionalText GetOverrideLanguage() { return LocaleService::Instance().GetOverrideLanguage(); }
// The service may settle on a shorter code: "pt-BR" becomes "pt" if only that has texts. When
// nothing matches, the override is cleared.
void SetOverrideLanguage(const OptionalText& language) { LocaleService::Instance().SetOverrideLanguage(language); }
OptionalText GetOverrideLocale() { return LocaleService::Instance().GetOverrideLocale(); }
void SetOverrideLocale(const OptionalText& locale) { LocaleService::Instance().SetOverrideLocale(locale); }
bool IsCurrentLanguageRTL() { return LocaleService::Instance().IsCurrentLanguageRTL(); }
// Only the part before the first dash counts, so "ar-EG" is judged as "ar".
bool IsLanguageRTL(const OptionalText& language) { return LocaleService::Instance().IsLanguageRTL(language); }

std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                 Ref<Font> font, float fontSize, float width) {
  return LocaleService::Instance().GetLocalizedStringConstrainedToWidth(key, defaultValue, font, fontSize, width);
}

// The text is used as it comes, with no lookup; the language only helps to decide from which end
// its lines are read.
std::string GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize, float width,
                                        const OptionalText& language) {
  return LocaleService::Instance().GetStringConstrainedToWidth(text, font, fontSize, width, language);
}

std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const std::string& defaultValue,
                                                           Ref<Font> font, Vec2i limits, Vec2 rect) {
  return LocaleService::Instance().GetLocalizedStringConstrainedToAutoresizedRect(key, defaultValue, font, limits,
                                                                                  rect);
}

int BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue, Ref<Font> font,
                                    Vec2i limits, Vec2 rect) {
  return LocaleService::Instance().BestFitFontSizeForLocalizedText(key, defaultValue, font, limits, rect);
}

int BestFitFontSizeForText(std::string_view text, Ref<Font> font, Vec2i limits, Vec2 rect,
                           const OptionalText& language) {
  return LocaleService::Instance().BestFitFontSizeForText(text, font, limits, rect, language);
}

Vec2 CalculateTextDimensions(std::string_view text, Ref<Font> font, float fontSize) {
  return TextFitting::CalculateTextDimensions(text, Font::OrDefault(font), fontSize);
}

}  // namespace Kelo::Locale::Locale
