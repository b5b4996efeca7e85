#pragma once

#include "kit/view/IKeloUILocaleService.h"

/// Lends the game's localization to the view toolkit.
class VimoLocaleService : public IKeloUILocaleService {
 public:
  std::string GetStringConstrainedToWidth(std::string_view text, Ref<Font> font, float fontSize, float width) override;
  std::string GetLanguage() override;
  Vec2 CalculateTextDimensions(std::string_view text, Ref<Font> font, float fontSize) override;
};
