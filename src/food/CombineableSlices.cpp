// How food is cut into slices, and how a stack of slices is built, measured and taken apart again.

#include "characters/Hand.h"
#include "engine/render/MeshRenderer.h"
#include "food/Combineable.h"
#include "frame/CSTransform.h"
#include "frame/CountedBehaviour.h"
#include "frame/Extensions.h"
#include "frame/SharedTemplateReferences.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "objects/VimoExtensions.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

namespace {

// A stack that finds its slices by itself waits this long before it looks for them.
constexpr float kCombineDelay = 0.1f;       ///< Seconds from a stack's first frame to its measuring.
constexpr float kTouchExtraHeight = 0.25f;  ///< Above the slices, so that the top one is easy to take.
// How far the touch area is shifted down after a slice was added or taken off.
constexpr float kTouchDrop = 0.5f;
// The same shift for a stack that CalculateAreasAndDepthSort measures.
constexpr float kLoadedTouchDrop = 0.1f;
constexpr float kGroundLift = 0.06f;

// For a stack this is also the node that its bottom slice hangs under, so the searches for slices
// start from here. Without a scale node the item's own node takes that role.
Ref<Node> ScaleOf(Ref<Item> item) {
  return item->ScaleComponent.ScaleTransform ? item->ScaleComponent.ScaleTransform : item->transform();
}

// Passes a null item on as a null mesh, so callers need to test only the result.
Ref<MeshRenderer> FirstMeshOf(Ref<Item> item) { return item ? item->GetComponentInChildren<MeshRenderer>() : nullptr; }

/// Every active node below `root`, itself included, gets an even scale: passing between parents leaves them scaled.
void EvenScales(Ref<Node> root) {
  // Only active nodes are visited, so the whole foods hidden under their slices keep the scale
  // they have.
  for (Ref<Node> node : root->Subtree(Search::ActiveOnly)) node->SetLocalScale(Vec3(1));
}

/// Takes an item out of whatever holds it. Slices hang in their stack by plain parenthood, not by the depth sorter.
void Unhook(Ref<Item> item) {
  item->DepthSorting.DetachFromParentDepthSorter();
  if (item->transform()->Parent()) item->transform()->SetParent(nullptr);
}

// Hooks a new stack to the parent that its first food had, one frame later. Either of the two may
// be gone by then, hence the test after the wait.
Routine YieldAndAttach(Ref<Item> sliceCombo, Ref<Node> parent) {
  co_await NextFrame();
  if (sliceCombo && parent) sliceCombo->DepthSorting.AttachToParentDepthSorter(parent);
}

// Callers take the first entry as the bottom slice and the last as the top one, so the order must
// follow the chain from parent to child. If the item has no scale node, the search starts at the
// stack itself, which is then removed from the result.
List<Ref<Item>> SlicesBelow(Ref<Node> scale) {
  List<Ref<Item>> slices = scale->GetComponentsInChildren<Item>();
  slices.RemoveIf([&](Ref<Item> item) { return item->node() == scale; });
  return slices;
}

}  // namespace

// Cutting.

Ref<Item> Combineable::Slice(SlicePart part) const {
  // The bottom template is the default, so a food without a top template silently gives a bottom
  // slice for a top one.
  const KeloTemplateReference* reference = &BottomSliceTemplateReference;
  if (part == SlicePart::Top && TopSliceTemplateReference.GetTemplate()) reference = &TopSliceTemplateReference;
  const Ref<Node> original = reference->GetTemplate();
  if (!original) {
    if (part == SlicePart::Top) {
      Log::Error("Could not find either top och bottom slice prefab");
    } else {
      Log::Error("Trying to slice (bottom) item that doesnt have a BOTTOM sliced version prefab assigned");
    }
    return {};
  }
  // The slice appears at the template's own position; the caller has to move it and give it a
  // parent.
  const Ref<Node> node =
      VimoExtensions::SpawnUniqueAt(original, original->Position(), {1, 0, 0, 0}, reference->KeloTemplateGUID);
  const Ref<Item> slice = node->GetComponent<Item>();
  slice->OriginalScale = Vec3(1);
  // Marks the piece as cut, so that StackOn and StartStack use it as it is instead of cutting it
  // again.
  slice->Combine.IsSliced = true;
  return slice;
}

