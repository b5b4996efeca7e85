/*
 * Holds the panel's settings commands: onboarding, locale, A/B version and game server. Most of
 * them pass the new value to the class that owns the setting, so the panel itself keeps little
 * beyond the locale index. The two locale lists serve different controls: the dropdown sets the
 * override, while RotateLocale only steps an index and renames its button.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiText.h"
#include "frame/Onboarding.h"
#include "kit/locale/Locale.h"
#include "online/config/ABTesting.h"
#include "online/server/KeloServerAPI.h"
#include "qa/panel/QAButton.h"
#include "qa/panel/QAHelper.h"

namespace {

constexpr const char* kAccountInfoKey = "kelo_server_qa_tool_account_info";
constexpr int kVersionCount = 26;

const std::array<const char*, 21> kAvailableLocales = {"EN",   "arAE", "daDK", "deDE", "esES", "fiFI", "frFR",
                                                       "idID", "itIT", "jaJP", "koKO", "nlNL", "noNO", "ptBR",
                                                       "ptPT", "ruRU", "seSV", "thTH", "trTR", "zhCN", "zhTW"};
const std::array<const char*, 23> kForcedLocales = {
    "en-US", "sv-SE", "ar-EG", "da-DK", "de-DE", "es-ES", "es-MX", "fi-FI", "fr-FR", "fr-CA", "id-ID", "it-IT",
    "ja-JP", "ko-KR", "nl-NL", "nb-NO", "pt-BR", "pt-PT", "ru-RU", "th-TH", "tr-TR", "zh-CN", "zh-TW"};

// Names what the next click will do, not the present state.
std::string OnboardingLabel() { return Onboarding::Enabled() ? "Disable onboarding" : "Enable onboarding"; }

/// The game server's environments, in the order of the dropdown's options.
std::array<const std::string*, 4> Environments() {
  // Pointers spare a copy of each address. The position is the option's index in the dropdown, so
  // a new order here has to be matched there.
  return {&KeloServerAPI::BASE_URL_STAGING(), &KeloServerAPI::BASE_URL_PRODUCTION(), &KeloServerAPI::BASE_URL_DEV(),
          &KeloServerAPI::BASE_URL_DEV_GROWTH()};
}

}  // namespace

Ref<QAButton> QAHelper::MakeOnboardingButton(Ref<Node> parent) {
  // Made without an action, because the handler needs the finished button to change its label.
  const Ref<QAButton> button = MakeButton(OnboardingLabel(), {}, parent);
  if (!button || !button->Button) return button;
  button->Button->OnClick.Add([button] {
    Onboarding::SetEnabled(!Onboarding::Enabled());
    if (button && button->Text) button->Text->Text = OnboardingLabel();
  });
  return button;
}

void QAHelper::ToggleOnboarding() { Onboarding::SetEnabled(!Onboarding::Enabled()); }

Ref<UiDropdown> QAHelper::MakeLocaleDropdown(Ref<Node> parent) {
  if (!QADropdownTemplate) return {};
  const Ref<Node> copy = Instantiate(QADropdownTemplate->node(), parent);
  copy->Name = "LocaleDropdown";
  copy->SetActive(true);
  const Ref<UiDropdown> dropdown = copy->GetComponent<UiDropdown>();
  List<std::string> options{"System:" + Kelo::Locale::Locale::GetLocale().value_or("")};
  for (const char* code : kForcedLocales) options.Add(code);
  dropdown->SetOptions(std::move(options));
  dropdown->SetValueWithoutNotify(0);
  dropdown->OnValueChanged.Add([this] { OnLocaleChosen(); });
  localeDropdown_ = dropdown;
  return dropdown;
}

void QAHelper::OnLocaleChosen() {
  if (!localeDropdown_) return;
  const int index = localeDropdown_->Value;
  // Option 0 is the system entry and clears both overrides. The codes start at 1, so option 2 is
  // "sv-SE", the second of kForcedLocales.
  if (index == 0) {
    Kelo::Locale::Locale::SetOverrideLocale({});
    Kelo::Locale::Locale::SetOverrideLanguage({});
    return;
  }
  const std::string code = localeDropdown_->Options[index];
  Kelo::Locale::Locale::SetOverrideLocale(code);
  Kelo::Locale::Locale::SetOverrideLanguage(code);
}

void QAHelper::StepABVersion(int step) {
  const int version = static_cast<int>(ABTesting::ActiveVersion());
  // In C++ the remainder of a negative number is negative or zero, so the count is added before
  // the second remainder. A step back from 0 gives -1, then 25; a step on from 25 gives 0.
  ABTesting::SetActiveVersion(
      static_cast<ABTesting::Version>(((version + step) % kVersionCount + kVersionCount) % kVersionCount));
}

void QAHelper::RotateLocale() {
  currentLocaleIndex = (currentLocaleIndex + 1) % static_cast<int>(kAvailableLocales.size());
  SetRotateLocaleButtonLocale();
}

const std::string& QAHelper::Locale() const {
  // Built once, on the first call, so the returned reference stays valid afterwards. The size must
  // match kAvailableLocales, which is copied in whole.
  static const std::array<std::string, 21> codes = [] {
    std::array<std::string, 21> texts;
    std::ranges::copy(kAvailableLocales, texts.begin());
    return texts;
  }();
  return codes.at(currentLocaleIndex);
}

void QAHelper::SetRotateLocaleButtonLocale() {
  if (RotateLocaleButtonText) RotateLocaleButtonText->Text = "Locale: " + Locale();
}

void QAHelper::InitializeKeloServerMode() {
  if (!keloServerModeDropdown) return;
  const auto environments = Environments();
  for (size_t i = 0; i < environments.size(); ++i) {
    // Finds the option whose address is the one in use. With no match the dropdown keeps its
    // value, and the call after the loop makes that option the server.
    if (*environments[i] == KeloServerAPI::BaseURL()) {
      keloServerModeDropdown->SetValueWithoutNotify(static_cast<int>(i));
      break;
    }
  }
  OnKeloServerModeChange();
}

void QAHelper::OnKeloServerModeChange() {
  if (!keloServerModeDropdown) return;
  const auto environments = Environments();
  const int index = keloServerModeDropdown->Value;
  // An index outside the four environments leaves the address as it was.
  if (index >= 0 && index < static_cast<int>(environments.size())) KeloServerAPI::SetBaseURL(*environments[index]);
}

void QAHelper::ShowVimoServerAccountInfoPanel() {
  if (VimoServerAccountInfoPanel) VimoServerAccountInfoPanel->SetActive(true);
  // Read anew each time the panel is shown, so a note stored since the last time appears.
  const std::string note = Preferences::GetString(kAccountInfoKey);
  if (VimoServerAccountText) VimoServerAccountText->Text = note.empty() ? "No info.." : note;
}

void QAHelper::HideVimoServerAccountInfoPanel() {
  if (VimoServerAccountInfoPanel) VimoServerAccountInfoPanel->SetActive(false);
}
