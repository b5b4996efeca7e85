/*
 * Measures how thick objects are, stacks attached ones on their parents and gives each free object
 * its own stretch of z. GrowHierarchy works from the leaves upward: every child is placed once its
 * own children have been added to its size, and then enlarges its parent. AssignSlabs relies on
 * those accumulated sizes when it walks the ordered tree of free objects, from the camera outward.
 * The last part uses the resulting z values to find which wider objects cover another one's foot.
 */
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SVGRuntime.h"
#include "objects/PlaysetObject.h"
#include "placement/DepthSort.h"
#include "placement/VudizSurface.h"

struct DepthSort::Drawing {
  Ref<SvgMeshInterface> svg;
  Ref<SVGMeshComponent> mesh;
  Ref<SpriteRenderer> sprite;
  Ref<MeshAnimator> animator;
  std::optional<SVGMeshResource::ResourceID> measuredMesh;
  Ref<MeshAnimationAsset> measuredAnimation;
};

/// The bottom of an area that something may hide.
struct DepthSort::Foot {
  Ref<CollisionArea> area;
  Vec2 left, right, middle;
};

namespace {

constexpr float kSpriteDepth = 0.1f;
constexpr float kFirstSlabDistance = 10;  ///< From the near plane.
constexpr float kGapBehindHeldObject = 1;

// Holds the shared mesh just long enough to copy its bounds, and pairs the acquire with a release.
// A mesh that can't be had counts as empty bounds.
Bounds BoundsOfCachedMesh(const SVGMeshResource::ResourceID& id) {
  const Shared<SVGMesh> mesh = SVGMeshResource::Instance().AcquireResource(id);
  const Bounds bounds = mesh && mesh->Mesh() ? mesh->Mesh()->LocalBounds() : Bounds{};
  SVGMeshResource::Instance().ReleaseResource(id);
  return bounds;
}

/// Takes a local z of `source` to the space of `target`, or of the world.
float ConvertZ(float z, Ref<Node> source, Ref<Node> target) {
  // Skipping the round trip through world space also avoids rounding when both spaces are the
  // same.
  if (source == target) return z;
  const Vec3 point = source->TransformPoint({0, 0, z});
  return target ? target->InverseTransformPoint(point).z : point.z;
}

template <class TreeNode>
TreeNode* LeftmostBelow(TreeNode* node) {
  while (node->LeftNode) node = node->LeftNode;
  return node;
}

/// Without recursion, as a row of objects at one height makes the tree a chain.
template <class TreeNode>
TreeNode* NextInOrder(TreeNode* node) {
  // The successor is the leftmost node of the right subtree. Without one, climb until arriving
  // from a left child; climbing past the root gives null and ends the walk.
  if (node->RightNode) return LeftmostBelow(node->RightNode);
  while (node->ParentNode && node->ParentNode->RightNode == node) node = node->ParentNode;
  return node->ParentNode;
}

}  // namespace

// The first call looks up the drawing components and keeps them. Later calls measure again only
// for a `Base` sorter or when the drawing has changed.
void DepthSort::CalculateInstanceThickness() {
  if (!drawing_) {
    drawing_ = MakeShared<Drawing>();
    drawing_->svg = MyTransform->GetComponent<SvgMeshInterface>();
    if (drawing_->svg && !drawing_->svg->HasInit()) drawing_->svg->RefreshMesh();
    drawing_->mesh = MyTransform->GetComponent<SVGMeshComponent>();
    drawing_->sprite = MyTransform->GetComponent<SpriteRenderer>();
    drawing_->animator = MyTransform->GetComponent<MeshAnimator>();
  } else if (SortingType != SortType::Base && !DrawingChanged()) {
    // Growing adds the children to the accumulated size, so it must start from the object's own
    // size each time, or the object would get thicker with every pass.
    accumulatedSize_ = selfThickness_;
    return;
  }

  Bounds bounds = MeasureDrawing();
  if (OverrideThicknessWithPathCount != -1) {
    // Extents are half a size, hence the division: with a count of 4, the extent is 2 offsets and
    // the whole thickness 4.
    bounds.extents.z = Kelo::SVGRuntime::ZOffset() * static_cast<float>(OverrideThicknessWithPathCount) / 2;
  }
  bounds.Expand(Padding);
  if (SortArea) {
    // The sort area replaces the width and height of the drawing, and only the measured z range
    // survives.
    bounds = Bounds::FromMinMax(WithZ(SortArea->GetLocalBottomLeft(), bounds.Min().z),
                                WithZ(SortArea->GetLocalTopRight(), bounds.Max().z));
  }
  accumulatedSize_ = selfThickness_ = bounds;
}

