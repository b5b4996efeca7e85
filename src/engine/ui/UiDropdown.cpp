#include "engine/ui/UiDropdown.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

DESCRIBE(engine::UiDropdown, engine::Behaviour, Label, List, OptionTemplate, Options, Value, OnValueChanged);

namespace engine {

void UiDropdown::SetOptions(engine::List<std::string> options) {
  Options = std::move(options);
  Value = std::clamp(Value, 0, std::max(0, Options.Count() - 1));
  if (IsOpen()) BuildOptions();
  ShowValue();
}

void UiDropdown::SetValue(int value) {
  if (value == Value || !Options.HasIndex(value)) return;
  SetValueWithoutNotify(value);
  OnValueChanged.Raise();
}

void UiDropdown::SetValueWithoutNotify(int value) {
  if (!Options.HasIndex(value)) return;
  Value = value;
  ShowValue();
}

bool UiDropdown::IsOpen() const { return List && List->IsActiveSelf(); }

void UiDropdown::Show() {
  if (!List) return;
  BuildOptions();
  List->SetActive(true);
}

void UiDropdown::Hide() {
  if (List) List->SetActive(false);
}

void UiDropdown::OnPointerClick(const PointerEvent&) { IsOpen() ? Hide() : Show(); }

void UiDropdown::OnActivate() {
  Hide();
  ShowValue();
}

void UiDropdown::ShowValue() {
  if (Label) Label->Text = Options.HasIndex(Value) ? Options[Value] : "";
}

void UiDropdown::BuildOptions() {
  for (const Ref<Node> option : optionNodes_) Destroy(option);
  optionNodes_.Clear();
  if (!OptionTemplate) return;
  for (int i = 0; i < Options.Count(); ++i) {
    const Ref<Node> option = Instantiate(OptionTemplate, OptionTemplate->Parent());
    option->Name = Options[i];
    option->SetActive(true);
    if (const Ref<UiText> text = option->GetComponentInChildren<UiText>()) text->Text = Options[i];
    Ref<UiButton> button = option->GetComponent<UiButton>();
    if (!button) button = option->AddComponent<UiButton>();
    button->OnClick.Add([self = Ref<UiDropdown>(this), i] {
      if (!self) return;
      self->Hide();
      self->SetValue(i);
    });
    optionNodes_.Add(option);
  }
}

}  // namespace engine
