/*
 * Passes each request on to the static Locale functions with its arguments unchanged and keeps no
 * state, so the view toolkit gets the same line breaks and measurements as direct callers of
 * Locale.
 */
#include "kit/locale/VimoLocaleService.h"

#include "kit/locale/Locale.h"

std::string VimoLocaleService::GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize,
                                                           float width) {
  return Kelo::Locale::Locale::GetStringConstrainedToWidth(text, font, fontSize, width);
}

std::string VimoLocaleService::GetLanguage() { return Kelo::Locale::Locale::GetLanguage(); }

Vec2 VimoLocaleService::CalculateTextDimensions(std::string_view text, Ref<Font> font, float fontSize) {
  return Kelo::Locale::Locale::CalculateTextDimensions(text, font, fontSize);
}
