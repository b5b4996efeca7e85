/*
 * Dresses a creator mannequin and measures where each feature category is drawn on it. Dress
 * shapes the body for its age, draws the features and then puts on the hat and mask;
 * GetBoundsForFeatureCategory afterwards gives the area that a preview should frame. While active,
 * the mannequin is registered for managed ticks, which drive the blinking, and for late ticks,
 * which carry out a scheduled depth refresh.
 */
#include "creator/AvatarMannequin.h"

#include "characters/CharacterExpression.h"
#include "characters/CharacterFeatureSet.h"
#include "characters/CharacterPartHelper.h"
#include "characters/CharacterPool.h"
#include "characters/FaceAnimator.h"
#include "creator/CharacterItemHelper.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/CollisionArea.h"
#include "placement/DepthSort.h"

DESCRIBE(AvatarMannequin, ComponentContainer, BlinkBehaviour, FaceAnimator, PartHelper, ItemHelper, ScaleTransform,
         blushArea, eyebrowsArea, noseArea, mouthArea, wrinklesArea);

using Category = CharacterFeatureCategoryEnum;

namespace {

/// Below the root, whose place and scale the creator sets, the body takes each age's joints.
constexpr int kFirstAgedNode = 1;

// Each z is local to the part's parent. The face hangs under the head pivot, so with unscaled
// parents it ends up at -0.6 - 0.3 = -0.9 from the body's plane.
constexpr std::pair<const char*, float> kPartDepths[] = {
    {"HeadPivot", -0.6f}, {"HeadPivot/Face", -0.3f}, {"ArmRight", -0.4f}, {"ArmLeft", -0.4f},
    {"Torso", 0},         {"LegRight", 0.3f},        {"LegLeft", 0.3f},
};

Bounds AreaBounds(Ref<CollisionArea> area) { return area ? area->GetBounds() : Bounds{}; }

// A zero size means that nothing is drawn. Such bounds are left out of the union, as their centre
// at the origin would otherwise stretch the result towards it.
Bounds Grown(Bounds bounds, Bounds more) {
  if (more.Size() == Vec3(0)) return bounds;
  if (bounds.Size() == Vec3(0)) return more;
  bounds.Encapsulate(more);
  return bounds;
}

}  // namespace

Vec2 AvatarMannequin::GetMouthCenter() const { return mouthArea->GetVudizCenter(); }

void AvatarMannequin::OnCreate() {
  AddParts(BlinkBehaviour);
  ComponentContainer::OnCreate();
  if (!ScaleTransform) ScaleTransform = node();
  if (!BlinkBehaviour.Animator) BlinkBehaviour.Animator = FaceAnimator;
}

void AvatarMannequin::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  // The blinking is held by value, so the mannequin passes on its first frame here and the elapsed
  // time in ManagedTick.
  BlinkBehaviour.OnFirstFrame();
}

void AvatarMannequin::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
}

void AvatarMannequin::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
}

void AvatarMannequin::ManagedTick() {
  ComponentContainer::ManagedTick();
  BlinkBehaviour.Tick(Time::Delta());
}

void AvatarMannequin::ManagedLateTick() {
  ComponentContainer::ManagedLateTick();
  if (!shouldRefreshSorting || Time::Now() < timeToRefreshSorting) return;
  shouldRefreshSorting = false;
  DepthSorting.CalculateBaseThickness();
}

// Each call moves the time forward, so a burst of calls costs one calculation. Calls at 2.000 and
// 2.005 seconds lead to a single refresh in the first late tick from 2.015 on.
void AvatarMannequin::ScheduleRefreshDepthSorting() {
  shouldRefreshSorting = true;
  timeToRefreshSorting = Time::Now() + kSortingRefreshDelay;
}

void AvatarMannequin::SetSVGTolerance(SVGToleranceLevel level) {
  for (Ref<SvgMeshInterface> shape : node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive)) {
    shape->ToleranceLevel = level;
    shape->RefreshMesh();
  }
}

