/*
 * Adds typed characters to the text of the one field that `focused` refers to, and shows the
 * result with a caret. `Tick` gathers a frame's typing and hands it to `SetText`, which updates
 * the display and then raises the change. Focus moves by ending the previous field's edit first.
 */
#include "engine/ui/UiInputField.h"

#include "engine/input/Input.h"
#include "engine/ui/UiText.h"

DESCRIBE(engine::UiInputField, engine::Behaviour, TextComponent, Placeholder, Text, CharacterLimit, OnValueChanged,
         OnEndEdit);

namespace engine {
namespace {

/// One field at a time takes what is typed.
Ref<UiInputField> focused;

// Removes one whole UTF-8 character. Continuation bytes have the top bits 10, so for C3 A9 it
// drops A9, goes on, drops C3 and stops.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty()) {
    const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
    text.pop_back();
    if (!continuation) break;
  }
}

}  // namespace

bool UiInputField::IsFocused() const { return focused.Get() == this; }

void UiInputField::Focus() {
  if (IsFocused()) return;
  // The previous field raises `OnEndEdit` before this one takes the focus.
  if (focused) focused->EndEdit();
  focused = Ref<UiInputField>(this);
  Show();
}

void UiInputField::EndEdit() {
  if (!IsFocused()) return;
  // Cleared before `Show` so that the caret disappears, and before the event so that a listener
  // calling `EndEdit` again has no effect.
  focused = {};
  Show();
  OnEndEdit.Raise();
}

void UiInputField::SetText(std::string text) {
  if (text == Text) return;
  Text = std::move(text);
  Show();
  OnValueChanged.Raise();
}

void UiInputField::OnPointerClick(const PointerEvent&) { Focus(); }

void UiInputField::OnActivate() { Show(); }

void UiInputField::OnDeactivate() {
  // Switching the field off drops the focus without raising `OnEndEdit`.
  if (IsFocused()) focused = {};
}

void UiInputField::Tick() {
  if (!IsFocused()) return;
  // Editing a copy means that several characters in one frame raise `OnValueChanged` once, and
  // none if the text ends up the same.
  std::string text = Text;
  bool ended = false;
  for (const char typed : Input::TypedText()) {
    if (typed == '\b') {
      RemoveLastCharacter(text);
    } else if (typed == '\n') {
      ended = true;
      break;
    } else if (CharacterLimit <= 0 || static_cast<int>(text.size()) < CharacterLimit) {
      text += typed;
    }
  }
  SetText(std::move(text));
  if (ended || Input::TakePress(Key::Return)) EndEdit();
}

void UiInputField::Show() {
  // A bar stands for the caret while the field is being edited.
  if (TextComponent) TextComponent->Text = Text + (IsFocused() ? "|" : "");
  if (Placeholder) Placeholder->node()->SetActive(Text.empty() && !IsFocused());
}

}  // namespace engine
