/*
 * Fills the creator's scrolling palette from a fixed pool of rows, so a long list of entries needs
 * just enough buttons to cover the visible part. Choosing a category builds the entry list, works
 * out the row count and row height, and rebuilds the pool with that category's kind of button.
 * Every tick then compares the scroll position with the rows on show, returns those that have left
 * and fills others for the rows that came in. A single reset button is shared and moves into
 * whichever row holds the reset entry. The screen layout has to be worked out first, because the
 * scale, the content heights and the panel's hidden and shown positions come from it.
 */
#include "creator/AvatarPaletteController.h"

#include "creator/AvatarColorSliderController.h"
#include "creator/AvatarPaletteButton.h"
#include "creator/AvatarPaletteItem.h"
#include "engine/animation/Tweens.h"
#include "graphics/meshes/NineSliceSVGMesh.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "kit/view/KeloScrollView.h"
#include "kit/view/KeloUITweeningExtensions.h"
#include "placement/CollisionArea.h"

DESCRIBE(AvatarPaletteRow, Behaviour, keloView);
DESCRIBE(AvatarPaletteController, Behaviour, keloView, PaletteScrollView, BackgroundNineSlice, BackgroundSvgInterface,
         ScrollViewMaskSvgInterface, PaletteItemsContainer, ColorSlider, AuxillaryButtonsDrawer, PaletteRowTemplate,
         PaletteSimpleButtonTemplate, PalettePreviewButtonTemplate, PaletteClothesButtonTemplate,
         PaletteBodyTypeButtonTemplate, PaletteItemsButtonTemplate, PaletteColorButtonTemplate,
         PaletteResetButtonTemplate, featuresSorting, containerBaseWidth);

using ButtonType = AvatarPaletteButtonType;
namespace UI = KeloUITweeningExtensions;

namespace {

constexpr float kPanelWidthShare = 0.5f;
constexpr float kContainerInset = 0.4f;     ///< Of the rows' width, within the panel.
constexpr float kBackgroundOverlap = 0.1f;  ///< The background reaches a little below the panel.
// The scroll view gives up the slider's height less this much, so the two overlap slightly.
constexpr float kSliderOverlap = 0.2f;
constexpr int kMaskLayer = AvatarInterfaceManager::MANNEQUIN_COPY_CAMERA_LAYER;

}  // namespace

void AvatarPaletteRow::OnEditorValidate() {
  if (!keloView) keloView = GetComponent<KeloView>();
}

// Builds the row's buttons once; afterwards ActivateRow only hands them other entries. The order
// of Buttons is the column order, which ActivateRow relies on to find each button's entry.
void AvatarPaletteRow::PrepareButtons(ButtonType buttonType, Color selectedColor, int rowSize) {
  const Ref<KeloView> buttonTemplate = AvatarInterfaceManager::Instance->PaletteController->TemplateFor(buttonType);
  for (int i = 0; i < rowSize; ++i) {
    const Ref<KeloView> copy = Instantiate(buttonTemplate, node());
    const Ref<AvatarPaletteButton> button =
        copy->node()->GetComponentInChildren<AvatarPaletteButton>(Search::IncludeInactive);
    if (!button) continue;
    button->SelectedColor = selectedColor;
    Buttons.Add(button);
    // The columns share the row's width evenly.
    const float width = keloView && keloView->rect ? keloView->rect->GetWidth() : 0;
    // Gives the column's centre, counted from the middle of the row: a row 6 wide with 3 columns
    // gets -2, 0 and 2.
    const float x = width * ((i + 0.5f) / rowSize - 0.5f);
    copy->SetUIPosition({x, 0});
  }
  if (keloView) keloView->UpdateHierarchy();
}

// Lets the buttons release what they hold and forgets them. The nodes stay; ClearRowPool destroys
// them right after.
void AvatarPaletteRow::CleanUp() {
  for (Ref<AvatarPaletteButton> button : Buttons) {
    if (button) button->CleanUp();
  }
  Buttons.Clear();
}

void AvatarPaletteRow::SetPosition(float y) { keloView->SetUIPositionY(y); }

void AvatarPaletteRow::SetHeight(float height) { keloView->rect->SetHeight(height); }

