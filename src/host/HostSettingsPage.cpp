/*
 * Builds the settings page from a JSON list, with one switch for each setting whose default is a
 * boolean, and a line of small print below. A switch reads its preference when it is shown and
 * writes it back on each flip; one that is held off no longer writes, so the stored value
 * survives.
 */
#include "host/HostSettingsPage.h"

#include "engine/animation/Tweens.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/locale/Locale.h"

DESCRIBE(HostToggle, Behaviour, Label, Track, Knob, KnobTravel, OnColor, OffColor);
DESCRIBE_METHODS(HostToggle, Flip);
DESCRIBE(HostSettingsPage, HostPage, RowTemplate, SmallPrint);

constexpr float kToggleSlideTime = 0.15f;

void HostToggle::Show(std::string preference, bool defaultValue) {
  preference_ = std::move(preference);
  on_ = Preferences::GetInt(preference_, defaultValue) != 0;
  node()->Name = preference_;
  Label->Text = Kelo::Locale::Locale::GetLocalizedString("SETTING_" + preference_, preference_);
  MoveKnob(0);
}

void HostToggle::HoldOff() {
  held_ = true;
  on_ = false;
  if (const Ref<UiButton> button = GetComponent<UiButton>()) button->SetInteractable(false);
  MoveKnob(0);
}

void HostToggle::Flip() {
  // The button may be absent in HoldOff, so the flag and not the greyed button is what guards the
  // preference.
  if (held_) return;
  on_ = !on_;
  Preferences::SetInt(preference_, on_);
  Preferences::Flush();
  MoveKnob(kToggleSlideTime);
}

void HostToggle::MoveKnob(float duration) {
  // With a travel of 22, the knob goes to 22 when on and to -22 when off. On a mirrored page
  // KnobTravel has changed its sign, which swaps the sides with no case for it here.
  Tweens::AnchorMoveX(Knob, on_ ? KnobTravel : -KnobTravel, duration);
  Tweens::Field(Track, Track->color, on_ ? OnColor : OffColor, duration);
}

void HostSettingsPage::Show(const Host::SettingsPage& page, bool soundless) {
  const Data settings = Data::FromJson(page.settingsJson);
  for (const Data& setting : settings.AsArray()) {
    const Data* defaultValue = setting.Find("DefaultValue");
    if (!defaultValue || !defaultValue->IsBool()) continue;
    const Ref<HostToggle> row = Instantiate(RowTemplate, RowTemplate->node()->Parent());
    // Taking the template's index pushes the template one place on, so the rows keep the order of
    // the settings: first A, then A and B, with the template last.
    row->node()->SetSiblingIndex(RowTemplate->node()->SiblingIndex());
    row->node()->SetActive(true);
    row->Show(setting["Name"].AsText(), defaultValue->AsBool());
    // Without sound there is no music to switch on; the grown-up's choice waits for a launch with sound.
    if (soundless && setting["Name"].AsText() == kMusicPreference) row->HoldOff();
  }

  const Host::DeviceFacts device = Host::Instance().Device();
  SmallPrint->Text = fmt::format("{} {}", device.displayName, device.versionName);
  for (const std::string& detail : {page.libraryVersion, page.sdk, page.promoMode, page.parentsUrlTail}) {
    if (!detail.empty()) SmallPrint->Text += " · " + detail;
  }
}