// Refuses a stack, and food that holds something. The template is checked before anything is
// spawned or moved, so a refusal leaves the food untouched.
bool Combineable::JustSliceIt() {
  if (!Enabled || IsSliceCombo || !owner_ || owner_->HasContent()) return false;
  if (!BottomSliceTemplateReference.GetTemplate()) {
    Log::Error("Tried to slice a single food item without a bottom slice prefab! D:");
    return false;
  }
  const Ref<Item> slice = Slice(SlicePart::Bottom);
  if (!slice) return false;
  // The slice is set down where the food touches the ground, not at its middle; without a ground
  // box the food's own position has to do.
  const Vec2 foot =
      owner_->GroundBox() ? owner_->GroundBox()->GetBottomCenterVudizPoint() : XY(owner_->transform()->Position());
  CSTransform::SetXAndY(slice->transform(), foot.x, foot.y);
  // This must come before the food is hung under the slice, because the food's parent is then the
  // slice itself.
  slice->transform()->SetParent(owner_->transform()->Parent());
  if (!IsSliced) {
    // The whole food is kept, hidden, as a child of its slice, and so moves along with it.
    owner_->transform()->SetParent(slice->transform());
    owner_->node()->SetActive(false);
  }
  Poof(slice, slice->transform());
  slice->CookableComponent.ApplyColor();
  return true;
}

// Stacking.

Ref<Item> Combineable::StackOn(Ref<Item> partner) {
  // On a stack the food lands on the top slice; on anything else a new stack is started first,
  // with the partner as its lowest layer. For example, whole A dropped on whole B gives a stack
  // that holds a slice of B, which holds a slice of A, with each whole hidden under its own slice.
  const StackBase base =
      partner->Combine.IsSliceCombo ? StackBase{partner, partner->Combine.TopSlice} : StartStack(partner);
  if (!base.stack || !base.lower) return {};
  const Ref<Item> stack = base.stack;
  Combineable& combo = stack->Combine;

  Ref<Item> upper;
  // Three things can be dropped: a stack hands over its chain, a slice joins as it is, and a whole
  // food is cut while the whole goes under the new slice. In each case upper is the piece that
  // will touch base.lower, which for a dropped stack is its bottom slice and not the new top.
  if (IsSliceCombo) {
    upper = MoveSlicesTo(stack, base.lower, partner->Combine);
  } else if (IsSliced) {
    upper = owner_;
    sliceCombo = stack;  // A slice that joins a stack must know it, to be taken off again.
    combo.TopSlice = upper;
    upper->transform()->SetRotation({1, 0, 0, 0});
  } else {
    upper = Slice(SlicePart::Top);
    if (!upper) return {};
    upper->Combine.sliceCombo = stack;
    combo.TopSlice = upper;
    upper->Combine.originalObject = owner_;
    owner_->transform()->SetParent(upper->transform());
    owner_->node()->SetActive(false);
    CSTransform::SetLocalXAndY(owner_->transform(), 0, 0);
  }
  // The slice has to be in place before the areas are fitted, since they are measured from where
  // the slices lie.
  RestOn(upper, base.lower);

  // Scales go back to one before measuring, because the fitted sizes are taken in world units.
  if (const auto mesh = FirstMeshOf(upper)) mesh->transform()->SetLocalScale(Vec3(1));
  ScaleOf(stack)->SetLocalScale(Vec3(1));
  combo.FitGroundBox(0);
  combo.FitTouchArea(kTouchDrop, kTouchExtraHeight);
  if (const auto ground = stack->GroundBox()) ground->BoxTestRect.BlPos.y += kGroundLift;
  // Uses combo.TopSlice rather than upper: after a whole stack was dropped, the two can differ.
  combo.FitAreaToSlice(combo.AlternativeCombineArea, combo.TopSlice);
  upper->DepthSorting.CalculateBaseThickness();
  // The owner is tested because MoveSlicesTo has destroyed it if it was a stack. One cashable
  // layer is enough to make the stack cashable; a layer that is not leaves the flags alone.
  if (owner_ && owner_->Trashable.Enabled && owner_->Trashable.Cashable) {
    stack->Trashable.Enabled = stack->Trashable.Cashable = true;
  }
  Poof(stack, upper->transform());
  stack->CookableComponent.ApplyColor();
  // Needs the ground box fitted above, whose height decides how high the stack stands.
  if (base.placeOnPartner) PlaceOn(stack, partner);
  EvenScales(stack->transform());
  return upper;
}