Ref<KeloView> AvatarPaletteController::TemplateFor(ButtonType type) const {
  switch (type) {
    case ButtonType::Simple: return PaletteSimpleButtonTemplate;
    case ButtonType::Preview: return PalettePreviewButtonTemplate;
    case ButtonType::Color: return PaletteColorButtonTemplate;
    case ButtonType::Clothes: return PaletteClothesButtonTemplate;
    case ButtonType::Items: return PaletteItemsButtonTemplate;
    case ButtonType::BodyType:
    default: return PaletteBodyTypeButtonTemplate;
  }
}

// The container's own width is kept as the base that AdaptToScreenSize divides by to scale the
// rows to the panel.
void AvatarPaletteController::OnEditorValidate() {
  if (!keloView) keloView = GetComponent<KeloView>();
  if (PaletteItemsContainer && PaletteItemsContainer->rect)
    containerBaseWidth = PaletteItemsContainer->rect->GetWidth();
}

void AvatarPaletteController::OnCreate() {
  OnEditorValidate();
  // Keeps the gap between the drawer's right side and its origin before OnFirstFrame moves the
  // drawer to 0. With x at -5 and a width of 4 the margin is 1, and ShowAuxillaryButtons later
  // gets back to -(4 + 1) = -5.
  if (AuxillaryButtonsDrawer && AuxillaryButtonsDrawer->rect)
    auxillaryButtonsMargin = -(AuxillaryButtonsDrawer->GetUIPositionX() + AuxillaryButtonsDrawer->rect->GetWidth());
}

void AvatarPaletteController::OnFirstFrame() {
  OnEditorValidate();
  if (PaletteResetButtonTemplate) {
    const Ref<KeloView> copy = Instantiate(PaletteResetButtonTemplate, node());
    paletteResetButtonAnchor = copy->node();
    paletteResetButtonAnchor->Name = "ResetEntry";
    paletteResetButton =
        paletteResetButtonAnchor->GetComponentInChildren<AvatarPaletteResetButton>(Search::IncludeInactive);
    // Stays off until MakeResetButton places it in a row.
    paletteResetButtonAnchor->SetActive(false);
  }
  if (ScrollViewMaskSvgInterface) {
    ScrollViewMaskSvgInterface->node()->SetLayer(kMaskLayer);
    ScrollViewMaskSvgInterface->isLakeMask = true;
    ScrollViewMaskSvgInterface->SetStencilReference(CONTAINER_STENCIL_LAYER);
    // A write mask equal to the reference limits the mask to its own stencil bits, so bits written
    // by other shapes survive.
    ScrollViewMaskSvgInterface->SetStencilWriteMask(CONTAINER_STENCIL_LAYER);
  }
  // A slide that is already under way is left to finish; setting the position here would make the
  // drawer jump.
  if (AuxillaryButtonsDrawer && !Tweens::IsTweening(AuxillaryButtonsDrawer)) AuxillaryButtonsDrawer->SetUIPositionX(0);
  keloView->SetUIPositionX(hiddenXPos);
  node()->SetActive(false);
}

// Sizes the panel and derives from it everything the rows and the slides need. The steps depend on
// each other: the size comes first, then the relayout, then the positions that are read from the
// anchored panel, and last the move out of view.
void AvatarPaletteController::AdaptToScreenSize(const Rect& interfaceRect) {
  const Ref<CollisionArea> area = keloView->rect;
  area->SetSize(interfaceRect.width * kPanelWidthShare - (MARGIN_LEFT + MARGIN_RIGHT),
                interfaceRect.height - (MARGIN_TOP + MARGIN_BOTTOM));
  keloView->Relayout();  // The rect hangs from its anchor again at its new size.
  if (BackgroundNineSlice) {
    const Bounds bounds = area->GetBounds();
    const Ref<Node> background = BackgroundNineSlice->node();
    background->SetPosition(WithZ(XY(bounds.center), background->Position().z));
    Vec3 size = bounds.Size();
    size.y += kBackgroundOverlap;
    BackgroundNineSlice->ResizeMesh(Bounds::FromSize(bounds.center, size));
  }
  if (ScrollViewMaskSvgInterface) {
    const Ref<Node> mask = ScrollViewMaskSvgInterface->node();
    mask->SetPosition(WithZ(XY(area->GetBounds().center), mask->Position().z));
    // The scale serves directly as a size, which suits a mask shape of 1 by 1. Taking off half the
    // inset leaves the mask 0.2 larger than the scroll view each way, so the rows' edges are not
    // cut.
    mask->SetLocalScale({area->GetWidth() - kContainerInset / 2, area->GetHeight() - kContainerInset / 2, 1});
  }
  const float width = area->GetWidth();
  // Rows are laid out at the base width and scaled as a whole: a panel 6.4 wide over a base of 8
  // gives (6.4 - 0.4) / 8 = 0.75. DetermineRowVisibility needs the same factor.
  containerScale = (width - kContainerInset) / containerBaseWidth;
  if (PaletteItemsContainer) PaletteItemsContainer->node()->SetLocalScale({containerScale, containerScale, 1});
  const Rect& screen = AvatarInterfaceManager::Instance->ScreenVudizRect;
  // Where the panel would stand on the screen's right edge: it counts from its own anchor.
  const float rightEdge = keloView->TransformVudizToUIPosition({screen.x + screen.width, 0, 0}).x;
  hiddenXPos = width + rightEdge;
  // Has to be read after the relayout, which puts the panel back at its anchor, and before the
  // last line moves it away. Otherwise a second call would take the hidden position for the shown
  // one.
  shownXPos = keloView->GetUIPositionX();
  featurePaletteContentHeight = area->GetHeight() - kContainerInset;
  const float sliderHeight = ColorSlider ? ColorSlider->GetHeight() : 0;
  // With 10 for the features and a slider 2 high, the colours get 10 - (2 - 0.2) = 8.2.
  colorPaletteContentHeight = featurePaletteContentHeight - (sliderHeight - kSliderOverlap);
  if (PaletteScrollView) PaletteScrollView->rect->SetSize(width - kContainerInset, featurePaletteContentHeight);
  keloView->SetUIPositionX(hiddenXPos);
}

