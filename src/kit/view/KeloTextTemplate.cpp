#include "kit/view/KeloTextTemplate.h"

#include "engine/text/Font.h"

DESCRIBE(KeloTextParameters, void, characterSize, lineSpacing, alignment, tabSize, fontSize, fontStyle, richText, font,
         color);
DESCRIBE(KeloLocalizedTextTemplate, void, language, fontSize);
DESCRIBE(KeloTextTemplate, Asset, _basicTextParameters, _localizedTextTemplates);

const KeloLocalizedTextTemplate* KeloTextTemplate::FindOverrideForLanguage(std::string_view language) const {
  for (const KeloLocalizedTextTemplate& localized : _localizedTextTemplates) {
    if (language.starts_with(localized.language)) return &localized;
  }
  return nullptr;
}

KeloTextParameters KeloTextTemplate::GetParametersForLanguage(std::string_view language) const {
  KeloTextParameters parameters = _basicTextParameters;
  if (const KeloLocalizedTextTemplate* localized = FindOverrideForLanguage(language)) {
    parameters.fontSize = localized->fontSize.value_or(parameters.fontSize);
  }
  return parameters;
}
