#pragma once

#include "engine/Engine.h"
#include "engine/text/TextLayout.h"

struct KeloTextParameters {
  float characterSize = 1;
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Left;
  float tabSize = 4;
  int fontSize = 0;  ///< 0 for the font's own.
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  Ref<Font> font;
  Color color = Color::Black();

  bool operator==(const KeloTextParameters&) const = default;
};

struct KeloLocalizedTextTemplate {
  std::string language;  ///< It serves every language whose code starts with this.
  std::optional<int> fontSize;
};

/// A look that texts share, with other font sizes for some languages.
class KeloTextTemplate : public Asset {
 public:
  KeloTextParameters _basicTextParameters;
  List<KeloLocalizedTextTemplate> _localizedTextTemplates;

  /// Null when there is none.
  const KeloLocalizedTextTemplate* FindOverrideForLanguage(std::string_view language) const;
  KeloTextParameters GetParametersForLanguage(std::string_view language) const;
};
