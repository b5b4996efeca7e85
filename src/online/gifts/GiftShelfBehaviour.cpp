/*
 * Fills a shelf from its record, empties it again, and moves it along the wall. Open takes the
 * record's things out of the manager's pool, then spawns the month's gifts that are marked as
 * reset; Close writes down where things stand and hands them back to the pool. Close has to run
 * before Open is given another record, since Open replaces the record that Close writes to. MoveTo
 * only sets up a movement, which ManagedTick then carries out frame by frame.
 */
#include "online/gifts/GiftShelfBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "online/gifts/Gift.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/GiftShelfManager.h"
#include "online/gifts/RootGiftBehaviour.h"
#include "placement/CollisionArea.h"

DESCRIBE(GiftShelfBehaviour, VudizSurface, svgComponent, objectParent, moveUpCurve, rotationUpCurve, moveDownCurve,
         rotationDownCurve);

void GiftShelfBehaviour::OnCreate() {
  manager = GetComponentInParent<GiftShelfManager>(Search::IncludeInactive);
  VudizSurface::OnCreate();
}

void GiftShelfBehaviour::OnActivate() {
  VudizSurface::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
}

void GiftShelfBehaviour::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  VudizSurface::OnDeactivate();
}

// A null record is kept as the current one and nothing is set out. Close then returns at once as
// well, so such a shelf stays as it is until a real record comes.
void GiftShelfBehaviour::Open(Shared<GiftShelfSaveData> record, const SVGMeshResource::Reference& graphics) {
  currentSaveData = std::move(record);
  currentGraphics = graphics;
  if (!currentSaveData) return;
  isOpen = true;
  for (const GiftShelfSaveData::ShelfItemInfo& info : currentSaveData->Items) LoadCC(info);

  List<Shared<GiftSaveState>> gifts;
  if (!currentSaveData->IsNeutral && GiftSerializationManager::TryGetShelfGifts(currentSaveData->Date, gifts)) {
    // ShelfPlaceOf in the manager sorts the month the same way. The two orders must agree, or the
    // shelf that a gift was reserved on would not be the one that shows it.
    std::ranges::stable_sort(gifts, &GiftShelfBehaviour::GiftSaveStateSorter);
    // The second shelf of a month, with ShelfMonthIndex 1, starts at gift 8 and shows gifts 8 to
    // 15 at most.
    const int first = currentSaveData->ShelfMonthIndex * RESET_GIFTS_PER_SHELF;
    shelfGifts = {};
    for (int i = first; i < gifts.Count() && i < first + RESET_GIFTS_PER_SHELF; ++i) shelfGifts.Add(gifts[i]);
    for (int p = 0; p < shelfGifts.Count(); ++p) {
      // Gifts that are not reset get a place too, so a gift set out anew leaves room for those of
      // its shelf that are already in the world.
      shelfGifts[p]->ResetPositionIndex = p;
      if (shelfGifts[p]->IsReset) AddGiftFirstTime(shelfGifts[p]);
    }
    // The gifts set out anew take the slots of their places, centred on the shelf.
    const Ref<Collider> collider = SurfaceCollider.GetCollider2D();
    // Without a collider the width is 0, and the new gifts stay at the middle, where
    // AddGiftFirstTime put them.
    const float width = collider ? collider->WorldBounds().Size().x : 0;
    const int n = shelfGifts.Count();
    if (n > 0 && width > 0) {
      const float slot = width / n;
      for (const Ref<Item>& item : giftsAddedByReset) {
        const Ref<RootGiftBehaviour> gift = item->GetComponent<RootGiftBehaviour>();
        const auto record = gift ? GiftSerializationManager::SaveData().Gifts.GetOr(gift->GiftID) : nullptr;
        if (!record) continue;
        // This is the middle of the gift's slot, measured from the shelf's centre. With a width of
        // 8 and 4 gifts a slot is 2 wide, and places 0 to 3 land at -3, -1, 1 and 3.
        CSTransform::SetLocalX(item->transform(), slot * 0.5f - slot * n * 0.5f + slot * record->ResetPositionIndex);
      }
    }
  }
  // Emptied so that the next Open spreads out only the gifts it adds itself, and leaves these
  // where the child has moved them.
  giftsAddedByReset = {};
  if (svgComponent) svgComponent->SetMesh(currentGraphics);
}

// Puts one noted thing back in its place. An entry without an id, or whose thing is not in the
// pool, is skipped. The record holds no depth, so the thing keeps its own z.
void GiftShelfBehaviour::LoadCC(const GiftShelfSaveData::ShelfItemInfo& info) {
  const Ref<ComponentContainer> object =
      manager && info.UniqueID ? manager->TryLoadPooledShelfObject(*info.UniqueID) : nullptr;
  if (!object || !objectParent) return;
  const Ref<Node> node = object->transform();
  node->SetParent(objectParent);
  node->SetLocalPosition({info.LocalPosition.x, info.LocalPosition.y, node->LocalPosition().z});
  CSTransform::SetLocalEulerAngleZ(node, info.localEulerAngleZ);
  node->SetActive(true);
  object->DepthSorting.AttachToParentDepthSorter(objectParent);
}

