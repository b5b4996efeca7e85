/*
 * Runs the catalog panel from the room's edit mode: entering it shows the panel, leaving it hides
 * the panel. Visibility changes go through SetVisibility, which also drops a pending reshow and
 * tells the top menu bar. The chosen category lives in the controller; buttons set it there, and
 * its change event drives the view, which works out the top category and passes that on to the
 * panels. While something is dragged, each tick compares it with the list's left edge, tucks the
 * list away on contact and lets it return after the last drag.
 */
#include "homedesigner/catalog/CatalogView.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "graphics/animation/UISvg.h"
#include "homedesigner/catalog/CatalogItemsView.h"
#include "homedesigner/catalog/CatalogLibrary.h"
#include "homedesigner/interior/HDDraggableComponent.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"
#include "startscreen/SceneUI.h"

DESCRIBE_ENUM(TopCategoryID, Star, Bedroom, Kitchen, Bathroom, LivingRoom, Storage, Coloring);
DESCRIBE(TopCategories::TopCategoryMetaData, void, Categories, Color, SelectedColor);
DESCRIBE(TopCategories, Asset, _star, _bedroom, _kitchen, _bathroom, _livingRoom, _storage, _coloring);
DESCRIBE(CatalogView, Behaviour, _catalogLibrary, _topCategories, _startCategory);
DESCRIBE(CatalogCategoryView, Behaviour, _newPanel, _bedroomPanel, _kitchenPanel, _bathroomPanel, _livingRoomPanel,
         _storagePanel, _coloringPanel);
DESCRIBE(CategoryButton, Behaviour, _category, selectedGraphic, unselectedGraphic);

namespace {

constexpr float kButtonsTime = 0.35f;        ///< Seconds for the room's own buttons to go and come back,
constexpr float kButtonsReturnDelay = 0.5f;  ///< after the catalog has gone.
constexpr float kReshowDelay = 0.8f;         ///< After the last drag.
constexpr uint8_t kPanelUserType = 9;        ///< The shapes of a panel that take the top category's colour.
// The frequency ratio of one semitone; twelve of them multiply to about 2, an octave.
constexpr float kSemitone = 1.0595f;
// Semitones above the first note for each of the seven steps of a major scale.
constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};

bool SoundsReady() { return ResourcePackageHomeDesigner::DidFinishLoading(); }

}  // namespace

const TopCategories::TopCategoryMetaData& TopCategories::GetMetaData(TopCategoryID id) const {
  switch (id) {
    case TopCategoryID::Star: return _star;
    case TopCategoryID::Bedroom: return _bedroom;
    case TopCategoryID::Kitchen: return _kitchen;
    case TopCategoryID::Bathroom: return _bathroom;
    case TopCategoryID::LivingRoom: return _livingRoom;
    case TopCategoryID::Storage: return _storage;
    case TopCategoryID::Coloring: return _coloring;
  }
  throw std::out_of_range("id");
}

TopCategoryID TopCategories::GetTopCategory(CatalogCategory category) const {
  // Walks the ids as numbers, so they must run without gaps from 0 to Coloring. Star comes first,
  // so a category listed under both Star and a room counts as Star.
  for (int id = 0; id <= static_cast<int>(TopCategoryID::Coloring); ++id) {
    if (GetCategories(static_cast<TopCategoryID>(id)).Contains(category)) return static_cast<TopCategoryID>(id);
  }
  return TopCategoryID::Bedroom;
}

void CatalogController::SetCategory(CatalogCategory category) {
  if (category == _category) return;
  // Stored before the event is raised, so a handler that asks the controller already gets the new
  // category.
  _category = category;
  OnCategoryChanged.Raise(category);
}

void CatalogView::OnCreate() {
  const List<Ref<SceneUI>> sceneUIs = Scenes::FindAll<SceneUI>();
  if (sceneUIs.Count() > 1) Log::Warning("Found {} instances of SceneUI.", sceneUIs.Count());
  if (!sceneUIs.Empty()) _sceneUI = sceneUIs.First();
  _topMenuBar = GetComponentInChildren<TopMenuBar>(Search::IncludeInactive);
  _itemsView = GetComponentInChildren<CatalogItemsView>(Search::IncludeInactive);
  _vudizCamera = Camera::Main();
  // The GUI camera stays empty for an overlay canvas, and Tick uses that to choose the space in
  // which it compares positions.
  if (const Ref<Canvas> canvas = Canvas::Of(node()); canvas && !canvas->IsOverlay()) _guiCamera = canvas->Camera;
  topCategoryID_ = kNoTopCategory;
  // The library must be in the controller before the loop below, which hands the controller to the
  // sub views.
  _catalogController.CatalogLibrary = _catalogLibrary;
  _catalogController.OnCategoryChanged.Add(this, &CatalogView::HandleCategoryChanged);
  for (const Ref<Node>& node : node()->Subtree()) {
    if (node == this->node()) continue;
    for (const Ref<Component>& component : node->GetComponents<Component>()) {
      // A sub view's interface is not a component type, so each component is asked at run time
      // whether it also implements it. The view's own node is skipped.
      if (auto* sub = dynamic_cast<ICatalogSubView*>(component.Get())) sub->InitSubView(this, Controller());
    }
  }
}

