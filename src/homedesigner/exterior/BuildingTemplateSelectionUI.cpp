/*
 * Runs the choice of a house on top of the endless scroller. Init fills the strip, Open stores the
 * caller's callback, and a tap on the middle cell or beside the strip answers that callback and
 * closes again. The stored callback doubles as the open state. The houses that already stand are
 * kept by name, fed through the static register functions, and decide between the build button and
 * the already-built icon.
 */
#include "homedesigner/exterior/BuildingTemplateSelectionUI.h"

#include "engine/animation/AnimationStateMachine.h"
#include "frame/LoadingManager.h"
#include "homedesigner/HomeDesignerTrackingManager.h"
#include "homedesigner/exterior/BuildingTemplateUIContainer.h"
#include "homedesigner/exterior/HomeDesignerBuilding.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

namespace HomeDesigner::Exterior {

DESCRIBE(BuildingTemplateSelectionUI, EndlessScrollerSelectionUI, BuildButton, AlreadyBuiltIcon, BuildButtonScaler,
         AlreadyBuiltIconScaler, onOpen, onClose, scrollAudio, confirmAudio, errorAudio, cancelAudio);
DESCRIBE_METHODS(BuildingTemplateSelectionUI, Cancel);

namespace {

constexpr float kEndPosition = 520;   ///< Interface units: where the outer cells of a strip that fits stand.
constexpr float kNearMiddle = 0.25f;  ///< Cells.

bool Usable(const Ref<AnimationStateMachine>& animator) { return animator && animator->IsActiveAndEnabled(); }

/// The same curve with its first and last values replaced.
AnimationCurve WithEnds(const AnimationCurve& curve, float first, float last) {
  // Keys between the ends keep their values; a curve with a single key ends up with `last`.
  AnimationCurve changed;
  const List<AnimationCurve::Key>& keys = curve.Keys();
  for (int i = 0; i < keys.Count(); ++i) {
    AnimationCurve::Key key = keys[i];
    if (i == 0) key.Value = first;
    if (i == keys.Count() - 1) key.Value = last;
    changed.AddKey(key);
  }
  return changed;
}

}  // namespace

void BuildingTemplateSelectionUI::OnCreate() {
  instance = Ref<BuildingTemplateSelectionUI>(this);
  CurrentIndex = 2;
}

void BuildingTemplateSelectionUI::OnDestroyed() {
  // A picker created later may have taken over `instance`; destroying the older one must not clear
  // it.
  if (instance == Ref<BuildingTemplateSelectionUI>(this)) instance = {};
}

// The fixed cell indexes below rely on the five cells that VisibleItems = 3 gives.
void BuildingTemplateSelectionUI::Init(List<BuildingTemplateLibrary::Entry> entries) {
  items = std::move(entries);
  if (items.Count() == 3) CurrentIndex = 1;  // The first entry in the middle, the others to its right.
  if (items.Empty() || !ScrollableTemplate) return;
  // Needs items and CurrentIndex set, because it fills the cells through FillScrollableWithItem.
  // Cell i gets item (i + CurrentIndex) modulo the count: with four entries and CurrentIndex 2,
  // the middle cell 2 gets 4 % 4 = 0, the first entry.
  InitStrip(items.Count());
  if (NonLoopingMode) {
    HorizontalPositionEvaluator = WithEnds(HorizontalPositionEvaluator, -kEndPosition, kEndPosition);
    // InitStrip placed the cells by the old curve, so they are placed again.
    Evaluate();
    if (items.Count() == 1) {
      for (int i = 0; i < ScrollableTargets.Count(); ++i) ScrollableTargets[i]->node()->SetActive(i == 2);
      // Drags are now ignored, and a tap on the cell counts as a tap on the focused item.
      ScrollingEnabled = false;
    }
  }
  // The middle cell over its neighbours, the outer ones at the back.
  ScrollableTargets[0]->node()->SetSiblingIndex(0);
  MoveToTop(ScrollableTargets[2]->node());
  ScrollableTargets[4]->node()->SetSiblingIndex(0);
}

// The pointer leads into `items` and holds only until Init replaces them; null when no cell is in
// focus.
const BuildingTemplateLibrary::Entry* BuildingTemplateSelectionUI::GetFocusedItem() const {
  const int index = GetFocusedItemIndex();
  return items.HasIndex(index) ? &items[index] : nullptr;
}

bool BuildingTemplateSelectionUI::IsBuilt(const BuildingTemplateLibrary::Entry* entry) const {
  return entry && entry->building && builtBuildings.Contains(entry->building->Name);
}

void BuildingTemplateSelectionUI::FillScrollableWithItem(Ref<Node> cell, int itemIndex) {
  if (const Ref<BuildingTemplateUIContainer> container =
          cell->GetComponentInChildren<BuildingTemplateUIContainer>(Search::IncludeInactive)) {
    container->SetTemplate(items[itemIndex]);
  }
}

void BuildingTemplateSelectionUI::PlayAudio(const AudioParameters& audio) {
  if (!audio.Clip && audio.AudioClipPath.empty()) return;
  if (Ref<AudioParams> request = AudioParams::CreateForEmitter(node(), audio)) AudioManager::Play(request);
}

// Wrap calls this once, however many cells it moved, so a fast swipe plays one sound per wrap.
void BuildingTemplateSelectionUI::OnFocusChanged() {
  if (const Ref<EndlessScrollerTarget> focused = GetFocusedTarget()) MoveToTop(focused->node());
  SetTargetButtonFor(GetFocusedItem());
  PlayAudio(scrollAudio);
}

void BuildingTemplateSelectionUI::StateUpdate() {
  // Moves the strip first, since it may wrap and so change the focused item read below.
  EndlessScrollerSelectionUI::StateUpdate();
  if (!Usable(BuildButtonScaler) || !Usable(AlreadyBuiltIconScaler)) return;
  const bool built = IsBuilt(GetFocusedItem());
  const bool settled = CurrentState == State::Idle || CurrentState == State::Snapping;
  // At an EvaluationDelta of 0.3 both signs are hidden, at 0.2 the fitting one shows once the
  // strip is settled.
  const bool near = std::abs(EvaluationDelta) < kNearMiddle;
  BuildButtonScaler->SetBool("shown", near && settled && !built);
  AlreadyBuiltIconScaler->SetBool("shown", near && settled && built);
}

void BuildingTemplateSelectionUI::Open(Selection callback) {
  onSelectedBuilding = std::move(callback);
  onOpen.Raise();
  // Registering a building does not touch the buttons, so they are brought up to date here.
  SetTargetButtonFor(GetFocusedItem());
  HomeDesignerTrackingManager::BuildingTemplateSelectionOpened();
}

void BuildingTemplateSelectionUI::Close() {
  // Drops the callback unanswered; Cancel and SelectFocused answer it before they come here.
  onSelectedBuilding = {};
  onClose.Raise();
}

void BuildingTemplateSelectionUI::Cancel() {
  if (!onSelectedBuilding) return;
  PlayAudio(cancelAudio);
  // Called through a copy, so the function stays alive even if it calls Close(), which empties the
  // member.
  const Selection answer = onSelectedBuilding;
  answer({});
  Close();
}

void BuildingTemplateSelectionUI::ClickedScrollerArea() {
  // While the strip is dragged, gliding or snapping, a tap beside it does not cancel.
  if (CurrentState == State::Idle) Cancel();
}

void BuildingTemplateSelectionUI::ClickedFocusedItem() {
  // SelectFocused calls the callback without testing it, so a selection must be running.
  if (onSelectedBuilding) SelectFocused();
}

void BuildingTemplateSelectionUI::SelectFocused() {
  if (LoadingManager::IsLoadingScene) return;
  const BuildingTemplateLibrary::Entry* entry = GetFocusedItem();
  if (!entry) return;
  if (const Ref<EndlessScrollerTarget> focused = GetFocusedTarget()) {
    if (auto container = focused->GetComponentInChildren<BuildingTemplateUIContainer>()) container->Wobble();
  }
  // A house that already stands is refused with a sound and a bounce, and the picker stays open
  // for another choice.
  if (IsBuilt(entry)) {
    PlayAudio(errorAudio);
    if (AlreadyBuiltIconScaler) AlreadyBuiltIconScaler->SetTrigger("bounce");
    return;
  }
  if (BuildButtonScaler) BuildButtonScaler->SetTrigger("bounce");
  PlayAudio(confirmAudio);
  const Selection answer = onSelectedBuilding;
  answer(entry->building);
  Close();
}

void BuildingTemplateSelectionUI::SetTargetButtonFor(const BuildingTemplateLibrary::Entry* entry) {
  // No entry counts as not built, which leaves the build button showing.
  const bool built = IsBuilt(entry);
  if (BuildButton) BuildButton->SetActive(!built);
  if (AlreadyBuiltIcon) AlreadyBuiltIcon->SetActive(built);
}

void BuildingTemplateSelectionUI::RegisterBuildingBuilt(const std::string& buildingName) {
  if (instance) instance->builtBuildings.Add(buildingName);
}

void BuildingTemplateSelectionUI::RegisterBuildingDestroyed(const std::string& buildingName) {
  if (instance) instance->builtBuildings.Remove(buildingName);
}

}  // namespace HomeDesigner::Exterior
