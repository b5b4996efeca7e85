/*
 * Fills a text view with the localized words for its key, once, on the first frame, after passing
 * them through the chosen letter case.
 */
#include "kit/locale/LocalizeUIText.h"

#include "engine/text/Unicode.h"
#include "engine/ui/UiText.h"
#include "kit/locale/Locale.h"

namespace Kelo::Locale {

DESCRIBE_ENUM(LocalizeUIText::CaseModifier, Normal, ToUpper, ToLower);
DESCRIBE(LocalizeUIText, Behaviour, localizationKey, caseModifier, textView);

void LocalizeUIText::OnEditorValidate() {
  // Only an empty reference is filled in, so a view that was picked by hand is kept.
  if (!textView) textView = GetComponent<UiText>();
}

void LocalizeUIText::OnFirstFrame() {
  textView->Text = CaseModifierExtensions::Apply(caseModifier, Locale::GetLocalizedString(localizationKey));
}

std::string CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier modifier, std::string_view text) {
  switch (modifier) {
    case LocalizeUIText::CaseModifier::Normal: return std::string(text);
    case LocalizeUIText::CaseModifier::ToUpper: return Unicode::ToUpper(text);
    case LocalizeUIText::CaseModifier::ToLower: return Unicode::ToLower(text);
  }
  // Reached only by a number outside the enumeration, since each named modifier returns above.
  throw std::out_of_range("modifier");
}

}  // namespace Kelo::Locale
