#pragma once

#include "engine/Engine.h"

namespace engine {
class UiText;
}

namespace Kelo::Locale {

/// Gives an interface text its localized words when it starts.
class LocalizeUIText : public Behaviour {
 public:
  enum class CaseModifier { Normal, ToUpper, ToLower };

  std::string localizationKey;
  CaseModifier caseModifier = CaseModifier::Normal;
  Ref<UiText> textView;

 protected:
  void OnEditorValidate() override;
  void OnFirstFrame() override;
};

namespace CaseModifierExtensions {
std::string Apply(LocalizeUIText::CaseModifier modifier, std::string_view text);
}

}  // namespace Kelo::Locale