void CatalogView::OnFirstFrame() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanged.Add(this, &CatalogView::HandleEditModeChanged);
    manager->FurnishingContext().OnLastDragEnded.Add(this, &CatalogView::HandleLastDragEnded);
  }
  if (_itemsView) {
    const std::array<Vec3, 4> corners = _itemsView->GetComponent<UiRect>()->WorldCorners();
    // The left edge is measured once, before the Hide below, and is what Tick later compares
    // dragged things with.
    _itemsPanelLeftX = corners[0].x;
  }
  if (_sceneUI) _sceneUI->SetRightButtonsOffset(SCENE_UI_BUTTONS_OFFSET);
  // Called directly and not through SetVisibility, so the state keeps its initial Hidden and the
  // menu bar is not told. A duration of 0 asks for no animation.
  Hide(0, 0, false);
}

void CatalogView::OnDestroyed() {
  // The manager is looked up again because it may already be gone, and then there is nothing to
  // unsubscribe from.
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance()) {
    manager->OnEditModeChanged.Remove(this, &CatalogView::HandleEditModeChanged);
    manager->FurnishingContext().OnLastDragEnded.Remove(this, &CatalogView::HandleLastDragEnded);
  }
}

void CatalogView::HandleEditModeChanged(bool active) {
  if (active) {
    if (_sceneUI) _sceneUI->HideButtons(kButtonsTime, 0);
    SetVisibility(VisibilityState::Visible);
  } else {
    SetVisibility(VisibilityState::Hidden);
    // The catalog is given 0.4 seconds to leave and the buttons wait 0.5, so they start to return
    // once it is out of the way.
    if (_sceneUI) _sceneUI->ShowButtons(kButtonsTime, kButtonsReturnDelay);
  }
}

void CatalogView::SetVisibility(VisibilityState state) {
  _visibilityState = state;
  // Any change of visibility overrides a reshow that is still waiting. Tick depends on this order
  // too: it has to raise the flag again after its own toggle.
  _shouldShowAfterMovement = false;
  CancelDelayedShow();
  switch (state) {
    case VisibilityState::Visible: Show(ShowHideDuration); break;
    case VisibilityState::Partial: Hide(ShowHideDuration, 0, true); break;
    case VisibilityState::Hidden: Hide(ShowHideDuration, 0, false); break;
    default: throw std::out_of_range("visibilityState");
  }
  if (_topMenuBar) _topMenuBar->SetVisibility(state, false);
}

void CatalogView::Show(float duration) {
  if (_itemsView) _itemsView->Show(duration);
  if (SoundsReady()) AudioManager::PlayClip(ResourcePackageHomeDesigner::Instance()->SFX_InventoryShowHide);
  // Only the first opening picks the start category. Later ones find a category already set and
  // keep what was last chosen.
  if (_catalogController.Category() == CatalogController::kNoneYet) _catalogController.SetCategory(_startCategory);
}

void CatalogView::Hide(float duration, float delay, bool shouldHidePartially) {
  if (_itemsView) _itemsView->Hide(duration, delay, shouldHidePartially);
  // Hiding completely makes no sound here; only the tuck does.
  if (SoundsReady() && shouldHidePartially)
    AudioManager::PlayClip(ResourcePackageHomeDesigner::Instance()->SFX_InventoryShowHide);
}

void CatalogView::TogglePartialHide() {
  switch (_visibilityState) {
    // A hidden catalog cannot be toggled back into view; that takes SetVisibility.
    case VisibilityState::Hidden: return;
    case VisibilityState::Visible: SetVisibility(VisibilityState::Partial); return;
    case VisibilityState::Partial: SetVisibility(VisibilityState::Visible); return;
  }
}