// Spawns an empty stack at the partner and makes the partner, or a slice cut from it, the bottom
// layer. The result lacks a stack if there is no template, and lacks a lower slice if the cut
// failed, so the caller must test both.
Combineable::StackBase Combineable::StartStack(Ref<Item> partner) {
  const auto shared = SharedTemplateReferences::GetSharedInstance();
  const KeloTemplateReference* reference = shared ? &shared->StaticSliceComboTemplateReference : nullptr;
  const Ref<Node> original = reference ? reference->GetTemplate() : nullptr;
  if (!original) return {};
  const Ref<Node> node = VimoExtensions::SpawnUniqueAt(original, partner->transform()->Position(), {1, 0, 0, 0},
                                                       reference->KeloTemplateGUID);
  StackBase base{node->GetComponent<Item>()};
  const Ref<Item> stack = base.stack;
  Combineable& combo = stack->Combine;
  sliceCombo = stack;
  stack->DepthSorting.OverrideAddToBaseDepthHandlers();
  stack->PublicStart();
  combo.IsSliceCombo = true;

  bool heldInHand = false, inContainer = false;
  // The parent is read before the partner is detached from it, and the stack takes over that place
  // a frame later. In a hand or a container the holder decides the position, so only a stack that
  // is in neither is moved by PlaceOn.
  if (const Ref<Node> parent = partner->transform()->Parent()) {
    partner->DepthSorting.DetachFromParentDepthSorter();
    stack->StartCountedRoutine(YieldAndAttach(stack, parent));
    if (parent->GetComponent<Hand>()) {
      stack->IsInHand = heldInHand = true;
    } else {
      inContainer = static_cast<bool>(parent->GetComponent<Container>());
    }
  }
  base.placeOnPartner = !heldInHand && !inContainer;

  // A slice becomes the bottom layer itself; a whole food is cut, and then hides below the slice
  // as its originalObject.
  const bool cut = !partner->Combine.IsSliced;
  base.lower = cut ? partner->Combine.Slice(SlicePart::Bottom) : partner;
  if (!base.lower) return base;
  const Ref<Item> lower = base.lower;
  lower->Combine.sliceCombo = stack;
  lower->DepthSorting.AttachToParentDepthSorter(node);
  // Moves the slice from the stack's node to its scale node, where SlicesBelow looks for it.
  lower->transform()->SetParent(ScaleOf(stack));
  lower->transform()->SetLocalPosition(Vec3(0));
  lower->transform()->SetLocalRotation({1, 0, 0, 0});
  combo.BottomSlice = lower;
  // Of the slices in a stack only the top one stays enabled. This switches off the item and not
  // its node, unlike the SetActive call that hides the whole food.
  lower->SetEnabled(false);
  if (cut) {
    lower->Combine.originalObject = partner;
    partner->transform()->SetParent(lower->transform());
    partner->node()->SetActive(false);
  }
  // FitGroundBox takes its height from this area, so it has to be fitted before StackOn goes on.
  combo.FitAreaToSlice(combo.CombineArea, lower);
  stack->Trashable.FoodPrimary = partner->Trashable.FoodPrimary;
  stack->Trashable.FoodSecondary = partner->Trashable.FoodSecondary;
  if (partner->Trashable.Enabled && partner->Trashable.Cashable) {
    stack->Trashable.Enabled = stack->Trashable.Cashable = true;
  }
  return base;
}