// Compares with what the last measurement recorded, so both the animation and the mesh id have to
// be noted there.
bool DepthSort::DrawingChanged() const {
  const Drawing& drawing = *drawing_;
  if (drawing.animator && drawing.animator->Animation() != drawing.measuredAnimation) return true;
  return drawing.mesh && drawing.measuredMesh != drawing.mesh->SVGResourceID();
}

Bounds DepthSort::MeasureDrawing() {
  Drawing& drawing = *drawing_;
  if (drawing.mesh) {
    // An animator takes precedence over the mesh now shown. When it has no current animation, its
    // assigned asset is measured.
    if (const MeshAnimator* animator = drawing.animator.Get()) {
      const Ref<MeshAnimationAsset> animation =
          animator->Animation() ? animator->Animation() : animator->AnimationAsset;
      if (animation) return MeasureAnimation(animation);
    }
    if (drawing.svg) drawing.svg->RefreshMesh();
    drawing.measuredMesh = drawing.mesh->SVGResourceID();
    if (drawing.measuredMesh && drawing.measuredMesh->IsValid()) return BoundsOfCachedMesh(*drawing.measuredMesh);
  } else if (drawing.sprite) {
    Bounds bounds = drawing.sprite->Sprite ? drawing.sprite->Sprite->LocalBounds() : Bounds{};
    // A sprite is flat, so it is given some depth of its own.
    bounds.extents.z += kSpriteDepth / 2;
    return bounds;
  }
  return {};
}

/// The deepest frame counts; of equals, the last.
Bounds DepthSort::MeasureAnimation(Ref<MeshAnimationAsset> animation) {
  if (animation->frameReferences.Empty()) {
    Log::Error("{} has zero frames! This will break depthsorting (should fix that...) and other things!",
               animation->Name);
  }
  // Taking one size for the whole animation keeps the thickness from depending on the frame that
  // happens to be showing.
  Bounds deepest{};
  for (const SVGMeshResource::Reference& frame : animation->frameReferences) {
    if (!frame.IsValid()) continue;
    const Bounds bounds = BoundsOfCachedMesh(frame.ToResourceID());
    if (bounds.extents.z >= deepest.extents.z) deepest = bounds;
  }
  drawing_->measuredMesh = drawing_->mesh->SVGResourceID();
  drawing_->measuredAnimation = animation;
  return deepest;
}

// Lower values sort nearer. A pending future height shifts the result by the distance still to go:
// at y 4 with a future y of 1 the shift is -3, so a foot at 3.5 gives 0.5.
float DepthSort::GetTheY() const {
  // Comes before every finite height, so the object gets the nearest slab.
  if (ForceToFront) return -kInfinity;
  const float y = MyTransform->Position().y;
  const float shift = futureY_ == kInfinity ? 0 : futureY_ - y;
  const PlaysetObject* object = owner.As<PlaysetObject>().Get();
  // In water the water line stands in for the foot, however deep the object hangs.
  if (object && object->IsInWater()) return shift + object->waterLineHeight;
  if (!SortArea) return shift + y;

  // An object that is still turning is measured as it will lie.
  const Vec3 angles = MyTransform->LocalEulerAngles();
  if (object && App::IsPlaying()) CSTransform::SetLocalEulerAngleZ(MyTransform, object->SurfaceRotation);
  const float foot = SortArea->GetBottomVudizPoint().y;
  // The rotation was changed only for measuring and must be put back before returning.
  MyTransform->SetLocalEulerAngles(angles);
  return shift + foot;
}