void GiftShelfBehaviour::AddGiftFirstTime(const Shared<GiftSaveState>& record) {
  const Ref<Gift> gift = GiftSerializationManager::GetGiftFromID(record->GiftID);
  const Ref<Node> original = gift ? gift->Template.GetTemplate() : nullptr;
  if (!original) {
    return Log::Warning("Trying to add a gift to shelves with id {} that doesn't exist", record->GiftID);
  }
  const Ref<Node> made = VimoExtensions::SpawnUnique(original, gift->Template.KeloTemplateGUID);
  const Ref<Item> item = made ? made->GetComponent<Item>() : nullptr;
  if (!item) return;
  made->SetParent(objectParent);
  // Marked only once the item exists: a gift that could not be made keeps its reset mark, and is
  // tried again when the shelf next opens.
  GiftSerializationManager::MarkGiftAsActive(record->GiftID);
  item->SyncLoadStateWhenInstantiated();
  const Ref<CollisionArea> foot = item->GroundBox();
  // The height of the thing's origin above its foot, so that the foot rests at the shelf's own
  // height. An origin at 5 with the foot's lowest point at 4.2 gives a lift of 0.8.
  const float lift = foot ? made->Position().y - foot->GetBottomVudizPoint().y : 0;
  made->SetLocalPosition({0, lift, made->LocalPosition().z});
  CSTransform::SetLocalEulerAngleZ(made, 0);
  item->DepthSorting.AttachToParentDepthSorter(objectParent);
  ++currentSaveData->CurrentGiftSlot;
  giftsAddedByReset.Add(item);
}

void GiftShelfBehaviour::Close(bool pauseSaving) {
  if (!currentSaveData || !objectParent) return;
  // A shelf closed twice (a save, then leaving) keeps the places it noted the first time: its things are in the
  // pool by then, and only what was put on it since is added.
  const bool wasOpen = std::exchange(isOpen, false);
  if (wasOpen) {
    currentSaveData->Items = {};
  } else if (manager) {
    // The record already holds these places, so it is not rebuilt. The things are handed over
    // again because a close with pauseSaving leaves them active in the pool, and a later one
    // without it must still hide them.
    for (const GiftShelfSaveData::ShelfItemInfo& info : currentSaveData->Items) {
      if (info.UniqueID) manager->ReturnToPool(manager->TryLoadPooledShelfObject(*info.UniqueID), pauseSaving);
    }
  }
  // Gathered first, because ReturnToPool gives each thing another parent and would change the list
  // of children during the walk.
  List<Ref<ComponentContainer>> standing;
  for (int i = 0; i < objectParent->ChildCount(); ++i) {
    const Ref<Node> child = objectParent->Child(i);
    const Ref<ComponentContainer> container = child->GetComponent<ComponentContainer>();
    if (child->IsActiveSelf() && container && container->IsSaved()) standing.Add(container);
  }
  for (const Ref<ComponentContainer>& container : standing) {
    const Ref<Node> node = container->transform();
    const IDcomponent& id = container->MySaveState.MyID;
    currentSaveData->Items.Add({.UniqueID = id,
                                .LocalPosition = {node->LocalPosition().x, node->LocalPosition().y},
                                .localEulerAngleZ = node->LocalEulerAngles().z});
    if (manager) {
      // A thing newly put on the shelf is not yet known to the pool, and LoadCC could not find it
      // by its id later. One that is known keeps its entry.
      manager->TryAddPooledShelfObject(id, container);
      manager->ReturnToPool(container, pauseSaving);
    }
  }
}

bool GiftShelfBehaviour::GiftSaveStateSorter(const Shared<GiftSaveState>& a, const Shared<GiftSaveState>& b) {
  return std::tie(a->Date.Year, a->Date.Month, a->Date.Day) < std::tie(b->Date.Year, b->Date.Month, b->Date.Day);
}

void GiftShelfBehaviour::MoveTo(float height, float speed) {
  movingUp = transform()->LocalPosition().y < height;
  fromHeight = transform()->LocalPosition().y;
  targetHeight = height;
  moveEval = 0;
  speedModifier = speed;
  rotationRandomizer = Random::Float(0.8f, 1.2f);
}

void GiftShelfBehaviour::TeleportTo(float localHeight) {
  CSTransform::SetLocalY(transform(), localHeight);
  // Ends a movement that is still running; otherwise the next tick would pull the shelf back onto
  // its old path.
  moveEval = std::numeric_limits<float>::max();
}

void GiftShelfBehaviour::ManagedTick() {
  const AnimationCurve& move = movingUp ? moveUpCurve : moveDownCurve;
  const AnimationCurve& turn = movingUp ? rotationUpCurve : rotationDownCurve;
  // The movement lasts until the longer of the two curves has ended, so a tilt may still settle
  // after the shelf has reached its height.
  if (moveEval >= std::max(move.EndTime(), turn.EndTime())) return;
  moveEval += Time::Delta() * speedModifier;
  // The curve gives the share of the way covered: from 3 to 6, a value of 0.5 puts the shelf at
  // 4.5, and a value above 1 carries it past the target.
  CSTransform::SetLocalY(transform(), fromHeight + (targetHeight - fromHeight) * move.Evaluate(moveEval));
  CSTransform::SetLocalEulerAngleZ(transform(), turn.Evaluate(moveEval) * rotationRandomizer);
}
