/*
 * Shows the chosen option in a label and builds a button for each option when the list opens.
 * While open, the list is moved from its usual parent to the canvas's node, and `home_` holds what
 * is needed to put it back. `Show` fills the list before lifting it, and `Hide` undoes the lift.
 * `home_` is set exactly while the list is lifted.
 */
#include "engine/ui/UiDropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

DESCRIBE(engine::UiDropdown, engine::Behaviour, Label, List, OptionTemplate, Options, Value, OnValueChanged);

namespace engine {

constexpr float kListGap = 6;  ///< Canvas units between the dropdown and its open list.

// The type is qualified because the member `List` hides the template's name inside the class.
void UiDropdown::SetOptions(engine::List<std::string> options) {
  Options = std::move(options);
  // With three options a value of 5 becomes 2, and with none it becomes 0. `OnValueChanged` is not
  // raised for this.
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
  LiftList();
  List->SetActive(true);
}

void UiDropdown::Hide() {
  if (!List) return;
  List->SetActive(false);
  if (!home_) return;
  // The parent comes first, since the sibling index counts among that parent's children.
  List->SetParent(home_->parent, Keep::LocalPose);
  List->SetSiblingIndex(home_->siblingIndex);
  if (const Ref<UiRect> rect = List->GetComponent<UiRect>()) {
    rect->SetAnchors(home_->anchorMin, home_->anchorMax);
    rect->SetPivot(home_->pivot);
    rect->SetSizeDelta(home_->sizeDelta);
    rect->SetAnchoredPosition(home_->position);
  }
  home_.reset();
}

void UiDropdown::LiftList() {
  // Drawn last, the open list lies over what follows the dropdown, and no scrolling view clips it.
  const Ref<UiRect> rect = List->GetComponent<UiRect>();
  const Ref<UiRect> own = node()->GetComponent<UiRect>();
  const Ref<Canvas> canvas = Canvas::Of(node());
  // A list that is already lifted must not be recorded again, or a second `Show` would store the
  // canvas as its home.
  if (!rect || !own || !canvas || home_) return;
  home_ = Home{List->Parent(), List->SiblingIndex(), rect->AnchorMin,         rect->AnchorMax,
               rect->Pivot,    rect->SizeDelta,      rect->AnchoredPosition()};
  // Size and corners are read before the move, because new anchors under a new parent change what
  // the rectangle's fields mean.
  const Vec2 size = rect->Size();
  const std::array<Vec3, 4> corners = own->WorldCorners();
  const Vec3 below = (corners[0] + corners[3]) * 0.5f;
  List->SetParent(canvas->node(), Keep::WorldPose);
  // With both anchors at one point the size delta is the whole size, so the list keeps its
  // measured size. The pivot at the top centre lets it hang from the point set below.
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta(size);
  // The scale turns canvas units into world units: at a scale of 2 the gap of 6 becomes 12.
  List->SetPosition(below - Vec3(0, kListGap * canvas->node()->WorldScale().y, 0));
}

void UiDropdown::OnPointerClick(const PointerEvent&) { IsOpen() ? Hide() : Show(); }

void UiDropdown::OnActivate() {
  // A list that content left active starts closed.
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
    if (const Ref<UiText> text = option->GetComponentInChildren<UiText>(Search::IncludeInactive))
      text->Text = Options[i];
    Ref<UiButton> button = option->GetComponent<UiButton>();
    if (!button) button = option->AddComponent<UiButton>();
    // The index is captured by value, and the reference is tested because the option's button may
    // outlive the dropdown. Hiding first means that listeners to the change find the list closed.
    button->OnClick.Add([self = Ref<UiDropdown>(this), i] {
      if (!self) return;
      self->Hide();
      self->SetValue(i);
    });
    optionNodes_.Add(option);
  }
}

}  // namespace engine
