#pragma once

#include "engine/Engine.h"
#include "graphics/svg/SVGMeshResource.h"
#include "objects/SaveState.h"

/// One tab of the sidewalk. Its animations play forwards to show or select it, and backwards to undo that.
class SidewalkCategoryTab : public Behaviour {
 public:
  // The tabs appear from the last to the first. Seconds.
  static constexpr float kAppearDelay = 0.5f;
  static constexpr float kAppearStagger = 0.06f;

  SidewalkCategoryID categoryToSet = SidewalkCategoryID::Favourite;
  Ref<UISvg> UISvgImage;                      ///< By default the one on the same node.
  SVGMeshResource::Reference inactiveSprite;  ///< Shown until an animation plays.
  Ref<UISvgAnimator> animator;
  Ref<MeshAnimationAsset> selectAnimation, enableAnimation;

  SidewalkCategoryID GetSidewalkCategoryID() const { return categoryToSet; }
  bool IsSelected() const { return isSelected_; }
  bool IsVisible() const { return isVisible_; }
  void SetVisible(bool visible, bool skipDelay, bool ignoreCurrentState);
  /// A hidden tab ignores it, and one that is still appearing shows it afterwards.
  void SetSelectionState(bool selected);
  /// Content binds the tab's button to this.
  void OnCategoryButtonPressed();

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;

 private:
  void DelayedSetSelectionState();
  void Play(Ref<MeshAnimationAsset> animation, bool forwards, float delay);

  bool isSelected_ = false, isVisible_ = false;
  int tabIndex_ = 0, tabCount_ = 0;
};