// Swaps the palette's contents. Each of the three branches fills paletteItems and sets itemsPerRow
// and the slider; the common part below turns these into rows. A null category leaves the palette
// as it was.
void AvatarPaletteController::TransitionToCategory(Ref<AvatarFeatureCategory> category,
                                                   const AvatarMenuGroup& menuGroup, bool isColorPicker) {
  if (!category) return;
  ButtonType buttonType = category->ButtonType;
  const AvatarFeatureSet front = AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None);
  paletteItems.Clear();
  if (isColorPicker) {
    colorItemsLookup.Clear();
    for (Ref<AvatarColorSwatch> swatch : AvatarColorSwatchHub::GetSharedInstance()->items) {
      if (!swatch || swatch->Category != category->ColorCategory) continue;
      auto item = MakeShared<AvatarPaletteColorItem>(swatch);
      paletteItems.Add(item);
      // The lookup and the list share the same item, so a shade set through the slider's item is
      // also the one that the swatch's button holds.
      colorItemsLookup.Set(swatch->ID, item);
    }
    const std::optional<AvatarColorSelection> selection = front.GetSelectedColorByCategory(category->ColorCategory);
    // Stays null when nothing is selected or the selected swatch belongs to another colour
    // category; the slider is then hidden.
    const Shared<AvatarPaletteColorItem> selected =
        selection && selection->ColorSwatch ? GetColorItem(selection->ColorSwatch->ID) : nullptr;
    if (selected && ColorSlider) {
      // The item takes over the character's present shade before the slider receives it.
      selected->LerpAmount = selection->LerpAmount;
      ColorSlider->SetColorItem(selected);
      ShowColorSlider();
    } else {
      HideColorSlider();
    }
    itemsPerRow = COLUMN_COUNT_COLORS;
    buttonType = ButtonType::Color;
    HideAuxillaryButtons();
  } else if (buttonType == ButtonType::BodyType) {
    for (AgeSetting age : {AgeSetting::Baby, AgeSetting::Kid, AgeSetting::Adult, AgeSetting::Old})
      paletteItems.Add(MakeShared<AvatarPaletteBodyTypeItem>(age));
    itemsPerRow = COLUMN_COUNT_BODY_TYPES;
    HideColorSlider();
  } else {
    // This is a reference, so the sort below reorders the list itself and not a copy. The sort is
    // stable: features that compare equal keep their order.
    List<Ref<CharacterFeatureAsset>>& features = category->GetFilter().GetFeatures(front.CharacterFeatureSet.Age);
    if (featuresSorting) {
      std::stable_sort(features.begin(), features.end(),
                       [this](const auto& a, const auto& b) { return featuresSorting->SortComparer(*a, *b) < 0; });
    }
    // Added before the features, so the reset entry is entry 0, the first cell of the first row.
    if (category->CanReset) paletteItems.Add(MakeShared<AvatarPaletteResetItem>(category->FeatureCategories));
    for (Ref<CharacterFeatureAsset> feature : features) {
      if (CharacterFeatureCategoryEnumExtension::IsLimb(feature->Category)) {
        paletteItems.Add(MakeShared<AvatarPaletteLimbsFeatureItem>(feature));
      } else {
        paletteItems.Add(MakeShared<AvatarPaletteFeatureItem>(feature));
      }
    }
    HideColorSlider();
    itemsPerRow = COLUMN_COUNT_FEATURES;
  }
  if (!isColorPicker) category->ShouldShowRandomizationButton ? ShowAuxillaryButtons() : HideAuxillaryButtons();
  // Rounds up, so a partly filled row counts: 10 entries at 4 a row give 13 / 4 = 3 rows. An empty
  // list gives 0, and then no row is activated.
  rowCount = (paletteItems.Count() + itemsPerRow - 1) / itemsPerRow;
  const Ref<KeloView> sizing = buttonType == ButtonType::BodyType ? PaletteBodyTypeButtonTemplate
                               : buttonType == ButtonType::Color  ? PaletteColorButtonTemplate
                                                                  : PaletteSimpleButtonTemplate;
  rowHeight = (sizing && sizing->rect ? sizing->rect->GetHeight() : 1) + ROW_PADDING;
  // Needs rowHeight and itemsPerRow as set above, since both are built into the new rows.
  PrepareRows(category, menuGroup, buttonType, itemsPerRow);
  if (PaletteItemsContainer) PaletteItemsContainer->rect->SetHeight(rowHeight * rowCount + 2 * CONTAINER_PADDING);
  if (PaletteScrollView) PaletteScrollView->ResetScroll();
  if (BackgroundSvgInterface)
    BackgroundSvgInterface->SetAlternateColor(menuGroup.BackgroundColor, SvgMeshInterface::UserType::Background, true);
}