// Every active member is marked and measured before any is stacked, since stacking reads the sizes
// of both child and parent. The mark means "not placed yet".
void DepthSort::GrowHierarchy() {
  const List<Ref<ComponentContainer>> members = GetComponentContainersInChildren();
  for (Ref<ComponentContainer> member : members) {
    member->DepthSorting.needsGrowSetup_ = true;
    member->DepthSorting.CalculateInstanceThickness();
  }
  GrowDescendants();
  // Adopters have moved since their adopted children were placed, and did not take them along.
  for (Ref<ComponentContainer> member : members) {
    const DepthSort& sorter = member->DepthSorting;
    if (!sorter.overrideSortParent) continue;
    const Ref<Node> adopted = member->transform();
    CSTransform::SetLocalZ(adopted, ConvertZ(sorter.sortParentLocalZ_, sorter.overrideSortParent, adopted->Parent()));
  }
  // `GrowInto` clears the mark of each member it places, but this sorter is the root and isn't
  // placed by that walk.
  needsGrowSetup_ = false;
}

void DepthSort::GrowDescendants() {
  // Fronts and backs wait for a second pass, because they must lie beyond everything the first
  // pass has stacked.
  const bool hasFrontsOrBacks = GrowChildren(*this, false);
  if (hasFrontsOrBacks) GrowChildren(*this, true);
}

/// Places each child after its own children. Tells whether any is left for the pass of fronts and backs, which stacks
/// them on `base`.
bool DepthSort::GrowChildren(DepthSort& base, bool frontsAndBacks) {
  bool anyLeft = false;
  for (int i = 0; i < GetChildCount(); ++i) {
    const Ref<ComponentContainer> container = GetComponentContainerInChild(i);
    if (!container || !container->node()->IsActiveInHierarchy()) continue;
    DepthSort& child = container->DepthSorting;
    // A plain child passes the same `base` down, so fronts and backs below it end up outside the
    // whole base object. A `Base` child or an adopter runs both passes for itself, which keeps its
    // fronts and backs within its own size.
    if (child.SortingType != SortType::Base && !child.HasAdoptedChildren()) {
      anyLeft |= child.GrowChildren(base, frontsAndBacks);
    } else if (child.needsGrowSetup_ && !frontsAndBacks) {
      child.GrowDescendants();
    }
    // The second pass meets children that the first has placed; stacking them again would count
    // their depth twice.
    if (!child.needsGrowSetup_) continue;
    const bool goesOutside = child.SortInHierarchy == SortOrder::Front || child.SortInHierarchy == SortOrder::Back;
    if (goesOutside == frontsAndBacks) {
      child.GrowInto(frontsAndBacks ? base : *this);
    } else {
      anyLeft = true;
    }
  }
  return anyLeft;
}

// Puts this object against the near or far side of the parent's accumulated size and widens that
// size. With a parent from -0.1 to 0.1 and an unscaled child from -0.05 to 0.05, going behind
// gives z 0.15 and a new far side of 0.2; going ahead gives -0.15 and a near side of -0.2.
void DepthSort::GrowInto(DepthSort& parent) {
  needsGrowSetup_ = false;
  Vec3 min = parent.accumulatedSize_.Min(), max = parent.accumulatedSize_.Max();
  const float depth = accumulatedSize_.Size().z * MyTransform->LocalScale().z;
  if (GrowsAhead()) {
    // Kept in the sort parent's space, so that `GrowHierarchy` can place an adopted child again
    // after its adopter has moved.
    sortParentLocalZ_ = min.z - std::abs(accumulatedSize_.Max().z);
    min.z -= depth;
  } else {
    sortParentLocalZ_ = max.z + std::abs(accumulatedSize_.Min().z);
    max.z += depth;
  }
  CSTransform::SetLocalZ(MyTransform, ConvertZ(sortParentLocalZ_, parent.MyTransform, MyTransform->Parent()));
  parent.accumulatedSize_ = Bounds::FromMinMax(min, max);
}

