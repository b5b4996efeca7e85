#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Pointers.h"
#include "graphics/svg/SVGMeshResource.h"

class CatalogView;
class TopCategories;
class UISvg;
enum class TopCategoryID;

namespace engine {
class UiRect;
}

/// The bar at the top of a house's room: the edit button outside edit mode, the play button and the panel of top
/// categories inside it. It swaps the buttons as the mode changes, and refuses a change while it is swapping them.
class TopMenuBar : public Behaviour {
 public:
  enum class VisibilityState { Hidden = 0, Visible = 1, Partial = 2 };

  Ref<UiRect> _playButton, _editButton, _topCategoryPanel;

  void SetVisibility(VisibilityState state, bool instant);
  bool AllowsEditModeChange(bool goingActive) const;
  bool IsTransitioning() const { return _transitionSequence.IsPlaying(); }
  TweenSequence ShowPlayButton() const { return SwapButtons(_editButton, _playButton); }
  TweenSequence ShowEditButton() const { return SwapButtons(_playButton, _editButton); }
  Tween ShowTopCategoryMenu() const;
  Tween HideTopCategoryMenu() const;

 protected:
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  TweenSequence SwapButtons(Ref<UiRect> from, Ref<UiRect> to) const;

  Vec2 _visibleAnchoredPosition{0}, _hiddenAnchoredPosition{0};
  TweenSequence _transitionSequence;
};

/// Starts furnishing the room.
class EditModeButton : public Behaviour, public IPointerPressHandler {
 public:
  Ref<Node> NewPONotification;
  void OnPointerClick(const PointerEvent& event) override;
};

/// Ends furnishing the room.
class PlayModeButton : public Behaviour, public IPointerPressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// Chooses a top category of the catalog.
class TopCategoryButton : public Behaviour, public IPointerPressHandler {
 public:
  TopCategoryID _topCategoryID{};
  SVGMeshResource::Reference selectedGraphic, unselectedGraphic;

  TopCategoryID TopCategoryID() const { return _topCategoryID; }
  void SetSelected(bool selected);
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void HandleTopCategoryChanged(::TopCategoryID top);

  Ref<CatalogView> _catalogView;
  Ref<UISvg> _uiSvgIcon;
  bool _isSelected = false;
};

/// Tucks the catalog half away, and brings it back. It takes the colour of the top category.
class HideHandle : public Behaviour, public IPointerPressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void HandleTopCategoryChanged(TopCategoryID top);

  Ref<CatalogView> _catalogView;
  Ref<TopCategories> _topCategories;
  Ref<UISvg> _uiSvg;
};