void AvatarPaletteController::PrepareRows(Ref<AvatarFeatureCategory> category, const AvatarMenuGroup& menuGroup,
                                          ButtonType buttonType, int itemsPerRowCount) {
  if (category->CanReset && paletteResetButton) paletteResetButton->SetTint(menuGroup.ItemColor);
  // The pool is rebuilt for each category because the kind of button, the columns and the row
  // height may all differ.
  ClearRowPool();
  const Color selected = buttonType == ButtonType::Color ? Color::White() : menuGroup.SelectedItemColor;
  for (int i = 0; i < ROW_POOL_SIZE; ++i) {
    const Ref<AvatarPaletteRow> row = Instantiate(PaletteRowTemplate, PaletteItemsContainer->node());
    row->SetHeight(rowHeight);
    row->PrepareButtons(buttonType, selected, itemsPerRowCount);
    row->node()->SetActive(false);
    rowPool.Add(row);
  }
}

void AvatarPaletteController::ClearRowPool() {
  // Must come first: the reset button may sit inside a row, and destroying that row would destroy
  // it too.
  ResetResetButton();
  for (Ref<Node> child : PaletteItemsContainer->node()->Children()) {
    if (const Ref<AvatarPaletteRow> row = child->GetComponent<AvatarPaletteRow>()) row->CleanUp();
    Destroy(child);
  }
  rowPool.Clear();
  activeRows.Clear();
}

// Parks the shared reset button, switched off, under the controller, where it outlives the rows.
void AvatarPaletteController::ResetResetButton() {
  if (!paletteResetButtonAnchor) return;
  paletteResetButtonAnchor->SetActive(false);
  paletteResetButtonAnchor->SetParent(node(), Keep::LocalPose);
}

// Puts the shared reset button in the cell of a pooled button, which is hidden but keeps its place
// in the row for later entries. Without a reset button the cell is simply left empty.
void AvatarPaletteController::MakeResetButton(Ref<AvatarPaletteButton> button, const Shared<AvatarPaletteItem>& item) {
  if (!paletteResetButton) return button->Hide();
  paletteResetButton->SetItem(item, 0);
  const Ref<Node> buttonRoot = button->node()->Parent() ? button->node()->Parent() : button->node();
  paletteResetButtonAnchor->SetParent(buttonRoot->Parent(), Keep::LocalPose);
  // Taking the cell's sibling index keeps the order of the row's children in step with the
  // columns.
  paletteResetButtonAnchor->SetSiblingIndex(buttonRoot->SiblingIndex());
  paletteResetButtonAnchor->SetLocalPosition(buttonRoot->LocalPosition());
  paletteResetButtonAnchor->SetActive(true);
  const Ref<KeloView> holder = buttonRoot->GetComponent<KeloView>();
  if (const Ref<KeloView> view = paletteResetButtonAnchor->GetComponent<KeloView>()) {
    if (holder) view->SetUIPosition(holder->GetUIPosition());
    view->UpdateHierarchy();
  }
  button->Hide();
}

