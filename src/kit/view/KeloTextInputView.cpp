#include "kit/view/KeloTextInputView.h"

#include "engine/input/Input.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Unicode.h"

DESCRIBE(KeloTextInputView, KeloView, _textComponent, _wantsTouches);

void KeloTextInputView::ShowKeyboard() {
  OnShowKeyboard.Raise(this);
  isEditing_ = true;
}

void KeloTextInputView::Submit() {
  isEditing_ = false;
  OnSubmit.Raise(this, _textComponent.GetTextMesh()->Text);
}

void KeloTextInputView::UpdateTextComponent() {
  _textComponent.Init(this);
  if (const Ref<TextRenderer> mesh = _textComponent.GetTextMesh()) _textComponent.Refresh(anchor, mesh->Text, this);
}

void KeloTextInputView::UpdateHierarchy() {
  KeloView::UpdateHierarchy();
  UpdateTextComponent();
}

void KeloTextInputView::TouchEnded(const KeloInternalTouch&) {
  if (Time::Now() < tapTime_) ShowKeyboard();
}

void KeloTextInputView::Tick() {
  KeloView::Tick();
  UpdateTextComponent();
  if (!_textComponent.GetTextMesh()) return;  // With no text to show, there is nothing to type into either.
  for (char32_t key : Unicode::Decode(Input::TypedText())) {
    if (isEditing_) Type(key);
  }
}

void KeloTextInputView::Type(char32_t key) {
  if (key == U'\n') return Submit();
  TextRenderer& mesh = *_textComponent.GetTextMesh();
  std::u32string characters = Unicode::Decode(mesh.Text);
  if (key != U'\b') {
    characters += key;
  } else if (!characters.empty()) {
    characters.pop_back();
  }
  mesh.Text = Unicode::Encode(characters);
}