// Furniture carried over the list tucks it away, and it comes back once the last drag has ended.
void CatalogView::Tick() {
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  if (!manager || !manager->FurnishingContext().IsDraggingInProgress()) return;
  // Once the list is tucked away the state is Partial and the tick ends here. Without this, the
  // toggle below would open and close the list on alternate frames while the drag stays over it.
  if (_visibilityState != VisibilityState::Visible) return;
  // The lowest float doubles as the mark for "nothing found": if it is still there after the loop,
  // no position is compared.
  Vec2 rightmost{-std::numeric_limits<float>::max(), 0};
  for (const ObjectId id : manager->FurnishingContext().BeingDragged()) {
    // An id may no longer lead to a draggable, and a draggable may have no bounds area; both are
    // passed over.
    const Ref<HDDraggableComponent> drag = Ref<Object>::FromId(id).As<HDDraggableComponent>();
    const Ref<CollisionArea> bounds = drag ? drag->GetBoundsArea() : Ref<CollisionArea>();
    if (!bounds) continue;
    const Vec2 point = bounds->GetRightmostVudizPoint();
    if (point.x > rightmost.x) rightmost = point;
  }
  if (_vudizCamera && _guiCamera && rightmost.x > -std::numeric_limits<float>::max()) {
    // The room and the interface have different cameras, so their world positions cannot be
    // compared directly. The point goes through viewport coordinates, which both share, into the
    // GUI camera's world, where the panel's edge was measured.
    const Vec3 viewport = _vudizCamera->WorldToViewport(WithZ(rightmost));
    if (_guiCamera->ViewportToWorld(viewport).x > _itemsPanelLeftX) TogglePartialHide();
  } else if (_vudizCamera && rightmost.x > -std::numeric_limits<float>::max()) {
    // An overlay canvas: its corners are screen pixels.
    if (_vudizCamera->WorldToScreen(WithZ(rightmost)).x > _itemsPanelLeftX) TogglePartialHide();
  }
  // Must follow the toggle, because SetVisibility clears this flag. Set earlier, it would be lost
  // and the list would stay tucked after the drag.
  _shouldShowAfterMovement = true;
}

void CatalogView::HandleLastDragEnded() {
  if (_shouldShowAfterMovement) ShowAfterDelay(kReshowDelay);
}

void CatalogView::ShowAfterDelay(float delay) {
  // At most one reshow waits at a time, and a new request starts the wait afresh: with requests at
  // 0 and 0.5 seconds, the list comes back at 1.3 seconds, not at 0.8.
  CancelDelayedShow();
  delayedShow_ = StartRoutine(ShowAfterDelayEnumerator(delay));
}

void CatalogView::CancelDelayedShow() {
  delayedShow_.Stop();
  delayedShow_ = {};
}

Routine CatalogView::ShowAfterDelayEnumerator(float delay) {
  co_await Seconds{delay};
  SetVisibility(VisibilityState::Visible);
}

void CatalogView::HandleCategoryChanged(CatalogCategory category) {
  if (!_topCategories) return;
  // Kept for the choice of sound below, since the field is overwritten before then.
  const ::TopCategoryID before = topCategoryID_;
  const ::TopCategoryID top = _topCategories->GetTopCategory(category);
  // Remembered for each top category, so that SetTopCategory can return to it.
  selectedCategories.Set(top, category);
  if (top != topCategoryID_) {
    // Updated before the event, so listeners that ask the view get the new top category.
    topCategoryID_ = top;
    OnTopCategoryChanged.Raise(top);
  }
  if (!SoundsReady()) return;
  // A move within the same top category has its own sound. The first category ever set counts as a
  // change of top category, because the field starts as kNoTopCategory.
  if (top == before) {
    AudioManager::PlayClip(ResourcePackageHomeDesigner::Instance()->SFX_SubCategoryCategoryButton);
  } else {
    PlayTopCategorySound(top);
  }
}

void CatalogView::SetTopCategory(::TopCategoryID top) {
  if (!_topCategories) return;
  const CatalogCategory* chosen = selectedCategories.Find(top);
  // A top category not visited yet opens on its first category, so it has to list at least one.
  // Choosing the one already shown sets the same category again, which the controller ignores.
  _catalogController.SetCategory(chosen ? *chosen : _topCategories->GetFirstCategory(top));
}

