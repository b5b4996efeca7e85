/*
 * Fills the catalog list and lets its entries be tapped or dragged out into the scene. A change of
 * category starts a routine that shrinks the old entries, computes a placement for each entry that
 * isn't hidden, and grows the new ones in. Placements near the viewport get a list item from a
 * pool for their category, and give it back when scrolled away. `CatalogScrollRect` decides for
 * each finger whether its drag scrolls or goes to a list item, which moves a visual copy until the
 * finger leaves the interface and a spawned object takes over.
 */
#include "homedesigner/catalog/CatalogItemsView.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "graphics/animation/UISvg.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "kit/reachkit/Facade.h"
#include "objects/ActiveItemCounter.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(CatalogScrollRect, UiScrollView);
DESCRIBE(CatalogListItem, Behaviour, _targetScale);
DESCRIBE(CatalogTemplateListItem, CatalogListItem);
DESCRIBE(CatalogSwatchListItem, CatalogListItem, _textureImage, _svgToTint);
DESCRIBE(CatalogItemsView, Behaviour, _content, _houseFullPromptObjects, _hideButton, _templateListItem,
         _wallpaperListItem, _flooringListItem, _paintListItem, _svgTemplate, _categoriesConfig, _hideHandleArrow);

namespace {

// Equals the position of `Background` in `SvgMeshInterface::UserType`, counted from 0, and must
// follow it if that order changes.
constexpr uint8_t kListBackgroundUserType = 9;
constexpr int kSvgPoolSize = 20, kListItemPoolSize = 12, kPaintPoolSize = 80;
constexpr float kScaleTime = 0.2f;  ///< Seconds for each entry to grow in or shrink away.
constexpr float kCopyGrowTime = 0.2f;
constexpr float kListMargin = 40;  ///< The lanes' outer margins, both together.

// Climbs from the node through its parents, because the node that was hit may be a picture inside
// a list item. Null when no list item is found, and for a null node.
Ref<CatalogListItem> Ancestral(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const Ref<CatalogListItem> item = node->GetComponent<CatalogListItem>()) return item;
  }
  return nullptr;
}

}  // namespace

// A drag that leans more than 25 degrees away from the list's length pulls an entry out; any other scrolls.
void CatalogScrollRect::OnBeginDrag(const PointerEvent& event) {
  // Looks where the finger went down, not where it is now, since it may have slid onto a neighbour
  // before the drag began.
  const Ref<CatalogListItem> target = Ancestral(Pointers::NodeAt(event.PressPosition));
  // A drag without movement counts as vertical and scrolls. The cosine of 25 degrees is about
  // 0.906: a delta of (3, 4) gives 0.8 and pulls an entry out, while (1, 4) gives 0.97 and
  // scrolls.
  const Vec2 direction = Length(event.Delta) > 0 ? Normalized(event.Delta) : Vec2(0, 1);
  if (target && std::abs(Dot(direction, Vec2(0, 1))) < dragDotThreshold) {
    // Ties the finger to this item until it lifts, wherever it moves. That holds even if the item
    // refuses the drag, so such a finger doesn't scroll either.
    dragProxyTargets.Set(event.PointerId, target.Get());
    target->OnBeginDrag(event);
    return;
  }
  UiScrollView::OnBeginDrag(event);
}

void CatalogScrollRect::OnDrag(const PointerEvent& event) {
  if (ICatalogDragProxyTarget* const* target = dragProxyTargets.Find(event.PointerId)) return (*target)->OnDrag(event);
  UiScrollView::OnDrag(event);
}

void CatalogScrollRect::OnEndDrag(const PointerEvent& event) {
  if (ICatalogDragProxyTarget* const* target = dragProxyTargets.Find(event.PointerId)) {
    // Copied out first, because `target` points into the map from which the next line removes the
    // entry.
    ICatalogDragProxyTarget* proxy = *target;
    dragProxyTargets.Remove(event.PointerId);
    return proxy->OnEndDrag(event);
  }
  UiScrollView::OnEndDrag(event);
}

