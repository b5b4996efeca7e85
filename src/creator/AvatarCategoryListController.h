/*
 * Declares the behaviours that make up the creator's category menu, from the whole list down to
 * its groups and buttons. The list creates the others from templates, and Setup gives each button
 * its menu node, its group and its role as category or colour button. Groups are handed on by
 * address, not copied, so the menu asset has to outlive the buttons. OnFirstFrame measures the
 * heights that Show and Hide move between, so it has to run before them.
 */
#pragma once

#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarInterfaceManager.h"
#include "engine/animation/Tween.h"
#include "graphics/svg/SVGMeshResource.h"

class AvatarFeatureCategoryMenu;
class AvatarSubcategoryDrawerBG;
class AvatarSubcategoryDrawerController;
class KeloHorizontalLayoutGroup;
class SvgMeshInterface;
struct AvatarMenuNode;

/// A group of the category menu: a pill behind buttons that share their colours.
class AvatarCategoryGroupController : public Behaviour {
 public:
  // Gives the pill its width and left edge.
  Ref<CollisionArea> collisionArea;
  Ref<AvatarSubcategoryDrawerBG> background;
  Ref<KeloHorizontalLayoutGroup> itemsLayoutGroup;

  // The view under which the group's buttons and drawers are created; null without a layout group.
  Ref<KeloView> GetListView() const;
  Ref<KeloHorizontalLayoutGroup> GetLayoutGroup() const { return itemsLayoutGroup; }
  void SetBackgroundColor(Color color);

 protected:
  void OnEditorValidate() override;
  void LateTick() override;
};

/// A button of the category menu: it opens its category, or the category's colours, in the palette.
class AvatarFeatureCategoryButtonController : public Behaviour,
                                              public IKeloButtonListener,
                                              public IAvatarFeatureCategoryListener,
                                              public IAvatarMannequinListener {
 public:
  Ref<KeloButton> button;
  Ref<SvgMeshInterface> iconSVGInterface, backgroundSVGInterface;
  // Both are replaced by the group's colours in Setup, so values set on a template do not last.
  Color DefaultColor = Color::White(), SelectedColor = Color::White();

  // Call it once for each new button, before registering the button for category selections.
  void Setup(const AvatarMenuNode& menuNode, const AvatarMenuGroup& menuGroup, bool isColorPicker);
  void UseIcon(const SVGMeshResource::Reference& iconSVG);
  void SetHighlight(bool isSelected);
  // 0 when the button or its area is missing.
  float GetWidth() const;
  Ref<AvatarFeatureCategory> GetCategory() const { return featureCategory; }
  bool IsColorPicker() const { return isColorPicker; }

  void ButtonTapped(Ref<KeloButton> tapped) override;
  void OnFeatureCategorySelected(Ref<AvatarFeatureCategory> selectedCategory, bool colorPicker) override;
  void OnMannequinChanged(AvatarFeatureSet featureSet) override;

 protected:
  void OnEditorValidate() override;
  void OnFirstFrame() override;

 private:
  void PaintColorIcon(Color color);

  bool availableForBabies = true;
  Ref<AvatarFeatureCategory> featureCategory;
  // Not owned: it points into the menu asset and is null until Setup.
  const AvatarMenuGroup* menuGroup = nullptr;
  bool isColorPicker = false;
};

/// The category menu along the bottom of the customisation screen, built once from its asset.
class AvatarCategoryListController : public Behaviour {
 public:
  // The order is the priority, because requests are merged by taking the greater value. A new
  // effect must be placed by its strength, with None staying first.
  enum class CategorySoundEffect { None, CategoryOpened, SubcategoryOpened };

  Ref<KeloView> keloView;
  Ref<AvatarCategoryGroupController> categoryGroupTemplate;
  // The first holds a node with its children, the second the two buttons of a category with
  // colours. The second can stand inside the first.
  Ref<AvatarSubcategoryDrawerController> categoryDrawerTemplate, colorDrawerTemplate;
  Ref<AvatarFeatureCategoryButtonController> categoryButtonTemplate;
  SVGMeshResource::Reference ColorPickerIcon;
  Ref<KeloView> categoryButtonList;
  Ref<AvatarFeatureCategoryMenu> categoryMenu;

  /// Builds the menu, and gives its first category and the group of that.
  const AvatarMenuGroup* PopulateCategoryList(Ref<AvatarFeatureCategory>& firstCategory);
  // Also activates the node, which Hide switches off at the end of its slide.
  void Show(float duration);
  void Hide(float duration);
  /// The stronger request wins: a drawer that opens outsounds a category.
  void RequestSoundEffect(CategorySoundEffect effect);
  bool HasRequestedSoundEffect() const { return requestedSoundEffect != CategorySoundEffect::None; }
  void PlayRequestedSoundEffect();
  // Drops a pending request without a sound.
  void CancelRequestedSoundEffect() { requestedSoundEffect = CategorySoundEffect::None; }

 protected:
  void OnEditorValidate() override;
  void OnFirstFrame() override;
  void LateTick() override;

 private:
  void AddSingleItem(const AvatarMenuNode& node, const AvatarMenuGroup& group, Ref<KeloView> parent, bool isFirst,
                     bool isLast, Ref<AvatarSubcategoryDrawerController> parentDrawer);
  void AddDrawer(const AvatarMenuTopNode& node, const AvatarMenuGroup& group, Ref<KeloView> parent, bool isFirst,
                 bool isLast);
  void AddColorDrawer(const AvatarMenuNode& node, const AvatarMenuGroup& group, Ref<KeloView> parent, bool isFirst,
                      bool isLast, Ref<AvatarSubcategoryDrawerController> parentDrawer);
  Ref<AvatarFeatureCategoryButtonController> AddButton(const AvatarMenuNode& node, const AvatarMenuGroup& group,
                                                       Ref<KeloView> parent, bool isColorPicker);

  // Empty until the first Hide or Show, then kept for reuse; each is paused before the other runs.
  Tween hideTweener, showTweener;
  // Both stay 0 until OnFirstFrame has measured them.
  float shownYPos = 0, hiddenYPos = 0;
  CategorySoundEffect requestedSoundEffect = CategorySoundEffect::None;
};