void AvatarPaletteController::Tick() {
  // Rows are recycled before others are activated, so that those which just left can be used again
  // in the same tick. The other way round, the pool could run empty.
  const IndexRange range = DetermineRowVisibility();
  RecycleStaleRows(range);
  ActivateFreshRows(range);
}

// Gives the first and last row that are at least partly in view. With a step of 2, a view 7 high
// and a top of 3, these are floor(1.5) = 1 and floor(10 / 2) = 5, the latter capped at the last
// row. The range {0, -1} is empty.
AvatarPaletteController::IndexRange AvatarPaletteController::DetermineRowVisibility() const {
  if (!PaletteScrollView || rowCount == 0) return {0, -1};
  // The scroll position falls as the user scrolls down: at -3.5 with a padding of 0.5 the top is
  // 3. Within the padding the result would be negative, so it is held at 0.
  const float top = std::max(-CONTAINER_PADDING - PaletteScrollView->GetScrollPosition().y, 0.f);
  // Rows are spaced in the container's units, while the view's height is not, so the container's
  // scale has to be applied.
  const float step = rowHeight * containerScale;
  const float height = PaletteScrollView->rect->GetVudizHeight();
  return {std::max(static_cast<int>(std::floor(top / step)), 0),
          std::min(static_cast<int>(std::floor((height + top) / step)), rowCount - 1)};
}

// Gathers the indices first and recycles afterwards, because RecycleRow removes from activeRows
// and must not do so during the loop over it.
void AvatarPaletteController::RecycleStaleRows(IndexRange range) {
  int stale = 0;
  for (const auto& [index, row] : activeRows) {
    if (!range.Contains(index) && stale < ROW_POOL_SIZE) staleRows[stale++] = index;
  }
  for (int i = 0; i < stale; ++i) RecycleRow(staleRows[i]);
}

void AvatarPaletteController::RecycleRow(int index) {
  const Ref<AvatarPaletteRow> row = activeRows[index];
  row->node()->SetActive(false);
  rowPool.Add(row);
  // The reset button has to leave before the row is reused, or it would turn up among the entries
  // of another index.
  if (paletteResetButtonAnchor && paletteResetButtonAnchor->IsChildOf(row->node())) ResetResetButton();
  activeRows.Remove(index);
}

void AvatarPaletteController::ActivateFreshRows(IndexRange range) {
  for (int index = range.Start; index <= range.End; ++index) {
    // Rows that stayed in view keep their buttons and entries untouched.
    if (activeRows.Contains(index)) continue;
    if (rowPool.Empty()) {
      Log::Error("rowPool is empty ;_;");
      return;
    }
    ActivateRow(index);
  }
}

// Takes a row from the pool and binds it to an index. Each button may still carry the state of its
// last use, so every cell is either filled and shown, or hidden.
void AvatarPaletteController::ActivateRow(int index) {
  const Ref<AvatarPaletteRow> row = rowPool.TakeLast();
  row->node()->Name = fmt::format("Row{}", index);
  row->node()->SetActive(true);
  row->SetPosition(-CONTAINER_PADDING - rowHeight * index);
  for (int column = 0; column < row->Buttons.Count(); ++column) {
    const Ref<AvatarPaletteButton> button = row->Buttons[column];
    // Entries run left to right, then down: row 2, column 1 at 4 a row is entry 9.
    const int entry = index * itemsPerRow + column;
    if (const Ref<Node> holder = button->node()->Parent()) holder->Name = fmt::format("Entry{}", entry);
    // The last row may be short: with 10 entries at 4 a row, row 2 shows entries 8 and 9 and hides
    // the other two.
    if (entry >= paletteItems.Count()) {
      button->Hide();
    } else if (paletteItems[entry].Is<AvatarPaletteResetItem>()) {
      MakeResetButton(button, paletteItems[entry]);
    } else {
      button->SetItem(paletteItems[entry], entry);
      button->Show();
    }
  }
  activeRows.Add(index, row);
}