void CatalogListItem::OnCreate() {
  rectTransform = GetComponent<UiRect>();
  if (const Ref<Node> visual = node()->Find("Visual")) visualParent = visual->GetComponent<UiRect>();
}

void CatalogListItem::OnPointerClick(const PointerEvent& /*event*/) {
  if (!item || !ActiveItemCounter::AllowItemsFromHDCatalog()) return;
  // A tap refused here leaves the time as it was, so quick tapping doesn't prolong the wait.
  if (LastTapAddTime > Time::Now() - TAP_ADD_COOLDOWN) return;
  LastTapAddTime = Time::Now();
  item->DoTapAction();
}

void CatalogListItem::OnBeginDrag(const PointerEvent& event) {
  if (!item || !visualParent || !ActiveItemCounter::AllowItemsFromHDCatalog()) return;
  const Ref<Canvas> canvas = Canvas::Of(node());
  const Ref<Node> copy = Instantiate(visualParent->node(), canvas ? canvas->node() : Ref<Node>());
  for (const Ref<UISvg>& svg : copy->GetComponentsInChildren<UISvg>(Search::IncludeInactive)) svg->IsVisualCopy = true;
  // `OnDrag` takes "no node under the finger" as the sign that it left the catalog. A copy that
  // took pointers would be found there itself and hide that moment.
  for (const Ref<UiGraphic>& graphic : copy->GetComponentsInChildren<UiGraphic>(Search::IncludeInactive))
    graphic->TakesPointers = false;  // Fingers find what lies under it.
  dragSubjects.Set(event.PointerId, copy);
  copy->SetPosition(visualParent->node()->Position());
  const Vec2 copyOnScreen = canvas ? canvas->WorldToScreen(copy->Position()) : event.PressPosition;
  // Keeps the grip: with the copy at (300, 200) and the press at (280, 190) the offset is (20,
  // 10), so a finger at (400, 190) puts the copy at (420, 200).
  dragOffset = copyOnScreen - event.PressPosition;
  Tweens::Scale(copy, _targetScale, kCopyGrowTime).SetEase(Ease::InOutCubic);
  // The sound belongs to the package, so a drag begun before that has loaded is silent.
  if (ResourcePackageHomeDesigner::DidFinishLoading()) {
    AudioManager::Play(AudioParams::Create(ResourcePackageHomeDesigner::Instance()->SFX_ItemBeginDrag, {}, 1, true,
                                           false, 0, 1, {0.03f, 0.03f}));
  }
}

void CatalogListItem::OnDrag(const PointerEvent& event) {
  const Ref<Node>* found = dragSubjects.Find(event.PointerId);
  if (!found || !*found) return;
  const Ref<Node> copy = *found;
  if (!Pointers::NodeAt(event.Position)) {
    // The finger has left the catalog: the thing itself takes the copy's place under it.
    const Vec3 spawn = Camera::Main()->ScreenToWorld(WithZ(event.Position + dragOffset));
    // The entry may give no object; the copy is destroyed all the same.
    const Ref<Component> spawned = item ? item->GetDragObject(spawn) : Ref<Component>();
    if (spawned) StartRoutine(TakeOverTouch(spawned, event));
    // From here on this finger's events find no copy, so one drag spawns one object at most.
    dragSubjects.Remove(event.PointerId);
    Destroy(copy);
    return;
  }
  if (const Ref<Canvas> canvas = Canvas::Of(node()))
    copy->SetPosition(canvas->ScreenToWorld(event.Position + dragOffset));
}

// Lifting the finger while the copy still exists calls the drag off: the copy goes and nothing is
// placed.
void CatalogListItem::OnEndDrag(const PointerEvent& event) {
  const Ref<Node>* found = dragSubjects.Find(event.PointerId);
  if (!found) return;
  Destroy(*found);
  dragSubjects.Remove(event.PointerId);
}

// The copies hang under the canvas, not under this item, so recycling the item wouldn't take them
// along.
void CatalogListItem::ClearDragDrop() {
  for (const auto& [pointer, copy] : dragSubjects) {
    if (copy) Destroy(copy);
  }
  dragSubjects.Clear();
}

