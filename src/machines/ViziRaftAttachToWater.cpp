/*
 * Switches an item between two sets of looks, touch areas, ground boxes and attachment rules. The
 * item's water events call AttachedToWater and DetachedFromWater, and the events of its child
 * surfaces and container call DetachedThing. HasContent links them: while something is aboard,
 * DetachedFromWater does nothing, and DetachedThing makes the change later.
 */
#include "machines/ViziRaftAttachToWater.h"

#include "objects/Container.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(ViziRaftAttachToWater, Behaviour, inWaterObject, onLandObject, defaultVudizCollisionArea,
         alternateVudizCollisionArea);

namespace {

/// Afloat, the raft is no shelf to land on.
constexpr LayerMask kShelfLayer = SurfaceCollider::LayerFlags::Shelf;

}  // namespace

void ViziRaftAttachToWater::OnActivate() {
  item = GetComponent<Item>();
  touchParser = GetComponent<TouchInputParser>();
  if (!item) return;
  item->OnAttachedToWater.Add(this, &ViziRaftAttachToWater::AttachedToWater);
  item->OnDetachedFromWater.Add(this, &ViziRaftAttachToWater::DetachedFromWater);
  // Inactive children are searched too, since a surface or container may sit under the look that
  // is hidden.
  childContainer = GetComponentInChildren<Container>(Search::IncludeInactive);
  childSurfaces = GetComponentsInChildren<VudizSurface>(Search::IncludeInactive);
  for (Ref<VudizSurface> surface : childSurfaces)
    surface->OnDetachPost.Add(this, &ViziRaftAttachToWater::DetachedThing);
  if (childContainer) childContainer->OnRemoveContent.Add(this, &ViziRaftAttachToWater::DetachedThing);
}

void ViziRaftAttachToWater::OnDeactivate() {
  if (item) {
    item->OnAttachedToWater.Remove(this, &ViziRaftAttachToWater::AttachedToWater);
    item->OnDetachedFromWater.Remove(this, &ViziRaftAttachToWater::DetachedFromWater);
  }
  for (Ref<VudizSurface> surface : childSurfaces) {
    if (surface) surface->OnDetachPost.Remove(this, &ViziRaftAttachToWater::DetachedThing);
  }
  if (childContainer) childContainer->OnRemoveContent.Remove(this, &ViziRaftAttachToWater::DetachedThing);
  // Both looks are left active here; the next Show hides one of them again.
  for (Ref<Node> look : {inWaterObject, onLandObject}) {
    if (look) look->SetActive(true);
  }
}

void ViziRaftAttachToWater::OnFirstFrame() { StartRoutine(SettleAfterAFrame()); }

Routine ViziRaftAttachToWater::SettleAfterAFrame() {
  // Water and content are read a frame later, so what is attached during the first frame counts as
  // well.
  co_await NextFrame();
  if (!item) co_return;
  // A raft that starts on land with something aboard takes the floating setup too, and leaves it
  // through DetachedThing.
  if (item->IsInWater() || HasContent()) {
    AttachedToWater();
  } else {
    DetachedFromWater();
  }
}

bool ViziRaftAttachToWater::HasContent() const {
  if (childContainer && childContainer->HasContent) return true;
  return std::ranges::any_of(childSurfaces, [](Ref<VudizSurface> s) { return s && s->AttachedThingsCount() > 0; });
}

void ViziRaftAttachToWater::Show(bool inWater) const {
  if (inWaterObject) inWaterObject->SetActive(inWater);
  if (onLandObject) onLandObject->SetActive(!inWater);
}

void ViziRaftAttachToWater::AttachedToWater() {
  if (!item) return;
  Show(true);
  if (touchParser) touchParser->ActivateAlternativeArea();
  // Without an alternate area the ground box stays as it is; the other changes still apply.
  if (alternateVudizCollisionArea) item->VudizCollisionDetector.GroundCollisionBox = alternateVudizCollisionArea;
  item->Attachable.AttachToHand = false;
  item->Attachable.AttachToContainer = false;
  item->VudizCollisionDetector.ModifyLayermask(kShelfLayer, false, false);
}

void ViziRaftAttachToWater::DetachedFromWater() {
  // Leaving the water while loaded ends here, before any setting is touched, so look, touch area
  // and ground box stay in step.
  if (!item || HasContent()) return;
  Show(false);
  if (touchParser) touchParser->ActivateDefaultTouchArea();
  if (defaultVudizCollisionArea) item->VudizCollisionDetector.GroundCollisionBox = defaultVudizCollisionArea;
  item->Attachable.AttachToContainer = true;
  item->VudizCollisionDetector.ModifyLayermask(kShelfLayer, true, false);
}

/// The last passenger of a raft pulled ashore has got off.
void ViziRaftAttachToWater::DetachedThing(Ref<ComponentContainer> /*thing*/) {
  // With two aboard a beached raft, HasContent still holds when one is left, so nothing changes
  // until both are gone. Afloat, getting off changes nothing.
  if (item && !item->IsInWater() && !HasContent()) DetachedFromWater();
}