// Passes the character's new look to the active buttons. The reset button is in no row's Buttons,
// so it is told separately.
void AvatarPaletteController::OnMannequinChanged(const AvatarFeatureSet& featureSet) {
  for (const auto& [index, row] : activeRows) {
    for (Ref<AvatarPaletteButton> button : row->Buttons) {
      if (button && button->node()->IsActiveSelf()) button->OnMannequinChanged(featureSet);
    }
  }
  if (paletteResetButton && paletteResetButtonAnchor && paletteResetButtonAnchor->IsActiveSelf())
    paletteResetButton->OnMannequinChanged(featureSet);
  if (!AvatarInterfaceManager::Instance->IsCurrentlyInColorPicker() || !ColorSlider) return;
  // The slider's answer decides whether it stays on show.
  ColorSlider->OnMannequinChanged(featureSet) ? ShowColorSlider() : HideColorSlider();
}

Shared<AvatarPaletteColorItem> AvatarPaletteController::GetColorItem(int swatchID) const {
  // Holds the swatches of the colour category that was opened last.
  return colorItemsLookup.GetOr(swatchID);
}

void AvatarPaletteController::ShowColorSlider() {
  // This is called on every change of the character in the colour picker; without the flag each
  // call would start the resize again.
  if (isColorSliderShown || !PaletteScrollView) return;
  // Ends a resize still running, or two tweens would set the height at once.
  Tweens::Kill(PaletteScrollView);
  UI::DOResizeY(PaletteScrollView, colorPaletteContentHeight, kSliderTime).SetEase(Ease::OutBack);
  if (ColorSlider) ColorSlider->node()->SetActive(true);
  isColorSliderShown = true;
}

void AvatarPaletteController::HideColorSlider() {
  if (!isColorSliderShown || !PaletteScrollView) return;
  Tweens::Kill(PaletteScrollView);
  UI::DOResizeY(PaletteScrollView, featurePaletteContentHeight, kSliderTime);
  if (ColorSlider) ColorSlider->node()->SetActive(false);
  isColorSliderShown = false;
}

// Tucked away behind the panel, the drawer rests: what it shows would otherwise show through the panel's mask.
Tween AvatarPaletteController::SlideDrawerTo(float x) {
  if (!AuxillaryButtonsDrawer) return {};
  const Ref<Node> drawer = AuxillaryButtonsDrawer->node();
  // Also drops an earlier slide to 0, which could otherwise finish later and switch off a drawer
  // that has been called back.
  Tweens::Kill(AuxillaryButtonsDrawer);
  drawer->SetActive(true);
  Tween slide = UI::DOMoveX(AuxillaryButtonsDrawer, x, kSlideTime);
  // The exact comparison works because callers pass a literal 0 for the resting place.
  if (x == 0) slide.OnComplete([drawer] { drawer->SetActive(false); });
  return slide;
}

void AvatarPaletteController::ShowAuxillaryButtons() {
  if (AuxillaryButtonsDrawer) SlideDrawerTo(-(AuxillaryButtonsDrawer->rect->GetWidth() + auxillaryButtonsMargin));
}

void AvatarPaletteController::HideAuxillaryButtons() { SlideDrawerTo(0); }

// The tween is made once, kept alive and restarted from wherever the panel is, so a change of mind
// halfway does not jump. The duration is read only in the call that makes the tween.
void AvatarPaletteController::Show(float duration) {
  // The opposite slide has to stop, or both would pull on the panel's x and the hiding one would
  // switch the panel off at its end.
  hideTweener.Pause();
  if (showTweener) {
    showTweener.RestartFromCurrent();
  } else {
    showTweener = UI::DOMoveX(keloView, shownXPos, duration).SetEase(Ease::OutBack).SetAutoKill(false);
  }
  node()->SetActive(true);
  ShowAuxillaryButtons();
}

void AvatarPaletteController::Hide(float duration) {
  showTweener.Pause();
  if (hideTweener) {
    hideTweener.RestartFromCurrent();
  } else {
    // The panel is switched off only when the slide has ended, so it stays visible on its way out.
    hideTweener = UI::DOMoveX(keloView, hiddenXPos, duration)
                      .OnComplete([palette = Ref<AvatarPaletteController>(this)] { palette->node()->SetActive(false); })
                      .SetAutoKill(false);
  }
  SlideDrawerTo(0);
}