// Takes the event by value, because the routine runs on after the caller's reference has ended.
Routine CatalogListItem::TakeOverTouch(Ref<Component> spawned, PointerEvent event) {
  co_await EndOfFrame{};
  // The object may have been destroyed during the wait.
  if (!spawned) co_return;
  if (const Ref<HDFurniture> furniture = spawned.As<HDFurniture>()) {
    if (furniture->EditModeTouchParser()) furniture->EditModeTouchParser()->AdoptPointerEvent(event);
  } else if (Ref<Item> thing = spawned.As<Item>()) {
    // An item can come wrapped in a parent item. The finger must then move the outer one, or the
    // inner one would be dragged out of it.
    const Ref<Node> parent = thing->transform()->Parent();
    if (const Ref<Item> wrapping = parent ? parent->GetComponent<Item>() : Ref<Item>()) thing = wrapping;
    if (thing->TouchParser) thing->TouchParser->AdoptPointerEvent(event);
    thing->Drag.DragOffsetLerpSpeed = 2;
    // Puts the item where the copy was when the finger left, without touching its z.
    const Vec3 at = Camera::Main()->ScreenToWorld(WithZ(event.Position + dragOffset));
    CSTransform::SetXAndY(thing->transform(), at.x, at.y);
    thing->DepthSorting.Sort();
  } else if (const Ref<TouchInputParser> parser = spawned.As<TouchInputParser>()) {
    parser->AdoptPointerEvent(event);
  }
}

// Expects a `CatalogTemplateEntry`; another kind makes the cast throw `std::bad_cast`. Drawings
// are added to `uiSvgs`, so `CleanUp` has to run before the item is filled again.
void CatalogTemplateListItem::SetCatalogEntry(const ICatalogEntry* entry) {
  const auto& template_ = dynamic_cast<const CatalogTemplateEntry&>(*entry);
  const CatalogTemplateEntry::UiValues& ui = template_.TemplateUiValues();
  for (int i = 0; i < ui.svgReferences.Count(); ++i) {
    int start = 0;
    // One drawing may need several `UISvg` objects. Each call begins at `start` and reports in
    // `next` where the following one goes on, until a call returns true for the end. If the first
    // stops with 3 in `next`, the second begins at 3.
    while (true) {
      const Ref<UISvg> svg = CatalogItemsView::SvgPool.AcquireObject(visualParent->node());
      int next = 0;
      const bool whole = svg->SetSvgReference(ui.svgReferences[i], start, next);
      const Ref<UiRect> rect = svg->GetComponent<UiRect>();
      rect->SetAnchors(Vec2(0), Vec2(1));
      rect->SetSizeDelta(Vec2(0));
      // The lists of positions, scales, rotations and tints may be shorter than the list of
      // drawings; what is missing becomes no offset, scale 1, no rotation and white.
      rect->SetAnchoredPosition(i < ui.svgPositions.Count() ? ui.svgPositions[i] : Vec2(0));
      const Vec2 scale = i < ui.svgScales.Count() ? ui.svgScales[i] : Vec2(1);
      svg->node()->SetLocalScale({scale.x, scale.y, 1});
      svg->node()->SetLocalRotation(i < ui.svgRotations.Count() ? ui.svgRotations[i] : Quat(1, 0, 0, 0));
      svg->color = i < ui.svgTints.Count() ? ui.svgTints[i] : Color::White();
      uiSvgs.Add(svg);
      if (whole) break;
      start = next;
    }
  }
  visualParent->SetSizeDelta(entry->UiSize());
  visualParent->SetPivot(entry->UiPivot());
  visualParent->node()->SetLocalScale(Vec3(entry->UiScale()));
  item = entry;
}

void CatalogTemplateListItem::CleanUp() {
  // Without an entry, taps and new drags are ignored while the item waits in its pool.
  item = nullptr;
  ClearDragDrop();
  for (const Ref<UISvg>& svg : uiSvgs) {
    // Template items share this pool, so picture and tint are reset before another item gets the
    // object.
    svg->SetSvgReference({});
    svg->color = Color::White();
    CatalogItemsView::SvgPool.RecycleObject(svg);
  }
  uiSvgs.Clear();
  if (visualParent) visualParent->SetPivot({0.5f, 0.5f});
}