// Lengthens the other chain by this one. If slices A and B are dropped on top slice T, A goes
// under T and B under A; B becomes the top, and A is returned for RestOn to put in its place.
Ref<Item> Combineable::MoveSlicesTo(Ref<Item> stack, Ref<Item> lower, Combineable& partnerPart) {
  if (!BottomSlice) BottomSlice = TopSlice;
  const Ref<Item> upper = BottomSlice;
  // The partner's part and the stack's part are different ones when the stack was only just
  // started, so both learn the new top.
  partnerPart.TopSlice = TopSlice;
  stack->Combine.TopSlice = TopSlice;
  Ref<Item> previous = lower;
  // The list is complete before the first slice changes its parent, so moving them does not
  // disturb the loop.
  for (Ref<Item> slice : SlicesBelow(ScaleOf(owner_))) {
    slice->transform()->SetParent(previous->transform());
    ScaleOf(slice)->SetLocalScale(Vec3(1));
    slice->Combine.sliceCombo = stack;
    previous = slice;
  }
  // What still hangs below this stack is handed over before the stack is destroyed. The list
  // contains the owner too, which must not go along.
  for (Ref<Item> hidden : GetAllDeactivatedChildItems()) {
    if (hidden != owner_) hidden->transform()->SetParent(stack->transform());
  }
  owner_->DepthSorting.DetachFromParentDepthSorter();
  VimoDestroyer::Destroy(owner_->node());
  return upper;
}

// Puts the foot of upper on the top edge of lower and disables lower. If either has no collision
// area, upper is attached but keeps its position.
void Combineable::RestOn(Ref<Item> upper, Ref<Item> lower) {
  // Through the depth sorter, so that the slice is no longer a free object that the scene gives a depth of its own.
  upper->DepthSorting.AttachToParentDepthSorter(lower->transform());
  upper->Combine.IsInSliceCombo = true;
  lower->SetEnabled(false);
  const auto lowerArea = lower->GetComponentInChildren<CollisionArea>();
  const auto upperArea = upper->GetComponentInChildren<CollisionArea>();
  if (!lowerArea || !upperArea) return;
  const float top = lowerArea->GetTopVudizPoint().y;
  const float footDepth = std::abs(upperArea->GetBottomVudizPoint().y - upperArea->transform()->Position().y);
  // With lower at height 1, its top edge at 1.4 and a foot depth of 0.2, the local height is 1.4 +
  // 0.2 - 1 = 0.6. The upper slice then stands at 1.6 and its foot at 1.4. This holds while lower
  // has a scale of one and no rotation.
  upper->transform()->SetLocalPosition({0, top + footDepth - lower->transform()->Position().y, 0});
}

void Combineable::PlaceOn(Ref<Item> stack, Ref<Item> partner) {
  const auto ground = stack->GroundBox();
  const auto partnerGround = partner->GroundBox();
  if (!ground || !partnerGround) return;
  const Ref<Node> node = stack->transform();
  // Half the stack's ground height is added to the partner's lower edge: an edge at 2 and a height
  // of 0.5 give 2.25. The depth stays as it was.
  node->SetPosition({partner->transform()->Position().x,
                     partnerGround->GetBottomLeftVudizPoint().y + ground->GetVudizHeight() / 2, node->Position().z});
}

// Taking the top slice off.

