#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Pointers.h"

namespace engine {

class UiText;

/// A line of text that the player types into once it has been clicked. Return, or a click on another field, ends
/// the editing.
class UiInputField : public Behaviour, public IPointerPressHandler {
 public:
  Ref<UiText> TextComponent;  ///< Shows `Text`.
  Ref<UiText> Placeholder;    ///< Shown while `Text` is empty.
  std::string Text;
  int CharacterLimit = 0;  ///< 0 for none.
  BoundEvent OnValueChanged;
  BoundEvent OnEndEdit;

  bool IsFocused() const;
  void Focus();
  /// Ends the editing, and raises `OnEndEdit` if it was on.
  void EndEdit();
  void SetText(std::string text);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void Show();
};

}  // namespace engine