void CatalogSwatchListItem::SetCatalogEntry(const ICatalogEntry* entry) {
  const auto& swatch = dynamic_cast<const ICatalogSwatchEntry&>(*entry);
  const HDPaintableSurface::PaintParams paint = swatch.GetPaintParams();
  if (_textureImage) {
    const bool floor = entry->Category() == CatalogCategory::Flooring;
    // Shows a cut of fixed pixel size, as a share of the original texture: 576 by 288 for floors,
    // 480 by 480 otherwise. A floor texture of 1152 by 1152 gives 0.5 by 0.25. A size of 0 shows
    // the full extent instead of dividing by zero.
    const float t = floor ? 576 : 480, f = floor ? 0.5f : 1;
    const Vec2 size = paint.TextureOriginalSize;
    _textureImage->Picture = paint.Texture;
    _textureImage->UvRegion = {0, 0, size.x > 0 ? t / size.x : 1, size.y > 0 ? t * f / size.y : 1};
    _textureImage->color = paint.FrontWallsColor;
  }
  if (_svgToTint) _svgToTint->color = paint.FrontWallsColor;
  item = entry;
}

void CatalogSwatchListItem::CleanUp() {
  item = nullptr;
  ClearDragDrop();
}

void CatalogItemsView::OnCreate() {
  _uiSvg = GetComponent<UISvg>();
  _rectTransform = GetComponent<UiRect>();
  _scrollRect = GetComponentInChildren<CatalogScrollRect>(Search::IncludeInactive);
  float right = 0;
  const Kelo::ReachKit::DeviceInfoTable& device = Kelo::ReachKit::Facade::DeviceInfo();
  // Without insets in the table, or with a value of another type, the margin stays 0.
  if (const auto* insets = device.Find("SafeAreaInsets")) {
    if (const auto* edges = std::get_if<Kelo::ReachKit::EdgeInsets>(insets)) right = edges->Right;
  }
  // Read before any tween moves the list; `Show` returns to this place.
  _visibleAnchoredPosition = _rectTransform->AnchoredPosition();
  const float w = _rectTransform->SizeDelta.x;
  const float hw = _hideButton ? _hideButton->SizeDelta.x : 0;
  // An inset of 44, a width of 300 and a button of 60 give x = 404. The partly hidden place swaps
  // the button's width for the peek offset.
  _hiddenAnchoredPosition = {right + w + hw, _visibleAnchoredPosition.y};
  _partiallyHiddenAnchoredPosition = {right + w + PARTIALLY_HIDDEN_PEEK_OFFSET, _visibleAnchoredPosition.y};
  if (_svgTemplate) SvgPool.InitPool(_svgTemplate, kSvgPoolSize);
  if (_templateListItem) furniturePool_.InitPool(Ref<CatalogListItem>(_templateListItem), kListItemPoolSize);
  if (_wallpaperListItem) wallpaperPool_.InitPool(Ref<CatalogListItem>(_wallpaperListItem), kListItemPoolSize);
  if (_flooringListItem) flooringPool_.InitPool(Ref<CatalogListItem>(_flooringListItem), kListItemPoolSize);
  if (_paintListItem) paintPool_.InitPool(Ref<CatalogListItem>(_paintListItem), kPaintPoolSize);
  // `HandleItemCountChanged` compares with the first prompt's state, so they have to start hidden,
  // which stands for a house with room.
  for (const Ref<Node>& prompt : _houseFullPromptObjects) {
    if (prompt) prompt->SetActive(false);
  }
  ActiveItemCounter::OnItemAndFurnitureCountChanged.Add(this, &CatalogItemsView::HandleItemCountChanged);
}

void CatalogItemsView::OnDestroyed() {
  ActiveItemCounter::OnItemAndFurnitureCountChanged.Remove(this, &CatalogItemsView::HandleItemCountChanged);
}

