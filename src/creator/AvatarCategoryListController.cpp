/*
 * Builds and runs the strip of category buttons in the avatar creator. PopulateCategoryList walks
 * the menu asset: a group becomes a pill with a list, a node with children becomes a drawer, a
 * category with colours becomes a colour drawer of two buttons, and anything else becomes a plain
 * button. A tapped button asks AvatarInterfaceManager to change category, and as a registered
 * listener it updates its highlight, icon colour and visibility. The list slides in and out with
 * two tweens that it keeps, and merges sound requests into one.
 */
#include "creator/AvatarCategoryListController.h"

#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarSubcategoryDrawer.h"
#include "engine/animation/Tweens.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "kit/view/KeloLayoutGroup.h"
#include "kit/view/KeloUITweeningExtensions.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AvatarCategoryGroupController, Behaviour, collisionArea, background, itemsLayoutGroup);
DESCRIBE(AvatarFeatureCategoryButtonController, Behaviour, button, iconSVGInterface, backgroundSVGInterface,
         DefaultColor, SelectedColor);
DESCRIBE(AvatarCategoryListController, Behaviour, keloView, categoryGroupTemplate, categoryDrawerTemplate,
         colorDrawerTemplate, categoryButtonTemplate, ColorPickerIcon, categoryButtonList, categoryMenu);

using SoundEffect = AvatarCategoryListController::CategorySoundEffect;

