/*
 * Declares the creator's palette panel and the row it reuses. TransitionToCategory is the way in
 * for a new category, and PrepareRows takes the button type and the number of items in a row.
 * While scrolling, an IndexRange is the common currency: DetermineRowVisibility returns one, and
 * RecycleStaleRows and ActivateFreshRows each take one. Rows are held either in rowPool or, by
 * index, in activeRows, while the entries themselves stay in paletteItems.
 */
#pragma once

#include <array>

#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarInterfaceManager.h"
#include "engine/animation/Tween.h"

class AvatarColorSliderController;
class AvatarPaletteButton;
class AvatarPaletteColorItem;
class AvatarPaletteItem;
class AvatarPaletteResetButton;
class KeloScrollView;
class NineSliceSVGMesh;
class SvgMeshInterface;

/// A pooled row of the palette, with a button for each column.
class AvatarPaletteRow : public Behaviour {
 public:
  Ref<KeloView> keloView;
  List<Ref<AvatarPaletteButton>> Buttons;

  void PrepareButtons(AvatarPaletteButtonType buttonType, Color selectedColor, int rowSize);
  void CleanUp();
  void SetPosition(float y);
  void SetHeight(float height);

 protected:
  void OnEditorValidate() override;
};

/// The panel at the right that offers what the open category holds. It keeps eight rows and fills only those that
/// show, so that a category of hundreds scrolls as lightly as one of ten.
class AvatarPaletteController : public Behaviour {
 public:
  // The default, 0 to -1, is the empty range: Length gives -1 - 0 + 1 = 0, and Contains(0) fails
  // because 0 <= -1 is false. A range from 2 to 5 has length 4 and contains both 2 and 5.
  struct IndexRange {
    int Start = 0, End = -1;  ///< Both included.
    bool Contains(int index) const { return Start <= index && index <= End; }
    int Length() const { return End - Start + 1; }
  };

  // Sizes staleRows as well, so the two grow together when this is changed.
  static constexpr int ROW_POOL_SIZE = 8;
  static constexpr float MARGIN_LEFT = 0.10f, MARGIN_RIGHT = 0.18f, MARGIN_TOP = 0.38f, MARGIN_BOTTOM = 2.78f;
  static constexpr float ROW_PADDING = 0.24f;
  static constexpr float CONTAINER_PADDING = 0.18f;
  // The fewer the columns, the more rows a category takes: ten items fill five rows of 2, four
  // rows of 3 or two rows of 5.
  static constexpr int COLUMN_COUNT_BODY_TYPES = 2, COLUMN_COUNT_FEATURES = 3, COLUMN_COUNT_COLORS = 5;
  // 128 is the top bit of the byte and 127 is the seven bits below it, so the two layers share no
  // bit. Keep them apart when changing either.
  static constexpr uint8_t CONTAINER_STENCIL_LAYER = 128;
  static constexpr uint8_t PREVIEW_BUTTON_STENCIL_LAYER = 127;
  static constexpr float kSlideTime = 0.5f, kSliderTime = 0.2f;  ///< Seconds.

  Ref<KeloView> keloView;
  Ref<KeloScrollView> PaletteScrollView;
  Ref<NineSliceSVGMesh> BackgroundNineSlice;
  Ref<SvgMeshInterface> BackgroundSvgInterface;
  Ref<SvgMeshInterface> ScrollViewMaskSvgInterface;
  Ref<KeloView> PaletteItemsContainer;
  Ref<AvatarColorSliderController> ColorSlider;
  Ref<KeloView> AuxillaryButtonsDrawer;
  Ref<AvatarPaletteRow> PaletteRowTemplate;
  Ref<KeloView> PaletteSimpleButtonTemplate, PalettePreviewButtonTemplate, PaletteClothesButtonTemplate,
      PaletteBodyTypeButtonTemplate, PaletteItemsButtonTemplate, PaletteColorButtonTemplate, PaletteResetButtonTemplate;
  Ref<CharacterFeaturesSortOrder> featuresSorting;
  float containerBaseWidth = 1;

  void AdaptToScreenSize(const Rect& interfaceRect);
  void TransitionToCategory(Ref<AvatarFeatureCategory> category, const AvatarMenuGroup& menuGroup, bool isColorPicker);
  void OnMannequinChanged(const AvatarFeatureSet& featureSet);
  void Show(float duration);
  void Hide(float duration);
  Shared<AvatarPaletteColorItem> GetColorItem(int swatchID) const;
  void ShowColorSlider();
  void HideColorSlider();
  void ShowAuxillaryButtons();
  void HideAuxillaryButtons();
  Ref<KeloView> TemplateFor(AvatarPaletteButtonType type) const;

  // Hands out the list itself by reference, so a caller that holds on to it sees later changes to
  // the palette.
  const List<Shared<AvatarPaletteItem>>& Items() const { return paletteItems; }
  int RowCount() const { return rowCount; }
  int ActiveRowCount() const { return activeRows.Count(); }

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void PrepareRows(Ref<AvatarFeatureCategory> category, const AvatarMenuGroup& menuGroup,
                   AvatarPaletteButtonType buttonType, int itemsPerRowCount);
  void ClearRowPool();
  void ResetResetButton();
  void MakeResetButton(Ref<AvatarPaletteButton> button, const Shared<AvatarPaletteItem>& item);
  IndexRange DetermineRowVisibility() const;
  void RecycleStaleRows(IndexRange range);
  void ActivateFreshRows(IndexRange range);
  void ActivateRow(int index);
  void RecycleRow(int index);
  Tween SlideDrawerTo(float x);

  List<Ref<AvatarPaletteRow>> rowPool;  ///< A stack: the last is taken first.
  Table<int, Ref<AvatarPaletteRow>> activeRows;
  List<Shared<AvatarPaletteItem>> paletteItems;
  // Typed as colour items, so that a swatch's LerpAmount can be reached without a cast from the
  // plain items of paletteItems.
  Table<int, Shared<AvatarPaletteColorItem>> colorItemsLookup;
  Ref<Node> paletteResetButtonAnchor;
  Ref<AvatarPaletteResetButton> paletteResetButton;
  // itemsPerRow starts at 3 and not at 0, so dividing by it is defined even before a category has
  // been opened.
  int rowCount = 0, itemsPerRow = COLUMN_COUNT_FEATURES;
  float rowHeight = 1, containerScale = 1;
  Tween hideTweener, showTweener;
  float shownXPos = 0, hiddenXPos = 0;
  float featurePaletteContentHeight = 0, colorPaletteContentHeight = 0;
  bool isColorSliderShown = false;
  float auxillaryButtonsMargin = 0;
  // Lives inside the controller, so noting indices here takes no heap memory. It starts out all
  // zeros, and 0 is a row index too, so the array alone can't tell how many entries are in use.
  std::array<int, ROW_POOL_SIZE> staleRows{};
};