// Shows no entries yet; the list fills when the controller next reports a category.
void CatalogItemsView::InitSubView(Ref<CatalogView> mainView, Ref<CatalogController> controller) {
  _catalogView = mainView;
  _catalogController = controller;
  _catalogLibrary = controller->CatalogLibrary;
  _topCategories = mainView->TopCategories();
  mainView->OnTopCategoryChanged.Add(this, &CatalogItemsView::SetBackgroundColor);
  controller->OnCategoryChanged.Add(this, &CatalogItemsView::HandleCategoryChanged);
}

void CatalogItemsView::SetBackgroundColor(TopCategoryID top) {
  if (_uiSvg && _topCategories)
    _uiSvg->SetUsertypeColor(kListBackgroundUserType, Color32(_topCategories->GetColor(top)));
}

void CatalogItemsView::HandleCategoryChanged(CatalogCategory category) {
  if (category == CatalogController::kNoList) {
    KillTransition();
    ClearActiveItems();
    return;
  }
  // A running transition needs no second one: it compares the category at its end and goes round
  // again if that has changed.
  if (!transitioning_ && _catalogView) {
    transitioning_ = true;
    transition_ = StartRoutine(CategoryTransition());
  }
}

void CatalogItemsView::KillTransition() {
  transition_.Stop();
  transition_ = {};
  // A stopped routine doesn't reach the line that clears this flag, and with the flag left set no
  // later category would start a transition.
  transitioning_ = false;
}

Routine CatalogItemsView::CategoryTransition() {
  if (_scrollRect) _scrollRect->SetEnabled(false);
  for (const auto& [index, item] : _activeItems) item->ClearDragDrop();
  while (true) {
    if (!_activeItems.Empty()) co_await ScaleActiveItems(1, 0, Ease::InQuart);
    // Read after the shrinking, so that a category chosen meanwhile is the one that gets laid out.
    const CatalogCategory category = _catalogController->Category();
    const List<const ICatalogEntry*> entries =
        _catalogLibrary ? _catalogLibrary->FilterEntries(category) : List<const ICatalogEntry*>();
    const float height = PopulateItemPlacements(entries, category);
    // Active items are keyed by their index among the placements. Old ones left here would be
    // taken by `RefreshItemPresence` for the new entries with the same index.
    ClearActiveItems();
    // Has to precede the refresh, which picks entries by the scroll position.
    ResetScroll();
    RefreshItemPresence();
    if (_content) _content->SetSizeDelta({_content->SizeDelta.x, height});
    co_await ScaleActiveItems(0, 1, Ease::OutQuart);
    if (category == _catalogController->Category()) break;
  }
  if (_scrollRect) _scrollRect->SetEnabled(true);
  transitioning_ = false;
  transition_ = {};
}

// Works on a sorted copy, because the entries start one after another in catalog order and
// `_activeItems` can change during the waits.
Routine CatalogItemsView::ScaleActiveItems(float from, float to, Ease ease) {
  List<std::pair<int, Ref<CatalogListItem>>> items;
  for (const auto& [index, item] : _activeItems) items.Add({index, item});
  if (items.Empty()) co_return;
  std::ranges::sort(items, {}, &std::pair<int, Ref<CatalogListItem>>::first);
  // All take the starting size at once, so that entries still waiting for their turn don't show at
  // full size before growing.
  for (const auto& [index, item] : items) item->node()->SetLocalScale(Vec3(from));
  // The gaps add up to at most 0.2 seconds: 10 entries start 0.02 apart, a single one waits 0.1.
  const float interval = std::min(0.1f, kScaleTime / static_cast<float>(items.Count()));
  Tween last;
  for (const auto& [index, item] : items) {
    last = Tweens::Scale(item->node(), to, kScaleTime).SetEase(ease);
    co_await Seconds{interval};
  }
  // All tweens last equally long, so the one started last is also the last to finish.
  co_await last;
}

