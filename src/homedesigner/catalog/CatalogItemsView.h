#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiScrollView.h"
#include "frame/SceneObjectPool.h"
#include "homedesigner/catalog/CatalogView.h"

class CatalogCategoriesConfig;
class ICatalogEntry;
class UISvg;

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

/// What takes a drag that the list hands on instead of scrolling.
class ICatalogDragProxyTarget {
 public:
  virtual ~ICatalogDragProxyTarget() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// The list's scrolling: a drag along it scrolls, one more than 25 degrees away from it pulls an entry out.
class CatalogScrollRect : public UiScrollView {
 public:
  static constexpr float dragDotThreshold = 0.9063078f;  ///< The cosine of 25 degrees.

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Table<int, ICatalogDragProxyTarget*> dragProxyTargets;
};

/// One entry of the catalog's list: a tap puts it in the room, and a drag sideways carries a copy of it out, which
/// becomes the thing itself under the same finger as soon as it leaves the catalog.
class CatalogListItem : public Behaviour, public IPointerPressHandler, public ICatalogDragProxyTarget {
 public:
  static constexpr float TAP_ADD_COOLDOWN = 0.1f;  ///< Seconds between two taps that add, on any entries.
  static inline float LastTapAddTime = -1;

  float _targetScale = 1;  ///< Of the copy that is carried out.

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  virtual void SetCatalogEntry(const ICatalogEntry* entry) = 0;
  virtual void CleanUp() = 0;
  void ClearDragDrop();
  const ICatalogEntry* Entry() const { return item; }

 protected:
  void OnCreate() override;

  Ref<UiRect> rectTransform, visualParent;
  const ICatalogEntry* item = nullptr;

 private:
  Routine TakeOverTouch(Ref<Component> spawned, PointerEvent event);

  Table<int, Ref<Node>> dragSubjects;
  Vec2 dragOffset{0};  ///< Screen pixels from the finger to the copy.
};

/// A piece of furniture or a thing, drawn from its entry's pieces.
class CatalogTemplateListItem : public CatalogListItem {
 public:
  void SetCatalogEntry(const ICatalogEntry* entry) override;
  void CleanUp() override;

 private:
  List<Ref<UISvg>> uiSvgs;
};

/// A paint, a wallpaper or a flooring, shown as its swatch.
class CatalogSwatchListItem : public CatalogListItem {
 public:
  Ref<UiImage> _textureImage;
  Ref<UISvg> _svgToTint;

  void SetCatalogEntry(const ICatalogEntry* entry) override;
  void CleanUp() override;
};

/// The catalog's list of what the chosen category holds, in columns of uneven height. Only what is near the visible
/// part of the list has list items, taken from pools. While the house is full, the list gives way to a prompt.
class CatalogItemsView : public Behaviour, public ICatalogSubView {
 public:
  static constexpr float PARTIALLY_HIDDEN_PEEK_OFFSET = -26;
  static constexpr float ITEM_SPACING = 60;
  static constexpr float LANE_SPACING = 20;
  static constexpr float ITEM_VIEW_OVERFLOW_ALLOWANCE = 100;
  static inline SceneObjectPool<UISvg> SvgPool;

  struct ItemPlacement {
    Vec2 Position{0};
    const ICatalogEntry* CatalogEntry = nullptr;
  };

  Ref<UiRect> _content;
  List<Ref<Node>> _houseFullPromptObjects;
  Ref<UiRect> _hideButton;
  Ref<CatalogTemplateListItem> _templateListItem;
  Ref<CatalogSwatchListItem> _wallpaperListItem, _flooringListItem, _paintListItem;
  Ref<UISvg> _svgTemplate;
  Ref<CatalogCategoriesConfig> _categoriesConfig;
  Ref<Node> _hideHandleArrow;

  void InitSubView(Ref<CatalogView> mainView, Ref<CatalogController> controller) override;
  void Show(float duration);
  void Hide(float duration, float delay, bool shouldHidePartially);
  void RefreshItemPresence();
  void ClearActiveItems();
  void ResetScroll();
  /// Lays the entries out in the category's columns, and gives the height of the whole.
  float PopulateItemPlacements(const List<const ICatalogEntry*>& entries, CatalogCategory category);
  void SetBackgroundColor(TopCategoryID top);
  void KillTransition();
  bool IsTransitioning() const { return transitioning_; }
  const List<ItemPlacement>& Placements() const { return _itemPlacements; }
  const Table<int, Ref<CatalogListItem>>& ActiveItems() const { return _activeItems; }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  void HandleCategoryChanged(CatalogCategory category);
  void HandleItemCountChanged(int count);
  Routine CategoryTransition();
  Routine ScaleActiveItems(float from, float to, Ease ease);
  SceneObjectPool<CatalogListItem>* PoolFor(CatalogCategory category);

  Ref<CatalogView> _catalogView;
  Ref<CatalogController> _catalogController;
  Ref<CatalogLibrary> _catalogLibrary;
  Ref<TopCategories> _topCategories;
  Ref<UISvg> _uiSvg;
  Ref<UiRect> _rectTransform;
  Ref<CatalogScrollRect> _scrollRect;
  Vec2 _visibleAnchoredPosition{0}, _hiddenAnchoredPosition{0}, _partiallyHiddenAnchoredPosition{0};
  Tween _showHideTween, _rotateHideHandleArrowTween;
  SceneObjectPool<CatalogListItem> furniturePool_, wallpaperPool_, flooringPool_, paintPool_;
  List<ItemPlacement> _itemPlacements;
  Table<int, Ref<CatalogListItem>> _activeItems;
  float _lastContentPosition = std::numeric_limits<float>::quiet_NaN();
  float _laneWidth = 0;
  Routine transition_;
  bool transitioning_ = false;
};