namespace {

// Takes what follows the last slash, so "a/b/Hair" gives "Hair". Without a slash, find_last_of
// returns npos, and adding 1 wraps to 0, which keeps the whole path.
std::string CategoryName(const Ref<AvatarFeatureCategory>& category) {
  if (!category) return "None";
  const std::string& path = category->ResourcePath();
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

constexpr float kMenuMargin = 0.6f;  ///< Units left free at the screen's sides.

void AvatarCategoryGroupController::OnEditorValidate() {
  // Only empty references are filled in, so whatever was assigned by hand stays.
  if (!collisionArea) collisionArea = GetComponent<CollisionArea>();
  if (!background) background = node()->GetComponentInChildren<AvatarSubcategoryDrawerBG>(Search::IncludeInactive);
  if (!itemsLayoutGroup)
    itemsLayoutGroup = node()->GetComponentInChildren<KeloHorizontalLayoutGroup>(Search::IncludeInactive);
}

Ref<KeloView> AvatarCategoryGroupController::GetListView() const {
  // Null without a layout group. PopulateCategoryList uses the result unchecked as the parent of
  // the buttons, so a group template needs one.
  return itemsLayoutGroup ? itemsLayoutGroup->GetKeloView() : nullptr;
}

void AvatarCategoryGroupController::SetBackgroundColor(Color color) {
  if (background) background->SetColor(color);
}

// The pill is no button of the group: it stands behind them, from the group's left edge.
void AvatarCategoryGroupController::LateTick() {
  if (!background || !collisionArea) return;
  // Read again on every late tick, so the pill follows the group when its width changes.
  background->SetSize(collisionArea->GetWidth());
  const Ref<Node> pill = background->node();
  // The old z is kept, so the pill's depth behind the buttons does not change.
  pill->SetLocalPosition({collisionArea->GetLocalBottomLeft().x, 0, pill->LocalPosition().z});
}

void AvatarFeatureCategoryButtonController::OnEditorValidate() {
  if (!button) button = node()->GetComponentInChildren<KeloButton>(Search::IncludeInactive);
  if (button && !iconSVGInterface) {
    // Found by node name: the icon is "Icon" under the button, and the background is "ButtonBG"
    // under this node. Renaming either in a template leaves the reference empty, and the button
    // then skips that part of its drawing.
    if (const Ref<Node> icon = button->node()->Find("Icon")) iconSVGInterface = icon->GetComponent<SvgMeshInterface>();
  }
  if (!backgroundSVGInterface) {
    if (const Ref<Node> bg = node()->Find("ButtonBG")) backgroundSVGInterface = bg->GetComponent<SvgMeshInterface>();
  }
}

void AvatarFeatureCategoryButtonController::OnFirstFrame() {
  if (button) button->AddListener(this);
}

void AvatarFeatureCategoryButtonController::Setup(const AvatarMenuNode& menuNode, const AvatarMenuGroup& group,
                                                  bool colorPicker) {
  availableForBabies = menuNode.AvailableForBabies;
  featureCategory = menuNode.Category;
  // Points into the menu asset without a copy, so the asset's list of groups must neither move nor
  // go away while the button lives.
  menuGroup = &group;
  isColorPicker = colorPicker;
  DefaultColor = group.ItemColor;
  SelectedColor = group.SelectedItemColor;
  // Comes after the two colours are stored, because the highlight is drawn from them.
  SetHighlight(false);
  if (colorPicker) {
    if (AvatarInterfaceManager::Instance && AvatarInterfaceManager::Instance->CategoryListController)
      UseIcon(AvatarInterfaceManager::Instance->CategoryListController->ColorPickerIcon);
    if (AvatarInterfaceManager::Instance && featureCategory) {
      // Gives the icon its colour at once; later changes arrive through OnMannequinChanged.
      if (auto selection = AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None)
                               .GetSelectedColorByCategory(featureCategory->ColorCategory))
        PaintColorIcon(selection->GetColor());
    }
  } else if (featureCategory) {
    UseIcon(featureCategory->IconSVG);
  }
  // Registered last, when all the fields that OnMannequinChanged reads have been set.
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->AddMannequinListener(this);
}

void AvatarFeatureCategoryButtonController::UseIcon(const SVGMeshResource::Reference& iconSVG) {
  // An invalid icon leaves the mesh as it is in the template.
  if (iconSVGInterface && iconSVG.IsValid()) iconSVGInterface->SetMesh(iconSVG);
}

void AvatarFeatureCategoryButtonController::PaintColorIcon(Color color) {
  if (iconSVGInterface) iconSVGInterface->SetAlternateColor(color, SvgMeshInterface::UserType::Background, true);
}

void AvatarFeatureCategoryButtonController::SetHighlight(bool isSelected) {
  if (backgroundSVGInterface)
    backgroundSVGInterface->SetAlternateColor(isSelected ? SelectedColor : DefaultColor,
                                              SvgMeshInterface::UserType::Background, true);
}

float AvatarFeatureCategoryButtonController::GetWidth() const {
  const Ref<CollisionArea> area = button ? button->rect : nullptr;
  return area ? area->GetVudizWidth() : 0;
}

void AvatarFeatureCategoryButtonController::ButtonTapped(Ref<KeloButton> /*tapped*/) {
  // Does nothing until Setup has supplied the category and the group.
  if (AvatarInterfaceManager::Instance && featureCategory && menuGroup)
    AvatarInterfaceManager::Instance->TransitionToCategory(featureCategory, *menuGroup, isColorPicker, false);
}

void AvatarFeatureCategoryButtonController::OnFeatureCategorySelected(Ref<AvatarFeatureCategory> selectedCategory,
                                                                      bool colorPicker) {
  // Both must match, since a colour drawer holds two buttons of the same category; the flag keeps
  // them from lighting up together.
  SetHighlight(selectedCategory == featureCategory && colorPicker == isColorPicker);
}

void AvatarFeatureCategoryButtonController::OnMannequinChanged(AvatarFeatureSet featureSet) {
  // Only a button that is not for babies is switched, off for a baby and on again for other ages.
  // One that is for babies keeps whatever active state it has.
  if (!availableForBabies) node()->SetActive(featureSet.CharacterFeatureSet.Age != AgeSetting::Baby);
  if (!isColorPicker || !featureCategory) return;
  // A category without a colour in this feature set keeps the colour last painted.
  if (std::optional<Color> color = featureSet.CharacterFeatureSet.GetColorByCategory(featureCategory->ColorCategory))
    PaintColorIcon(*color);
}

void AvatarCategoryListController::OnEditorValidate() {
  if (!keloView) keloView = GetComponent<KeloView>();
}

// Records the two heights between which the list slides, then puts it away. The shown height is
// where the list stands in the scene, so it must be read before anything moves the list.
void AvatarCategoryListController::OnFirstFrame() {
  OnEditorValidate();
  if (!keloView || !AvatarInterfaceManager::Instance) return;
  const Rect& screen = AvatarInterfaceManager::Instance->ScreenVudizRect;
  // Where the list would stand on the screen's bottom edge: it counts from its own anchor.
  const Vec2 bottom = keloView->TransformVudizToUIPosition({0, screen.y, 0});
  shownYPos = keloView->GetUIPositionY();
  // One full height below the screen's bottom edge: with the edge at -5 and a height of 2, the
  // list hides at -7.
  hiddenYPos = bottom.y - keloView->rect->GetHeight();
  keloView->SetUIPositionY(hiddenYPos);
  node()->SetActive(false);
}

// Returns null for a missing or empty menu and then leaves firstCategory untouched, as it also
// does when the first group has no nodes. Calling it twice would add a second set of groups. The
// interface manager must exist by then, since the helpers register listeners with it unchecked.
const AvatarMenuGroup* AvatarCategoryListController::PopulateCategoryList(Ref<AvatarFeatureCategory>& firstCategory) {
  if (!categoryMenu || categoryMenu->groups.Empty()) return nullptr;
  const AvatarMenuGroup& first = categoryMenu->groups[0];
  if (!first.Nodes.Empty()) firstCategory = first.Nodes[0].Category;
  for (const AvatarMenuGroup& group : categoryMenu->groups) {
    const Ref<AvatarCategoryGroupController> groupView = Instantiate(categoryGroupTemplate, categoryButtonList->node());
    // The distance between the addresses is the group's index, so the third group gives 2 + 1 and
    // is named "Group3".
    groupView->node()->Name = fmt::format("Group{}", &group - &categoryMenu->groups[0] + 1);
    groupView->SetBackgroundColor(group.BackgroundColor);
    const Ref<KeloView> list = groupView->GetListView();
    for (int i = 0; i < group.Nodes.Count(); ++i) {
      const AvatarMenuTopNode& node = group.Nodes[i];
      const bool isFirst = i == 0, isLast = i == group.Nodes.Count() - 1;
      if (node.Children.Empty()) {
        AddSingleItem(node, group, list, isFirst, isLast, nullptr);
      } else {
        AddDrawer(node, group, list, isFirst, isLast);
      }
    }
  }
  // Done once, after all groups are in, so the update covers the finished list.
  categoryButtonList->UpdateHierarchy();
  return &first;
}

void AvatarCategoryListController::AddSingleItem(const AvatarMenuNode& node, const AvatarMenuGroup& group,
                                                 Ref<KeloView> parent, bool isFirst, bool isLast,
                                                 Ref<AvatarSubcategoryDrawerController> parentDrawer) {
  // A category with colours needs a drawer even where it stands alone, to hold its second button.
  // The edge flags and the parent drawer matter to that branch only.
  if (node.Category && node.Category->ColorCategory != AvatarColorCategory::None) {
    AddColorDrawer(node, group, parent, isFirst, isLast, parentDrawer);
  } else {
    AddButton(node, group, parent, false);
  }
}

void AvatarCategoryListController::AddDrawer(const AvatarMenuTopNode& node, const AvatarMenuGroup& group,
                                             Ref<KeloView> parent, bool isFirst, bool isLast) {
  const Ref<AvatarSubcategoryDrawerController> drawer = Instantiate(categoryDrawerTemplate, parent->node());
  drawer->node()->Name = "Drawer" + CategoryName(node.Category);
  AvatarInterfaceManager::Instance->AddFeatureCategoryListener(drawer);
  const Ref<KeloView> list = drawer->GetListView();
  // The node itself opens its own drawer, ahead of its children: a node with two children gives
  // three entries, and the second child is the last.
  AddSingleItem(node, group, list, true, node.Children.Empty(), drawer);
  drawer->AddFeatureCategory(node.Category);
  for (int i = 0; i < node.Children.Count(); ++i) {
    AddSingleItem(node.Children[i], group, list, false, i == node.Children.Count() - 1, drawer);
    drawer->AddFeatureCategory(node.Children[i].Category);
  }
  // Padding goes on the sides where the group has a neighbour; a drawer that is alone in its group
  // gets none.
  drawer->ShouldAddOutlinePaddingLeft = !isFirst;
  drawer->ShouldAddOutlinePaddingRight = !isLast;
  drawer->SetMenuNode(node);
  list->UpdateHierarchy();
  // Widths are calculated after the list has been updated with all its entries; a button added
  // later would not be counted.
  drawer->CalculateWidths();
  drawer->SetBackgroundColor(group.BackgroundColor);
}

void AvatarCategoryListController::AddColorDrawer(const AvatarMenuNode& node, const AvatarMenuGroup& group,
                                                  Ref<KeloView> parent, bool isFirst, bool isLast,
                                                  Ref<AvatarSubcategoryDrawerController> parentDrawer) {
  const Ref<AvatarSubcategoryDrawerController> drawer = Instantiate(colorDrawerTemplate, parent->node());
  drawer->node()->Name = "Colors" + CategoryName(node.Category);
  AvatarInterfaceManager::Instance->AddFeatureCategoryListener(drawer);
  drawer->ShouldAddOutlinePaddingLeft = !isFirst;
  drawer->ShouldAddOutlinePaddingRight = !isLast;
  const Ref<KeloView> list = drawer->GetListView();
  drawer->AddButton(AddButton(node, group, list, false));
  // The same category again, this time as its colour picker.
  drawer->AddButton(AddButton(node, group, list, true));
  drawer->SetMenuNode(node);
  drawer->AddFeatureCategory(node.Category);
  list->UpdateHierarchy();
  drawer->CalculateWidths();
  // Uses the colour of a selected item, where an ordinary drawer takes the group's background, so
  // the two can be told apart when nested.
  drawer->SetBackgroundColor(group.SelectedItemColor);
  // Null when the colour drawer stands directly in a group.
  drawer->ParentDrawer = parentDrawer;
}

Ref<AvatarFeatureCategoryButtonController> AvatarCategoryListController::AddButton(const AvatarMenuNode& node,
                                                                                   const AvatarMenuGroup& group,
                                                                                   Ref<KeloView> parent,
                                                                                   bool isColorPicker) {
  const Ref<AvatarFeatureCategoryButtonController> button = Instantiate(categoryButtonTemplate, parent->node());
  button->node()->Name = CategoryName(node.Category) + (isColorPicker ? "Color" : "");
  // Set up before it is registered, so a selection is never compared with an empty category.
  button->Setup(node, group, isColorPicker);
  AvatarInterfaceManager::Instance->AddFeatureCategoryListener(button);
  return button;
}

void AvatarCategoryListController::Show(float duration) {
  // Stopped first, or both tweens would pull at the same height. It also keeps the hiding tween
  // from reaching its end and switching the list off.
  hideTweener.Pause();
  if (showTweener) {
    showTweener.RestartFromCurrent();
  } else {
    // Built once and kept: without automatic killing the finished tween can be restarted. The
    // duration therefore counts on the first call, and later calls reuse that tween.
    showTweener =
        KeloUITweeningExtensions::DOMoveY(keloView, shownYPos, duration).SetEase(Ease::OutBack).SetAutoKill(false);
  }
  node()->SetActive(true);
}

void AvatarCategoryListController::Hide(float duration) {
  showTweener.Pause();
  if (hideTweener) {
    hideTweener.RestartFromCurrent();
  } else {
    hideTweener = KeloUITweeningExtensions::DOMoveY(keloView, hiddenYPos, duration)
                      .OnComplete([list = Ref<AvatarCategoryListController>(this)] { list->node()->SetActive(false); })
                      .SetAutoKill(false);
  }
}

// However many buttons the menu holds, it fits between the screen's edges.
void AvatarCategoryListController::LateTick() {
  if (!categoryButtonList || !categoryButtonList->rect || !AvatarInterfaceManager::Instance) return;
  const float available = AvatarInterfaceManager::Instance->InterfaceRect.width - kMenuMargin;
  const float width = categoryButtonList->rect->GetWidth();
  // Shrinks but never enlarges: with 10 units available, a width of 12.5 gives 0.8, and a width of
  // 8 gives 1. An empty list also gives 1, without a division by zero.
  const float scale = width > available ? available / width : 1;
  categoryButtonList->node()->SetLocalScale({scale, scale, 1});
}

void AvatarCategoryListController::RequestSoundEffect(CategorySoundEffect effect) {
  // Relies on the order of the enum's values, in which a later one is stronger.
  requestedSoundEffect = std::max(requestedSoundEffect, effect);
}

void AvatarCategoryListController::PlayRequestedSoundEffect() {
  // The request is cleared even if nothing can be played, so it does not sound later at the wrong
  // moment.
  const CategorySoundEffect effect = std::exchange(requestedSoundEffect, CategorySoundEffect::None);
  if (effect == CategorySoundEffect::None || !ResourcePackageCharacterCreatorUI::IsPresent()) return;
  const auto& package = *ResourcePackageCharacterCreatorUI::Instance();
  const Ref<SoundClip> clip =
      effect == CategorySoundEffect::SubcategoryOpened ? package.SFX_SubCategoryOpen : package.SFX_ButtonCategoryPress;
  if (clip) AudioManager::Play(AudioParams::Create(clip));
}
