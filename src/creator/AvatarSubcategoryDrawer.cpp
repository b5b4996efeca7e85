/*
 * Stretches a category menu's drawer between the width of its first button and that of all its
 * buttons, with rings that thicken as it opens. Selecting a category starts a tween on
 * SetOpenAmount, which turns one number from 0 to 1 into ring thicknesses, paddings, background
 * size, collision area and list width. The layout group places the buttons from those paddings and
 * that width. Each step also makes the parent drawer measure itself again, so nested drawers
 * stretch together. The open and closed widths hold only placeholders of 1 until CalculateWidths
 * has found some buttons.
 */
#include "creator/AvatarSubcategoryDrawer.h"

#include "creator/AvatarCategoryListController.h"
#include "creator/AvatarFeatureCategory.h"
#include "engine/animation/Tweens.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/CollisionArea.h"

DESCRIBE(AvatarSubcategoryDrawerBG::Outline, void, LeftCircle, RightCircle, MidSection, Thickness);
DESCRIBE(AvatarSubcategoryDrawerBG, Behaviour, leftCircle, rightCircle, midSection, keloView, leftCircleSvgInterface,
         rightCircleSvgInterface, midSectionSvgInterface, Outlines);
DESCRIBE(AvatarSubcategoryDrawerLayoutGroup, KeloLayoutGroup);
DESCRIBE(AvatarSubcategoryDrawerController, Behaviour, collisionArea, background, itemsLayoutGroup,
         ShouldAddOutlinePaddingLeft, ShouldAddOutlinePaddingRight);

// Fills in only the references that are still empty, so those set by hand are kept. OnCreate runs
// it too, which covers a background that was never validated in the editor.
void AvatarSubcategoryDrawerBG::OnEditorValidate() {
  if (!keloView) keloView = GetComponent<KeloView>();
  if (leftCircle && !leftCircleSvgInterface) leftCircleSvgInterface = leftCircle->GetComponent<SvgMeshInterface>();
  if (rightCircle && !rightCircleSvgInterface) rightCircleSvgInterface = rightCircle->GetComponent<SvgMeshInterface>();
  if (midSection && !midSectionSvgInterface) midSectionSvgInterface = midSection->GetComponent<SvgMeshInterface>();
}

void AvatarSubcategoryDrawerBG::OnCreate() {
  OnEditorValidate();
  // Read once, so the round ends keep the diameter that the area has at creation; without an area
  // it stays 1.
  if (const Ref<CollisionArea> area = GetComponent<CollisionArea>()) elementWidth = area->GetWidth();
}

// The width runs from the outer edge of one end to that of the other. With ends 1 across and a
// width of 3, their centres lie at 0.5 and 2.5, and the middle piece sits at 1.5, scaled to 2 so
// that it joins the two centres.
void AvatarSubcategoryDrawerBG::SetSize(float width) {
  const float radius = elementWidth / 2;
  auto lay = [&](Ref<Node> left, Ref<Node> right, Ref<Node> middle, float diameter) {
    if (left) left->SetLocalPosition({radius, 0, left->LocalPosition().z});
    if (right) right->SetLocalPosition({width - radius, 0, right->LocalPosition().z});
    if (middle) {
      middle->SetLocalPosition({width / 2, 0, middle->LocalPosition().z});
      middle->SetLocalScale({width - elementWidth, diameter, 1});
    }
  };
  lay(leftCircle, rightCircle, midSection, 1);
  float sum = 0;
  // Thicknesses add up from the inside out, so the order of the list matters. With ends 1 across
  // and rings of 0.16 and 0.08, the first ring is scaled to 1.32 and the second, which has to show
  // beyond it, to 1.48.
  for (const Outline& ring : Outlines) {
    sum += ring.Thickness;
    const float diameter = (2 * sum + elementWidth) / elementWidth;
    lay(ring.LeftCircle, ring.RightCircle, ring.MidSection, diameter);
    for (Ref<Node> cap : {ring.LeftCircle, ring.RightCircle}) {
      if (cap) cap->SetLocalScale({diameter, diameter, 1});
    }
  }
}

void AvatarSubcategoryDrawerBG::SetColor(Color color) {
  for (Ref<SvgMeshInterface> shape : {leftCircleSvgInterface, rightCircleSvgInterface, midSectionSvgInterface}) {
    if (shape) shape->SetAlternateColor(color, SvgMeshInterface::UserType::Background, true);
  }
}

void AvatarSubcategoryDrawerBG::SetUIPositionX(float x) {
  if (keloView) keloView->SetUIPositionX(x);
}

void AvatarSubcategoryDrawerBG::SetOutlineThickness(int outlineIndex, float thickness) {
  // An index without a ring is ignored, so a background may have fewer rings than the controller
  // has widths. The new thickness shows at the next SetSize.
  if (Outlines.HasIndex(outlineIndex)) Outlines[outlineIndex].Thickness = thickness;
}

constexpr float kTuckDepth = 0.05f;

namespace {

/// A child's width in its drawer's own units, which are those of the drawer's widths.
float LocalWidth(Ref<KeloView> child) { return child->rect->GetWidth() * std::abs(child->node()->LocalScale().x); }

}  // namespace