void Combineable::DetachSlice() {
  // All that could be missing from the chain is checked before the first change, so these early
  // returns leave the stack whole.
  if (!owner_) return Log::Error("Missing owner on combineable when attempting to detach slice");
  if (!sliceCombo) return Log::Error("Attempting to detach slice but there is no slicecombo");
  // Taken now, while the slice still hangs in the stack, so that messages after the detaching can
  // tell where it was.
  const std::string name = Extensions::HierarchyName(owner_->transform());
  const Ref<Item> stack = sliceCombo;
  Combineable& combo = stack->Combine;
  if (!combo.TopSlice) return Log::Error("Top Slice of combo is null when attempting to detach {}", name);
  // Each slice is the child of the one below it, so the parent of the top slice is the new top. It
  // is looked up from combo.TopSlice while the owner is what gets unhooked, so this must only be
  // called on the top slice.
  const Ref<Node> below = combo.TopSlice->transform()->Parent();
  if (!below) return Log::Error("Top slice of combo has no parent transform when attempting to detach {}", name);
  const Ref<Item> newTop = below->GetComponent<Item>();
  if (!newTop) return Log::Error("New top slice of combo has no item component when attempting to detahc {}", name);

  combo.TopSlice = newTop;
  newTop->SetEnabled(true);
  Unhook(owner_);
  IsInSliceCombo = false;
  if (const auto mesh = FirstMeshOf(owner_)) mesh->transform()->SetLocalScale(Vec3(1));
  if (stack->ScaleComponent.ScaleTransform) {
    stack->ScaleComponent.ScaleTransform->SetLocalScale(Vec3(1));
  } else {
    Log::Error("Missing scaletransform on combineable on detach {}", name);
  }
  if (stack->TouchParser) {
    combo.FitTouchArea(kTouchDrop, kTouchExtraHeight);
  } else {
    Log::Error("The touch input parser is null when detaching slice {}", name);
  }
  if (FirstMeshOf(newTop)) {
    combo.FitAreaToSlice(combo.AlternativeCombineArea, newTop);
  } else {
    Log::Error("Missing top slice mesh renderer");
  }
  EvenScales(stack->transform());
  // Comes last because it destroys the stack. Of slices A, B and C, taking C leaves B as the top;
  // taking B then makes A both top and bottom, and the stack dissolves.
  if (combo.TopSlice == combo.BottomSlice) combo.Dissolve();
}

// The last slice takes the stack's place, in its parent or in the water. It is unhooked first, so
// that it no longer hangs below the node that is destroyed at the end.
void Combineable::Dissolve() {
  const Ref<Item> last = BottomSlice;
  const Ref<Node> parent = owner_->transform()->Parent();
  Unhook(last);
  if (parent) last->DepthSorting.AttachToParentDepthSorter(parent);
  if (owner_->IsInWater()) last->AttachToWater(owner_->AttachedToWaterSurface, /*immediate=*/true);
  ScaleOf(last)->SetLocalScale(Vec3(1));
  VimoDestroyer::Destroy(owner_->node());
}

// Measuring a stack.

Routine Combineable::CalculateAreasAndDepthSortDelayed() {
  // Set before the wait, so it already reads true while the routine sleeps.
  hasTriedCalculatingAreasAndDepthSortDelayed_ = true;
  co_await Seconds{kCombineDelay};
  CalculateAreasAndDepthSort();
}

void Combineable::CalculateAreasAndDepthSort() {
  // Without an owner the flag is not touched, so a later call can still do the work.
  if (!owner_ || std::exchange(hasCalculatedAreasAndDepthSort_, true)) return;
  const List<Ref<Item>> slices = SlicesBelow(ScaleOf(owner_));
  // A stack without slices has nothing to show and removes itself.
  if (slices.Empty()) {
    owner_->DepthSorting.DetachFromParentDepthSorter();
    VimoDestroyer::Destroy(owner_->node());
    return;
  }
  List<Ref<Item>> wholes;
  // Only direct children count as wholes. The search may return an item from deeper down, which
  // the comparison with child rejects.
  for (Ref<Node> child : MyTransform->Children()) {
    const auto item = child->GetComponentInChildren<Item>(Search::IncludeInactive);
    if (item && item->node() == child && !item->Combine.IsSliceCombo) wholes.Add(item);
  }
  BottomSlice = slices.First();
  for (int i = 0; i < slices.Count(); ++i) {
    Combineable& slice = slices[i]->Combine;
    // Every slice is marked as resting on another here; the bottom one is corrected after the
    // loop.
    slice.IsSliced = slice.IsInSliceCombo = true;
    slice.sliceCombo = owner_;
    if (i < slices.Count() - 1) slices[i]->SetEnabled(false);
    // Wholes are matched to slices by position, from the bottom up. With three slices and two
    // wholes, the third slice keeps the originalObject that it had.
    if (i < wholes.Count()) slice.originalObject = wholes[i];
  }
  TopSlice = slices.Last();
  TopSlice->SetEnabled(true);
  BottomSlice->Combine.IsInSliceCombo = false;

  // Fitted ahead of the ground box, which reads its height.
  FitAreaToSlice(CombineArea, BottomSlice);
  FitGroundBox(0);
  FitTouchArea(kLoadedTouchDrop, 0);
  FitAreaToSlice(AlternativeCombineArea, TopSlice);
  owner_->Trashable.FoodPrimary = BottomSlice->Trashable.FoodPrimary;
  owner_->Trashable.FoodSecondary = BottomSlice->Trashable.FoodSecondary;
  owner_->DepthSorting.CalculateBaseThickness();
}

