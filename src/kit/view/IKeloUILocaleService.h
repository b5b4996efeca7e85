#pragma once

#include "engine/Engine.h"

namespace engine {
class Font;
}

/// What the view toolkit needs from localization.
class IKeloUILocaleService {
 public:
  virtual ~IKeloUILocaleService() = default;

  /// The text with line breaks, so that no line is wider than `width`.
  virtual std::string GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize,
                                                  float width) = 0;
  virtual std::string GetLanguage() = 0;
  virtual Vec2 CalculateTextDimensions(std::string_view text, Ref<Font> font, float fontSize) = 0;
};
