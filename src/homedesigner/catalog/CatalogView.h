#pragma once

#include "engine/ui/Pointers.h"
#include "graphics/svg/SVGMeshResource.h"
#include "homedesigner/interior/CatalogSwatchInfo.h"
#include "homedesigner/interior/TopMenuBar.h"

class AudioParams;
class CatalogItemsView;
class CatalogLibrary;
class CatalogView;
class SceneUI;

namespace engine {
class Camera;
}

/// The rooms that the catalog's top row offers, each with its categories.
enum class TopCategoryID {
  Star = 0,
  Bedroom = 1,
  Kitchen = 2,
  Bathroom = 3,
  LivingRoom = 4,
  Storage = 5,
  Coloring = 6
};

/// The categories and colours of each top category.
class TopCategories : public Asset {
 public:
  struct TopCategoryMetaData {
    List<CatalogCategory> Categories;  ///< In the order shown.
    Color Color = Color::White();
    engine::Color SelectedColor = engine::Color::White();
  };

  TopCategoryMetaData _star, _bedroom, _kitchen, _bathroom, _livingRoom, _storage, _coloring;

  /// Throws for an id outside the seven.
  const TopCategoryMetaData& GetMetaData(TopCategoryID id) const;
  engine::Color GetColor(TopCategoryID id) const { return GetMetaData(id).Color; }
  engine::Color GetSelectedColor(TopCategoryID id) const { return GetMetaData(id).SelectedColor; }
  const List<CatalogCategory>& GetCategories(TopCategoryID id) const { return GetMetaData(id).Categories; }
  CatalogCategory GetFirstCategory(TopCategoryID id) const { return GetCategories(id).First(); }
  /// The first that lists it, or `Bedroom`.
  TopCategoryID GetTopCategory(CatalogCategory category) const;
};

/// Which category the catalog shows.
class CatalogController : public Object {
 public:
  static constexpr auto kNoneYet = static_cast<CatalogCategory>(2147483647);
  static constexpr auto kNoList = static_cast<CatalogCategory>(-1);

  CatalogController() = default;
  explicit CatalogController(Ref<CatalogLibrary> library) : CatalogLibrary(library) {}

  Ref<::CatalogLibrary> CatalogLibrary;
  Event<CatalogCategory> OnCategoryChanged;

  CatalogCategory Category() const { return _category; }
  /// Tells only of a change.
  void SetCategory(CatalogCategory category);

 private:
  CatalogCategory _category = kNoneYet;
};

/// A part of the catalog that the view hands itself and its controller as it is made.
class ICatalogSubView {
 public:
  virtual ~ICatalogSubView() = default;
  virtual void InitSubView(Ref<CatalogView> mainView, Ref<CatalogController> controller) = 0;
};

/// The catalog of a house's room, at the right edge of the screen while the room is furnished: the categories of the
/// chosen top category, and the list of what they hold. It tucks itself half away while furniture is carried over it.
class CatalogView : public Behaviour {
 public:
  using VisibilityState = TopMenuBar::VisibilityState;
  static constexpr float ShowHideDuration = 0.4f;  ///< Seconds.
  static constexpr int SCENE_UI_BUTTONS_OFFSET = 92;
  static constexpr auto kNoTopCategory = static_cast<TopCategoryID>(-1);

  Ref<CatalogLibrary> _catalogLibrary;
  Ref<::TopCategories> _topCategories;
  CatalogCategory _startCategory = CatalogCategory::Chairs;  ///< Shown when the catalog first opens.

  Event<TopCategoryID> OnTopCategoryChanged;

  Ref<::TopCategories> TopCategories() const { return _topCategories; }
  TopCategoryID TopCategoryID() const { return topCategoryID_; }
  Ref<CatalogController> Controller() { return Ref<CatalogController>(&_catalogController); }
  VisibilityState Visibility() const { return _visibilityState; }

  void SetTopCategory(::TopCategoryID top);
  void TogglePartialHide();
  /// Throws for a state outside the three.
  void SetVisibility(VisibilityState state);
  void Show(float duration);
  void Hide(float duration, float delay, bool shouldHidePartially);
  void ShowAfterDelay(float delay);
  void CancelDelayedShow();
  void PlayTopCategorySound(::TopCategoryID top);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Tick() override;

 private:
  void HandleEditModeChanged(bool active);
  void HandleCategoryChanged(CatalogCategory category);
  void HandleLastDragEnded();
  Routine ShowAfterDelayEnumerator(float delay);

  ::TopCategoryID topCategoryID_ = kNoTopCategory;
  CatalogController _catalogController;
  Table<::TopCategoryID, CatalogCategory> selectedCategories;
  Ref<SceneUI> _sceneUI;
  Ref<TopMenuBar> _topMenuBar;
  Ref<CatalogItemsView> _itemsView;
  Ref<Camera> _vudizCamera, _guiCamera;
  VisibilityState _visibilityState = VisibilityState::Hidden;
  Routine delayedShow_;
  bool _shouldShowAfterMovement = false;
  float _itemsPanelLeftX = 0;
  Ref<AudioParams> _categoryButtonsAudioParams;
};

/// The panel of category buttons of each top category, on a background of its colour.
class CatalogCategoryView : public Behaviour {
 public:
  Ref<Node> _newPanel, _bedroomPanel, _kitchenPanel, _bathroomPanel, _livingRoomPanel, _storagePanel, _coloringPanel;

  void SetBackgroundColor(TopCategoryID top);
  void SetTopCategoryPanel(TopCategoryID top);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void HandleTopCategoryChanged(TopCategoryID top);

  Ref<CatalogView> _catalogView;
  Ref<::TopCategories> _topCategories;
  Ref<UISvg> _uiSvg;
};

/// Chooses one category of the catalog.
class CategoryButton : public Behaviour, public IPointerPressHandler, public ICatalogSubView {
 public:
  CatalogCategory _category = CatalogCategory::Chairs;
  SVGMeshResource::Reference selectedGraphic, unselectedGraphic;
  Event<CatalogCategory> OnWasClicked;

  CatalogCategory GetCategory() const { return _category; }
  void InitSubView(Ref<CatalogView> mainView, Ref<CatalogController> controller) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  void HandleCategoryChanged(CatalogCategory category);

  Ref<UISvg> _uiSVG;
  Ref<CatalogController> _catalogController;
};