// Lays the area over the slice's mesh. The corner is converted to the area's own space but the
// size stays in world units, so both agree only at a scale of one. Without an area or a mesh the
// old rectangle stays.
void Combineable::FitAreaToSlice(Ref<CollisionArea> area, Ref<Item> slice) const {
  const auto mesh = FirstMeshOf(slice);
  if (!area || !mesh) return;
  const Bounds bounds = mesh->WorldBounds();
  area->BoxTestRect = {XY(area->transform()->InverseTransformPoint(bounds.Min())), XY(bounds.Size())};
}

void Combineable::FitGroundBox(float lift) const {
  const auto ground = owner_->GroundBox();
  if (!ground) return;
  const Rectangle around =
      CreateRectangleEncapsulatingAllMeshesInHierachy(ScaleOf(owner_), CollisionAreaTypeEnum::VudizCollision);
  // The ground box is as wide as the measured slices but only as high as the bottom slice, so the
  // stack's footprint does not grow with each layer.
  const float height = CombineArea ? CombineArea->BoxTestRect.Size.y : around.Size.y;
  ground->BoxTestRect = {{around.BlPos.x, around.BlPos.y + lift}, {around.Size.x, height}};
}

void Combineable::FitTouchArea(float drop, float extraHeight) const {
  if (!owner_->TouchParser || !owner_->TouchParser->CBArea) return;
  Rectangle around = CreateRectangleEncapsulatingAllMeshesInHierachy(ScaleOf(owner_), CollisionAreaTypeEnum::Touch);
  around.Size.y += extraHeight;
  // The size is left alone, so the drop shifts the whole box: one from 0 to 1 with a drop of 0.1
  // and no extra height ends up from -0.1 to 0.9.
  around.BlPos.y -= drop;
  owner_->TouchParser->CBArea->BoxTestRect = around;
}

Rectangle Combineable::CreateRectangleEncapsulatingAllMeshesInHierachy(Ref<Node> transform,
                                                                       CollisionAreaTypeEnum collisionAreaType) {
  // Starts as a point at the node, so the result always includes the node's position. With fewer
  // than two objects below, it stays a rectangle of size zero.
  Bounds box = Bounds::FromSize(transform->Position(), Vec3(0));
  const List<Ref<PlaysetObject>> objects = transform->GetComponentsInChildren<PlaysetObject>();
  // The top of the chain is left out.
  for (int i = 0; i + 1 < objects.Count(); ++i) {
    const Ref<PlaysetObject> object = objects[i];
    Ref<CollisionArea> area;
    if (collisionAreaType == CollisionAreaTypeEnum::Touch) {
      if (object->TouchParser) area = object->TouchParser->CBArea;
    } else {
      area = object->GroundBox();
    }
    if (area) box.Encapsulate(area->GetBounds());
  }
  // For a node at (5, 2) and an area from (4, 2) to (6, 3), the centre (5, 2.5) becomes (0, 0.5)
  // locally. The corner is then (-1, 0) and the size (2, 1), given a scale of one.
  const Vec3 center = transform->InverseTransformPoint(box.center);
  const Vec3 size = box.Size();
  return {{center.x - size.x / 2, center.y - size.y / 2}, {size.x, size.y}};
}