// Puts each entry into the column that is shortest so far and returns the height that the content
// needs. Without a configuration for the category there is one column.
float CatalogItemsView::PopulateItemPlacements(const List<const ICatalogEntry*>& entries, CatalogCategory category) {
  _itemPlacements.Clear();
  const CatalogCategoriesConfig::Entry* config =
      _categoriesConfig ? _categoriesConfig->GetCategoryConfig(category) : nullptr;
  const int columns = std::max(config ? config->ColumnCount : 1, 1);
  List<float> heights;
  for (int i = 0; i < columns; ++i) heights.Add(0);
  const float width = _content ? _content->Size().x : 0;
  // Were `LANE_SPACING` 20, a width of 500 with two columns would give lanes of (500 − 60) / 2 =
  // 220, centred at 130 and 370, with 20 free at both sides.
  _laneWidth = (width - ((columns - 1) * LANE_SPACING + kListMargin)) / static_cast<float>(columns);
  for (const ICatalogEntry* entry : entries) {
    if (entry->Hidden()) continue;
    const float h = entry->UiSize().y * entry->UiScale();
    int column = 0;
    for (int i = 1; i < columns; ++i) {
      // The strict comparison leaves a tie to the leftmost column, so a fresh row fills from the
      // left.
      if (heights[i] < heights[column]) column = i;
    }
    Vec2 position{LANE_SPACING + static_cast<float>(column) * (_laneWidth + LANE_SPACING) + _laneWidth / 2,
                  -(heights[column] + ITEM_SPACING + h / 2)};
    // Moves the point from the entry's centre to its pivot. With a height of 80, scale 1 and a
    // pivot y of 0, that is 40 down, to the bottom edge.
    position += (entry->UiPivot() - Vec2(0.5f)) * entry->UiSize() * entry->UiScale();
    heights[column] += h + ITEM_SPACING;
    _itemPlacements.Add({position, entry});
  }
  float tallest = 0;
  for (float h : heights) tallest = std::max(tallest, h);
  // Adds the gap below the last entry. With a spacing of 10, entries of 100 and 60 in one column
  // have their centres at −60 and −150 and need 190.
  return tallest + ITEM_SPACING;
}

SceneObjectPool<CatalogListItem>* CatalogItemsView::PoolFor(CatalogCategory category) {
  switch (category) {
    case CatalogCategory::Wallpaper: return &wallpaperPool_;
    case CatalogCategory::Paint: return &paintPool_;
    case CatalogCategory::Flooring: return &flooringPool_;
    default: return &furniturePool_;
  }
}

void CatalogItemsView::RefreshItemPresence() {
  if (!_content || !_scrollRect) return;
  const float y = _content->AnchoredPosition().y;
  const Ref<UiRect> viewport = _scrollRect->Viewport ? _scrollRect->Viewport : _scrollRect->GetComponent<UiRect>();
  const float viewHeight = viewport ? viewport->Size().y : 0;
  // Positions run downwards from 0 at the content's top, and y grows as the list scrolls down.
  // With y = 300, a view of 600 and an allowance of 50, the window is −250 to −950; an entry at
  // −200 with height 80 ends at −240 and is given back.
  const float viewTop = ITEM_VIEW_OVERFLOW_ALLOWANCE - y;
  const float viewBottom = -y - viewHeight - ITEM_VIEW_OVERFLOW_ALLOWANCE;
  for (int i = 0; i < _itemPlacements.Count(); ++i) {
    const ItemPlacement& placement = _itemPlacements[i];
    const float half = placement.CatalogEntry->UiSize().y * placement.CatalogEntry->UiScale() / 2;
    const bool inView = placement.Position.y - half < viewTop && placement.Position.y + half > viewBottom;
    SceneObjectPool<CatalogListItem>* pool = PoolFor(placement.CatalogEntry->Category());
    const Ref<CatalogListItem>* active = _activeItems.Find(i);
    if (active && !inView) {
      (*active)->CleanUp();
      pool->RecycleObject(*active);
      // Comes last, because `active` points into this map.
      _activeItems.Remove(i);
    } else if (!active && inView && pool->HasTemplate()) {
      const Ref<CatalogListItem> item = pool->AcquireObject(_content->node());
      const Ref<UiRect> rect = item->GetComponent<UiRect>();
      // Anchors to the content's top left corner, from which the placements are measured.
      rect->SetAnchors({0, 1}, {0, 1});
      rect->SetAnchoredPosition(placement.Position);
      item->SetCatalogEntry(placement.CatalogEntry);
      _activeItems.Set(i, item);
    }
  }
}