// The menu is scaled to fit the screen, so the buttons are laid out in the drawer's own units: its paddings, its
// spacing and the widths that it opens to are all reckoned in them.
void AvatarSubcategoryDrawerLayoutGroup::AlignFromAnchor(Anchor anchor) {
  const Ref<KeloView> view = GetKeloView();
  const Ref<Node> self = view->node();
  const List<Ref<KeloView>>& children = view->GetChildViews();
  // The anchor point is given the view's own depth before the conversion, so the buttons start
  // from the view's plane.
  const Vec3 origin = self->InverseTransformPoint(WithZ(GetAnchorValues(anchor).point, self->Position().z));
  float total = spacing * std::max(children.Count() - 1, 0);
  for (Ref<KeloView> child : children) total += LocalWidth(child);
  // The row is set against the right edge and clamped at the left padding. Three buttons of width
  // 1 with spacing 0.2 and no padding total 3.4: at width 3.4 they stand at 0, 1.2 and 2.4, at
  // width 2.2 at 0, 0 and 1.2, and at width 1 all three are at 0.
  float x = view->rect->GetWidth() - paddingRight - total;
  // Closed, the later buttons tuck in behind the first.
  float depth = 0;
  for (Ref<KeloView> child : children) {
    child->node()->SetLocalPosition(
        {origin.x + std::max(x, paddingLeft), origin.y + paddingBottom + child->GetUIPositionY(), depth});
    depth += kTuckDepth;
    x += LocalWidth(child) + spacing;
  }
}

void AvatarSubcategoryDrawerController::OnEditorValidate() {
  if (!collisionArea) collisionArea = GetComponent<CollisionArea>();
  if (!background) background = node()->GetComponentInChildren<AvatarSubcategoryDrawerBG>(Search::IncludeInactive);
  if (!itemsLayoutGroup)
    itemsLayoutGroup = node()->GetComponentInChildren<AvatarSubcategoryDrawerLayoutGroup>(Search::IncludeInactive);
}

Ref<KeloView> AvatarSubcategoryDrawerController::GetListView() const {
  return itemsLayoutGroup ? itemsLayoutGroup->GetKeloView() : nullptr;
}

float AvatarSubcategoryDrawerController::GetSpacing() const { return itemsLayoutGroup ? itemsLayoutGroup->spacing : 0; }

void AvatarSubcategoryDrawerController::CalculateWidths() {
  const Ref<KeloView> list = GetListView();
  if (!list) return;
  const List<Ref<KeloView>>& children = list->GetChildViews();
  // Without buttons the previous widths stay, and children[0] below is never read from an empty
  // list.
  if (children.Empty()) return;
  float sum = 0;
  for (Ref<KeloView> child : children) sum += LocalWidth(child);
  openWidth = sum + GetSpacing() * (children.Count() - 1);
  closedWidth = LocalWidth(children[0]);
  // Applies the new widths at the current amount, so a drawer that is partly open keeps its
  // progress while it is measured.
  SetOpenAmount(openAmount);
}

void AvatarSubcategoryDrawerController::SetOpenAmount(float amount) {
  openAmount = amount;
  const float width = closedWidth + (openWidth - closedWidth) * amount;
  float left = 0, right = 0;
  for (int i = 0; i < static_cast<int>(std::size(OUTLINE_WIDTHS)); ++i) {
    const float thickness = OUTLINE_WIDTHS[i] * amount;
    if (background) background->SetOutlineThickness(i, thickness);
    if (ShouldAddOutlinePaddingLeft) left += thickness;
    if (ShouldAddOutlinePaddingRight) right += thickness;
  }
  // A side without its flag keeps the padding it already had, since the layout group may carry one
  // of its own.
  if (itemsLayoutGroup) {
    if (ShouldAddOutlinePaddingLeft) itemsLayoutGroup->paddingLeft = left;
    if (ShouldAddOutlinePaddingRight) itemsLayoutGroup->paddingRight = right;
  }
  if (background) {
    // The ring thicknesses were stored in the loop above because SetSize reads them to scale the
    // rings.
    background->SetUIPositionX(left);
    background->SetSize(width);
  }
  if (collisionArea) collisionArea->SetWidth(left + width + right);
  if (const Ref<KeloView> list = GetListView()) {
    if (list->rect) list->rect->SetWidth(left + width + right);
  }
  // The parent adds up its children's widths afresh and in turn calls its own parent, so the chain
  // of ParentDrawer links must end and never loop.
  if (ParentDrawer) ParentDrawer->CalculateWidths();
}

void AvatarSubcategoryDrawerController::SetMenuNode(const AvatarMenuNode& node) {
  // Stored before registering, so that a mannequin change finds the flag already set.
  availableForBabies = node.AvailableForBabies;
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->AddMannequinListener(this);
}

void AvatarSubcategoryDrawerController::SetBackgroundColor(Color color) {
  if (background) background->SetColor(color);
}

void AvatarSubcategoryDrawerController::OnFeatureCategorySelected(Ref<AvatarFeatureCategory> selectedCategory,
                                                                  bool /*colorPicker*/) {
  // A selection outside this drawer closes it, and one inside opens it.
  float target = 0;
  if (containedCategories.Contains(selectedCategory)) {
    // The sound is requested only from the closed state, so moving between categories of an open
    // drawer stays silent.
    if (openAmount < kClosed && AvatarInterfaceManager::Instance) {
      if (const Ref<AvatarCategoryListController> list = AvatarInterfaceManager::Instance->CategoryListController)
        list->RequestSoundEffect(AvatarCategoryListController::CategorySoundEffect::SubcategoryOpened);
    }
    CalculateWidths();
    target = 1;
  }
  Tweens::To(
      this, [drawer = Ref<AvatarSubcategoryDrawerController>(this)] { return drawer->GetOpenAmount(); },
      [drawer = Ref<AvatarSubcategoryDrawerController>(this)](float value) { drawer->SetOpenAmount(value); }, target,
      TWEEN_TIME);
}

void AvatarSubcategoryDrawerController::OnMannequinChanged(AvatarFeatureSet featureSet) {
  // Drawers that are available for babies are never switched on or off here.
  if (!availableForBabies) node()->SetActive(featureSet.CharacterFeatureSet.Age != AgeSetting::Baby);
}
