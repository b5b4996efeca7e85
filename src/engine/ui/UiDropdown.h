#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Pointers.h"

namespace engine {

class UiText;

/// A button that shows the chosen one of its options, and opens their list when clicked. A click on an option
/// chooses it and closes the list.
class UiDropdown : public Behaviour, public IPointerPressHandler {
 public:
  Ref<UiText> Label;         ///< Shows the chosen option.
  Ref<Node> List;            ///< Shown while open; it holds `OptionTemplate`'s copies.
  Ref<Node> OptionTemplate;  ///< An inactive child of `List` with a `UiText` below it, copied for each option.
  engine::List<std::string> Options;
  int Value = 0;
  BoundEvent OnValueChanged;

  void SetOptions(engine::List<std::string> options);
  /// Also raises `OnValueChanged` when the value changes.
  void SetValue(int value);
  /// Without raising the event.
  void SetValueWithoutNotify(int value);
  bool IsOpen() const;
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnActivate() override;

 private:
  /// Where the list belongs while it is closed.
  struct Home {
    Ref<Node> parent;
    int siblingIndex = 0;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  };

  void ShowValue();
  void BuildOptions();
  void LiftList();

  std::optional<Home> home_;

  engine::List<Ref<Node>> optionNodes_;
};

}  // namespace engine