// Lays the slabs end to end. If the first starts at -89 and its object reaches from -0.5 to 1.5 in
// local z, the object is put at -88.5 and the next slab starts at -87.
void DepthSort::AssignSlabs(bool adjustFarPlane) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const float cameraZ = camera->transform()->Position().z;
  float depth = minDepth = cameraZ + camera->Near + kFirstSlabDistance;
  for (auto* node = LeftmostBelow(BaseDepthHandlers.Root()); node; node = NextInOrder(node)) {
    const DepthSort* sorter = node->value.Get();
    // The tree can hold references to objects that are gone; they take up no depth.
    if (!sorter) continue;
    const Bounds& size = sorter->accumulatedSize_;
    depth += std::abs(size.center.z - size.extents.z);
    CSTransform::SetZ(sorter->MyTransform, depth);
    depth += std::abs(size.center.z + size.extents.z);
    if (sorter->ForceToFront) depth += kGapBehindHeldObject;
  }
  // `Far` is a distance from the camera, while `depth` is a world z.
  if (adjustFarPlane) camera->Far = depth - cameraZ + FarPlaneMargin;
}

bool DepthSort::SmallerThanOtherObject(Ref<ComponentContainer> object, Ref<CollisionArea> testArea, float depth,
                                       List<Ref<CollisionArea>>& found) {
  Foot foot{testArea, testArea->GetLeftmostVudizPoint(), testArea->GetRightmostVudizPoint(), {}};
  // The middle takes its height from the area's bottom, which can differ from the heights of the
  // two ends.
  foot.middle = {(foot.left.x + foot.right.x) / 2, testArea->GetBottomVudizPoint().y};
  if (Ref<PlaysetObject> swimmer = object.As<PlaysetObject>(); swimmer && swimmer->IsInWater()) {
    foot.left.y = foot.right.y = foot.middle.y = swimmer->waterLineHeight;
  }
  bool hidden = false;
  // Doesn't stop at the first hit, because the caller gets every hiding area. Entries already in
  // `found` stay.
  for (Ref<DepthSort> sorter : AllBaseDepthHandlers) {
    const Ref<CollisionArea> area = sorter ? sorter->AreaHiding(foot, depth) : nullptr;
    if (!area) continue;
    hidden = true;
    ListExtensions::AddDistinct(found, area);
  }
  return hidden;
}

Ref<CollisionArea> DepthSort::AreaHiding(const Foot& foot, float depth) const {
  // Smaller z is nearer, so only a sorter nearer than `depth` can hide the foot.
  if (!SortArea || SortArea == foot.area || depth <= MyTransform->Position().z) return {};
  // Of the attached objects, only those whose parent is a surface of the normal type can hide
  // something.
  if (parentCc) {
    const Ref<VudizSurface> surface = parentCc.As<VudizSurface>();
    if (!surface || !surface->Is(SurfaceCollider::SurfaceType::Normal)) return {};
  }
  const PlaysetObject* object = owner.As<PlaysetObject>().Get();
  const Ref<CollisionArea> area = object && object->GroundBox() ? object->GroundBox() : SortArea;
  const bool covers =
      NeverPartlyInFront ? area->Contains(foot.left) || area->Contains(foot.right) : area->Contains(foot.middle);
  // Only a strictly wider area hides; one of equal width doesn't.
  if (!covers || area->GetVudizWidth() <= foot.area->GetVudizWidth()) return {};
  const float lowest = std::min({foot.left.y, foot.right.y, foot.middle.y});
  // A foot that reaches below the water line of a swimming object doesn't count as hidden by it.
  return object && object->IsInWater() && lowest < object->waterLineHeight ? nullptr : area;
}
