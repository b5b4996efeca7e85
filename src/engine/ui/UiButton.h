#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/Pointers.h"

namespace engine {

class UiGraphic;

/// Raises `OnClick` when a graphic at or below its node is clicked. Subclasses that override a hook call this class's.
class UiButton : public Behaviour, public IPointerHoverHandler, public IPointerPressHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  BoundEvent OnClick;
  bool Interactable = true;  ///< `SetInteractable` also shows the change.
  /// When set, its colour is multiplied by the state's entry of `Tints`.
  Ref<UiGraphic> TintedGraphic;
  std::array<Color, 4> Tints{Color::White(), Color(0.96f, 0.96f, 0.96f), Color(0.82f, 0.82f, 0.82f),
                             Color(0.8f, 0.8f, 0.8f, 0.5f)};

  /// Also false inside a `UiGroup` that is not.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  /// The colour that the states tint, in place of the one that the graphic had when the button first showed.
  void SetUntintedColor(Color color) {
    untintedColor_ = color;
    DoStateTransition(shownState_, true);
  }
  SelectionState CurrentState() const;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

  /// Called when the state changes, and with `instant` when the button is switched on or off.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  void ShowState();

  std::optional<Color> untintedColor_;
  SelectionState shownState_ = SelectionState::Normal;
  List<int> inside_;  ///< Pointer ids.
  List<int> down_;
};

}  // namespace engine