// The order matters. The old items come off first, then the age's joints and the part depths are
// set, so that UpdateOriginalPositions sees the finished layout. The items go on last, because
// only then can ItemHelper tell whether hair and ears may show.
void AvatarMannequin::Dress(const CharacterFeatureSet& features, bool showHat, bool showMask) {
  if (ItemHelper) ItemHelper->DetachFromHierarchy();
  if (CharacterPool::HasInstance())
    CharacterPool::Instance()->ApplyTransformDataForAge(node(), features.Age, kFirstAgedNode);
  LayParts();
  if (!PartHelper) return;
  PartHelper->UpdateOriginalPositions();
  PartHelper->ApplyFeatureSet(features);
  // New drawings start at their first frame: the face takes its look again.
  if (FaceAnimator) FaceAnimator->SetExpression(CharacterExpression::Neutral, false, true);
  if (!ItemHelper) return;
  ItemHelper->ApplyItemsFromFeatureSet(features, showHat, showMask);
  if (!ItemHelper->ShouldShowHairAndEars()) PartHelper->HideHairAndEars();
}

// A mannequin is no thing of a room, which the room's sorting would lay out: its parts take their depths here, the
// head and its face in front, the arms before the body and the legs behind it.
void AvatarMannequin::LayParts() {
  for (const auto& [path, z] : kPartDepths) {
    // Only z changes; x and y stay where the age's joints put them. A path that the body lacks is
    // skipped.
    if (const Ref<Node> part = node()->Find(path)) part->SetLocalPosition(WithZ(XY(part->LocalPosition()), z));
  }
}

// A part without an animation or a renderer adds nothing, so the bounds come back unchanged.
Bounds AvatarMannequin::EncapsulateAnimator(Bounds bounds, Ref<MeshAnimator> animator) {
  if (!animator || !animator->Animation() || !animator->GetMeshRenderer()) return bounds;
  return Grown(bounds, animator->GetMeshRenderer()->WorldBounds());
}

// Bounds are gathered in world space and converted at the end, which takes the current scale out
// of them: at a scale of 0.5, a part one unit wide in the world measures 2. PartHelper must be
// set.
Bounds AvatarMannequin::GetBoundsForFeatureCategory(Category category) {
  const CharacterPartHelper& parts = *PartHelper;
  Bounds bounds;
  switch (category) {
    case Category::Blush: bounds = AreaBounds(blushArea); break;
    case Category::Eyebrows: bounds = AreaBounds(eyebrowsArea); break;
    case Category::Freckles:
    case Category::Nose: bounds = AreaBounds(noseArea); break;
    case Category::Mouth: bounds = AreaBounds(mouthArea); break;
    case Category::Wrinkles: bounds = AreaBounds(wrinklesArea); break;
    case Category::Eyes: bounds = EncapsulateAnimator({}, parts.EyesAnimator); break;
    case Category::Scar: bounds = EncapsulateAnimator({}, parts.ScarAnimator); break;
    case Category::Hair:
      for (Ref<MeshAnimator> animator :
           {parts.HeadAnimator, parts.EarsAnimator, parts.HairFrontAnimator, parts.HairBackAnimator})
        bounds = EncapsulateAnimator(bounds, animator);
      break;
    case Category::Beard:
      // The mouth area is the starting point, so a face without a beard still gives something to
      // frame.
      bounds = EncapsulateAnimator(EncapsulateAnimator(AreaBounds(mouthArea), parts.FacialHairFrontAnimator),
                                   parts.FacialHairBackAnimator);
      break;
    case Category::Clothes: {
      const Bounds shirt = EncapsulateAnimator({}, parts.ShirtFrontAnimator);
      bounds = EncapsulateAnimator(shirt, parts.ShirtBackAnimator);
      for (Ref<MeshAnimator> animator :
           {parts.ArmLeftAnimator, parts.ArmRightAnimator, parts.LegLeftAnimator, parts.LegRightAnimator})
        bounds = EncapsulateAnimator(bounds, animator);
      // The size spans shirt, arms and legs, but the centre in x is the shirt front's. If the
      // limbs reach from -1 to 1.2 around a shirt at 0, the width stays 2.2 and the centre moves
      // from 0.1 back to 0.
      Vec3 center = bounds.center;
      center.x = shirt.center.x;
      bounds = Bounds::FromSize(center, bounds.Size());
      break;
    }
    case Category::Hat: bounds = ItemHelper ? ItemHelper->GetHatBounds() : Bounds{}; break;
    case Category::Mask: bounds = ItemHelper ? ItemHelper->GetMaskBounds() : Bounds{}; break;
    default: Log::Warning("Unsupported category: {}", EnumName(category)); return {};
  }
  const Vec3 center = ScaleTransform->InverseTransformPoint(bounds.center);
  // A mirrored or turned node can make components of the converted size negative, hence the
  // absolute value.
  const Vec3 size = glm::abs(ScaleTransform->InverseTransformVector(bounds.Size()));
  return Bounds::FromSize(center, size);
}