void CatalogView::PlayTopCategorySound(::TopCategoryID top) {
  if (!SoundsReady()) return;
  List<Ref<TopCategoryButton>> buttons;
  if (_topMenuBar) buttons = _topMenuBar->GetComponentsInChildren<TopCategoryButton>();
  // The note depends on a button's place in the row, so the buttons are ordered by sibling index
  // and not by the order in which they were found.
  std::ranges::stable_sort(buttons, {}, [](const Ref<TopCategoryButton>& b) { return b->node()->SiblingIndex(); });
  // Counts up to the button of this top category. If none matches, n ends as the number of
  // buttons, one step above the last; with no buttons at all it is 0, the unchanged pitch.
  int n = 0;
  while (n < buttons.Count() && buttons[n]->TopCategoryID() != top) ++n;
  // Each button is one scale step higher, and every seven add an octave. The third button has n =
  // 2, so 4 semitones and a pitch of about 1.26; with n = 8 it is 2 + 12 = 14 semitones, about
  // 2.25.
  const float pitch = std::pow(kSemitone, static_cast<float>(kMajorScale[n % 7] + 12 * (n / 7)));
  // Created at the first use and kept; later calls change only its pitch.
  if (!_categoryButtonsAudioParams)
    _categoryButtonsAudioParams =
        AudioParams::Create(ResourcePackageHomeDesigner::Instance()->SFX_TopCategoryButton, transform());
  _categoryButtonsAudioParams->Pitch = pitch;
  AudioManager::Play(_categoryButtonsAudioParams);
}

void CatalogCategoryView::OnCreate() {
  _catalogView = GetComponentInParent<CatalogView>();
  if (_catalogView) _topCategories = _catalogView->TopCategories();
  _uiSvg = GetComponent<UISvg>();
}

void CatalogCategoryView::OnActivate() {
  // Paired with the removal in OnDeactivate, so the panel follows the top category only while it
  // is active.
  if (_catalogView) _catalogView->OnTopCategoryChanged.Add(this, &CatalogCategoryView::HandleTopCategoryChanged);
}

void CatalogCategoryView::OnDeactivate() {
  if (_catalogView) _catalogView->OnTopCategoryChanged.Remove(this, &CatalogCategoryView::HandleTopCategoryChanged);
}

void CatalogCategoryView::HandleTopCategoryChanged(TopCategoryID top) {
  SetBackgroundColor(top);
  SetTopCategoryPanel(top);
}

void CatalogCategoryView::SetBackgroundColor(TopCategoryID top) {
  if (_uiSvg && _topCategories) _uiSvg->SetUsertypeColor(kPanelUserType, Color32(_topCategories->GetColor(top)));
}

void CatalogCategoryView::SetTopCategoryPanel(TopCategoryID top) {
  const std::array<std::pair<Ref<Node>, TopCategoryID>, 7> panels{{{_newPanel, TopCategoryID::Star},
                                                                   {_bedroomPanel, TopCategoryID::Bedroom},
                                                                   {_kitchenPanel, TopCategoryID::Kitchen},
                                                                   {_bathroomPanel, TopCategoryID::Bathroom},
                                                                   {_livingRoomPanel, TopCategoryID::LivingRoom},
                                                                   {_storagePanel, TopCategoryID::Storage},
                                                                   {_coloringPanel, TopCategoryID::Coloring}}};
  for (const auto& [panel, id] : panels) {
    // Every panel is set, not just the chosen one, so the previous one is switched off in the same
    // pass. Panels that were not assigned are skipped.
    if (panel) panel->SetActive(id == top);
  }
}

void CategoryButton::OnCreate() { _uiSVG = GetComponent<UISvg>(); }

void CategoryButton::InitSubView(Ref<CatalogView> /*mainView*/, Ref<CatalogController> controller) {
  // The controller is kept because OnDestroyed needs it to take the handler off again.
  _catalogController = controller;
  controller->OnCategoryChanged.Add(this, &CategoryButton::HandleCategoryChanged);
}

void CategoryButton::OnDestroyed() {
  if (_catalogController) _catalogController->OnCategoryChanged.Remove(this, &CategoryButton::HandleCategoryChanged);
}

void CategoryButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (_catalogController) _catalogController->SetCategory(_category);
  // Raised on every click, even when the category was already chosen and the controller told
  // nobody.
  OnWasClicked.Raise(_category);
}

void CategoryButton::HandleCategoryChanged(CatalogCategory category) {
  // Each button hears of every change, so the one chosen before returns to its unselected graphic
  // without being told separately.
  if (_uiSVG) _uiSVG->SetSvgReference(category == _category ? selectedGraphic : unselectedGraphic);
}
