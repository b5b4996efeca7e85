/*
 * Declares the calls for texts, languages and text fitting that the rest of the game uses without
 * holding the service. A language left empty means the current one in lookups and fitting, but in
 * SetOverrideLanguage it removes the override.
 */
#pragma once

#include "kit/locale/LocaleService.h"

/// The short way to `LocaleService::Instance()`, where these are described.
namespace Kelo::Locale::Locale {

/// Without a default value, a missing text comes as its key.
std::string GetLocalizedString(const std::string& key, const OptionalText& defaultValue = {},
                               const OptionalText& language = {});
// Placeholders are {0}, {1} and so on. One whose number has no argument stays in the text as
// written.
std::string GetLocalizedStringWithFormat(const std::string& key, const std::string& defaultValue,
                                         const List<std::string>& arguments);

std::string GetLanguage();
OptionalText GetLocale();
OptionalText GetOverrideLanguage();
// Strings fetched earlier are plain copies and keep the old language, so fetch them again after
// this.
void SetOverrideLanguage(const OptionalText& language);
OptionalText GetOverrideLocale();
void SetOverrideLocale(const OptionalText& locale);
bool IsCurrentLanguageRTL();
bool IsLanguageRTL(const OptionalText& language);

std::string GetLocalizedStringConstrainedToWidth(const std::string& key, const std::string& defaultValue,
                                                 Ref<Font> font, float fontSize, float width);
std::string GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize, float width,
                                        const OptionalText& language = {});
// Breaks the lines for the size that BestFitFontSizeForLocalizedText returns for the same
// arguments, so use the two together.
std::string GetLocalizedStringConstrainedToAutoresizedRect(const std::string& key, const std::string& defaultValue,
                                                           Ref<Font> font, Vec2i limits, Vec2 rect);
int BestFitFontSizeForLocalizedText(const std::string& key, const std::string& defaultValue, Ref<Font> font,
                                    Vec2i limits, Vec2 rect);
int BestFitFontSizeForText(std::string_view text, Ref<Font> font, Vec2i limits, Vec2 rect,
                           const OptionalText& language = {});
Vec2 CalculateTextDimensions(std::string_view text, Ref<Font> font, float fontSize);

}  // namespace Kelo::Locale::Locale