void CatalogItemsView::Tick() {
  if (!_content) return;
  const float y = _content->AnchoredPosition().y;
  // The NaN that `ResetScroll` leaves lets the next tick through even if the content hasn't moved.
  if (!std::isnan(_lastContentPosition) && std::abs(y - _lastContentPosition) < 0.0001f) return;
  _lastContentPosition = y;
  if (!transitioning_) RefreshItemPresence();
}

void CatalogItemsView::ResetScroll() {
  _lastContentPosition = std::numeric_limits<float>::quiet_NaN();
  if (_content) _content->SetAnchoredPosition({_content->AnchoredPosition().x, 0});
}

void CatalogItemsView::ClearActiveItems() {
  for (const auto& [index, item] : _activeItems) {
    item->CleanUp();
    // During a transition the placements already describe the next category, so they can't tell
    // where an old item belongs. Each pool is asked until one takes it back.
    for (SceneObjectPool<CatalogListItem>* pool : {&furniturePool_, &wallpaperPool_, &flooringPool_, &paintPool_}) {
      if (pool->TryRecycleObject(item)) break;
    }
  }
  _activeItems.Clear();
}

void CatalogItemsView::Show(float duration) {
  // Stops a hide that is still running or delayed, which would clear the entries when done.
  _showHideTween.Kill();
  _rotateHideHandleArrowTween.Kill();
  _showHideTween = Tweens::AnchorMove(_rectTransform, _visibleAnchoredPosition, duration).SetEase(Ease::OutCubic);
  if (_hideHandleArrow)
    _rotateHideHandleArrowTween = Tweens::LocalRotate(_hideHandleArrow, Vec3(0), duration).SetEase(Ease::OutCubic);
  // `Hide` gave the items back but left the placements, so the list refills without a transition.
  if (_catalogController && _catalogController->Category() != CatalogController::kNoList) RefreshItemPresence();
}

void CatalogItemsView::Hide(float duration, float delay, bool shouldHidePartially) {
  _showHideTween.Kill();
  _rotateHideHandleArrowTween.Kill();
  const Vec2 target = shouldHidePartially ? _partiallyHiddenAnchoredPosition : _hiddenAnchoredPosition;
  if (duration <= 0 && delay <= 0) {
    _rectTransform->SetAnchoredPosition(target);
    ClearActiveItems();
  } else {
    // The entries stay until the move is over, so that the list doesn't slide out empty.
    _showHideTween = Tweens::AnchorMove(_rectTransform, target, duration)
                         .SetDelay(delay)
                         .SetEase(Ease::InCubic)
                         .OnComplete(this, [this] { ClearActiveItems(); });
  }
  if (_hideHandleArrow) {
    _rotateHideHandleArrowTween =
        Tweens::LocalRotate(_hideHandleArrow, {0, 0, 180}, duration).SetDelay(delay).SetEase(Ease::OutCubic);
  }
}

void CatalogItemsView::HandleItemCountChanged(int /*count*/) {
  const bool allowed = ActiveItemCounter::AllowItemsFromHDCatalog();
  // Scaling to 0 hides the entries but keeps the items and the scroll position for when there is
  // room again.
  if (_content) CSTransform::SetLocalScaleXAndY(_content->node(), allowed ? 1.0f : 0.0f, allowed ? 1.0f : 0.0f);
  if (_houseFullPromptObjects.Empty() || !_houseFullPromptObjects.First()) return;
  // The first prompt stands for all. Stopping here when nothing has changed makes the tooltip
  // appear as the house becomes full, not at each later count.
  if (_houseFullPromptObjects.First()->IsActiveSelf() == !allowed) return;
  if (!allowed) {
    if (const Ref<HDSceneManager> manager = HDSceneManager::Instance(); manager && manager->TrashArea)
      manager->TrashArea->ShowHouseFullTooltip();
  }
  for (const Ref<Node>& prompt : _houseFullPromptObjects) {
    if (prompt) prompt->SetActive(!allowed);
  }
}
