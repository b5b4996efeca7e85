/*
 * Keeps the list of shelf records in step with the player's gifts and shows five of them on a loop
 * of reused shelves. StartWall builds it all in a fixed order: gift records, pool, shelf records,
 * shelf copies, and only then their contents. Scrolling moves the shelf at one end to the other
 * and gives it the next record, while shelfIndex says which part of the list is in view. The
 * things themselves are found by id in a pool shared by the shelves, which are emptied into it
 * before a save and filled again after it.
 */
#include "online/gifts/GiftShelfManager.h"

#include <algorithm>
#include <utility>

#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "online/gifts/Gift.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/gifts/GiftShelfBehaviour.h"
#include "online/gifts/ShelfLibrary.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "tappables/EffectObject.h"

using ShelfRecord = GiftShelfManager::SerializableGiftShelfManager;

DESCRIBE(GiftShelfManager, ComponentContainer, upButton, downButton, shelfTemplate, poolParent,
         trashedShelfObjectParent, shelfSpacing, buttonToggle, shelfLibrary);
PERSIST(ShelfRecord, ComponentContainer::SerializableBaseCC, SerializableGiftShelfManager, saveDatas, shelfIndex);

namespace {

constexpr int kFewestMonthShelves = 3;  ///< Below it the buttons' sign shows.

// Negative when `a` is the later date. For 5 March against 20 January of one year it gives -200 +
// 15 = -185, so March comes first. The weights let a month outweigh the days and a year outweigh
// both, as long as months and days stay within the calendar's ranges.
int DateOrder(const GiftDate& a, const GiftDate& b) {
  return (b.Year - a.Year) * 10000 + (b.Month - a.Month) * 100 + (b.Day - a.Day);
}

Shared<GiftShelfSaveData> NeutralShelf(int year) {
  auto shelf = MakeShared<GiftShelfSaveData>();
  shelf->IsNeutral = true;
  shelf->Date = {year, 0, 0};
  return shelf;
}

}  // namespace

void GiftShelfManager::OnActivate() {
  ComponentContainer::OnActivate();
  BehaviourUpdater::TickBehaviours.Add(this);
  VimoSerialization::GoingToSaveVudiz.Add(this, &GiftShelfManager::OnPreSave);
  VimoSerialization::SavedVudizRecords.Add(this, &GiftShelfManager::OnSaved);
  if (upButton) upButton->StatelessTappable.OnTapped.Add(this, &GiftShelfManager::ScrollShelvesUp);
  if (downButton) downButton->StatelessTappable.OnTapped.Add(this, &GiftShelfManager::ScrollShelvesDown);
}

// Undoes OnActivate entry by entry. A handler added there needs its removal here, or it would go
// on being called for a wall that is out of play.
void GiftShelfManager::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  VimoSerialization::GoingToSaveVudiz.Remove(this, &GiftShelfManager::OnPreSave);
  VimoSerialization::SavedVudizRecords.Remove(this, &GiftShelfManager::OnSaved);
  if (upButton) upButton->StatelessTappable.OnTapped.Remove(this, &GiftShelfManager::ScrollShelvesUp);
  if (downButton) downButton->StatelessTappable.OnTapped.Remove(this, &GiftShelfManager::ScrollShelvesDown);
  ComponentContainer::OnDeactivate();
}

void GiftShelfManager::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StartCountedRoutine(StartWall());
}

Routine GiftShelfManager::StartWall() {
  co_await NextFrame();
  // The gifts for everyone stand on their shelves without waiting for a server.
  if (const Ref<::GiftLibrary> library = GiftSerializationManager::GiftLibrary()) {
    for (const Ref<Gift>& gift : library->GetAllGifts()) {
      // A gift that already has a record is passed over, since saving it again would mark it as
      // reset and set out a second one.
      if (!gift || !gift->UnlockedForAll || GiftSerializationManager::SaveData().Gifts.Contains(gift->Name)) continue;
      GiftSerializationManager::SaveGift(gift->Name, GiftSaveState::GiftState::Opened, gift->ParseDateTimeFromName(),
                                         true);
    }
  }
  // The pool comes before the records, because dropping a plain shelf looks things up in it, and
  // so does filling the shelves below.
  RefreshObjectPool();
  RefreshShelfOrderByGiftSaveData();
  monthToShelfCount = {};
  if (buttonToggle) buttonToggle->SetActive(numNonNeutralShelves < kFewestMonthShelves);

  if (!shelfTemplate) co_return;
  const Ref<Node> original = shelfTemplate->transform();
  for (int i = 0; i < kShownShelves; ++i) {
    const Ref<Node> copy = Instantiate(original, original->Parent());
    copy->Name = fmt::format("Shelf{}", i + 1);
    copy->SetActive(true);
    const Ref<GiftShelfBehaviour> shelf = copy->GetComponent<GiftShelfBehaviour>();
    shelves.Add(shelf);
    // Heights run from two spacings above the middle to two below: with a spacing of 3 they are 6,
    // 3, 0, -3 and -6.
    shelf->TeleportTo((2 - i) * shelfSpacing);
  }
  original->SetActive(false);
  FillShelves();
}

void GiftShelfManager::ManagedTick() {
  // Counts down to just below zero and rests there; the scroll methods refuse only while it is
  // above zero.
  if (scrollCooldown >= 0) scrollCooldown -= Time::Delta();
}

void GiftShelfManager::RefreshShelfOrderByGiftSaveData() {
  for (const auto& [id, gift] : GiftSerializationManager::SaveData().Gifts) {
    List<Shared<GiftShelfSaveData>> monthShelves;
    for (const Shared<GiftShelfSaveData>& shelf : shelfSaveDatas) {
      if (!shelf->IsNeutral && GiftDate::IsSameMonth(shelf->Date, gift->Date)) monthShelves.Add(shelf);
    }
    // A gift that is not reset needs no slot, only a shelf for its month. A reset one goes on,
    // even when the month has shelves, to have its slot reserved.
    if (!gift->IsReset && !monthShelves.Empty()) continue;
    // A gift still to be set out belongs to the shelf that shows its place among the month's opened gifts. Each
    // visit counts it again while it waits unseen, so its place, not a count of visits, says how many slots are
    // taken; a gift that is not yet opened takes the next free slot.
    const int place = ShelfPlaceOf(*gift);
    const int index = place >= 0 ? place / GiftShelfBehaviour::RESET_GIFTS_PER_SHELF : -1;
    bool placed = false;
    for (const Shared<GiftShelfSaveData>& shelf : monthShelves) {
      if (index >= 0 ? shelf->ShelfMonthIndex != index
                     : shelf->ReservedGiftSlots >= GiftShelfBehaviour::RESET_GIFTS_PER_SHELF)
        continue;
      // Place 10 belongs to the shelf with index 1 and is the third there, so that shelf needs 3
      // slots. Taking the larger value below gives the same result when the gift is counted again.
      const int slots =
          index >= 0 ? place % GiftShelfBehaviour::RESET_GIFTS_PER_SHELF + 1 : shelf->ReservedGiftSlots + 1;
      shelf->ReservedGiftSlots = std::max(shelf->ReservedGiftSlots, slots);
      placed = true;
      break;
    }
    if (placed) continue;
    // A further shelf of a month comes after those that the month already has, from whichever visit they are, so
    // that it shows the gifts beyond theirs.
    const std::string key = gift->Date.GetMonthHash();
    // Runs at least once, which is what a gift without a place needs, its index being -1. For
    // place 17 the index is 2, so a month with one shelf gets two more, with ShelfMonthIndex 1 and
    // 2.
    do {
      monthToShelfCount.Set(key, monthShelves.Count());
      auto shelf = MakeShared<GiftShelfSaveData>();
      shelf->Date = gift->Date;
      shelf->ReservedGiftSlots = 1;
      shelf->ShelfMonthIndex = monthToShelfCount[key];
      shelfSaveDatas.Add(shelf);
      monthShelves.Add(shelf);
      // A new shelf brings the wall back to its start, where the latest month stands on the second
      // shelf from the top.
      shelfIndex = 0;
    } while (index >= monthShelves.Count());
  }

  numNonNeutralShelves = 0;
  for (const Shared<GiftShelfSaveData>& shelf : shelfSaveDatas) numNonNeutralShelves += shelf->IsNeutral ? 0 : 1;
  const int count = shelfSaveDatas.Count();
  if (count < kShownShelves) {
    for (int n = count; n < kShownShelves; ++n) shelfSaveDatas.Add(NeutralShelf(-(n + 1)));
  } else {
    // Only plain shelves give way, and only down to five records. Four month shelves and three
    // plain ones lose two plain ones; six month shelves all stay.
    int excess = count - kShownShelves;
    for (int i = 0; i < shelfSaveDatas.Count() && excess > 0;) {
      if (shelfSaveDatas[i]->IsNeutral) {
        TrashNeutralShelf(shelfSaveDatas[i]);
        --excess;
      } else {
        // The index moves on only when nothing was removed, since a removal brings the next record
        // to the same index.
        ++i;
      }
    }
  }
  // FillShelves and the scrolling rely on this order. Being stable, the sort leaves records with
  // the same date in the order they had.
  std::ranges::stable_sort(shelfSaveDatas, &GiftShelfManager::GiftShelfSaveDataSorter);
}

void GiftShelfManager::TrashNeutralShelf(const Shared<GiftShelfSaveData>& shelf) {
  shelfSaveDatas.Remove(shelf);
  if (!trashedShelfObjectParent) return;
  const Ref<Node> parent = trashedShelfObjectParent->transform();
  for (const GiftShelfSaveData::ShelfItemInfo& info : shelf->Items) {
    const Ref<ComponentContainer> object = info.UniqueID ? TryLoadPooledShelfObject(*info.UniqueID) : nullptr;
    if (!object) continue;
    const Ref<Node> node = object->transform();
    node->SetParent(parent);
    node->SetLocalPosition({info.LocalPosition.x, info.LocalPosition.y, 0});
    CSTransform::SetLocalEulerAngleZ(node, info.localEulerAngleZ);
    object->DepthSorting.AttachToParentDepthSorter(parent);
    node->SetActive(true);
  }
}

// Sorts the month as GiftShelfBehaviour::Open does, so that dividing the place by the slots of a
// shelf names the shelf that will show the gift. An opened gift that is not in its month's list
// also gives -1.
int GiftShelfManager::ShelfPlaceOf(const GiftSaveState& gift) {
  List<Shared<GiftSaveState>> month;
  if (gift.State != GiftSaveState::GiftState::Opened || !GiftSerializationManager::TryGetShelfGifts(gift.Date, month))
    return -1;
  std::ranges::stable_sort(month, &GiftShelfBehaviour::GiftSaveStateSorter);
  for (int i = 0; i < month.Count(); ++i)
    if (month[i]->GiftID == gift.GiftID) return i;
  return -1;
}

bool GiftShelfManager::GiftShelfSaveDataSorter(const Shared<GiftShelfSaveData>& a, const Shared<GiftShelfSaveData>& b) {
  return DateOrder(a->Date, b->Date) < 0;
}

void GiftShelfManager::AddPoolChildren(Ref<Node> parent, Search search) {
  for (const Ref<ComponentContainer>& container : parent->GetComponentsInChildren<ComponentContainer>(search)) {
    // The pool's own container is not one of the shelves' things, and what is not saved has no
    // lasting id to be found by.
    if (container == poolParent || !container->IsSaved()) continue;
    TryAddPooledShelfObject(container->MySaveState.MyID, container);
  }
}

void GiftShelfManager::RefreshObjectPool() {
  // Emptied first, because TryAddPooledShelfObject keeps an entry that exists, and an outdated one
  // would survive. Inactive things are included here, since that is how ReturnToPool leaves them
  // unless pauseSaving is set.
  shelfItemPool = {};
  if (poolParent) AddPoolChildren(poolParent->transform(), Search::IncludeInactive);
}

void GiftShelfManager::FillShelves() {
  const int count = shelfSaveDatas.Count();
  if (count == 0) return;
  const int half = shelves.Count() / 2;
  for (int i = 0; i < shelves.Count(); ++i) {
    // With five records and shelfIndex 0, the shelves show records 4, 0, 1, 2 and 3 from top to
    // bottom: the last record stands above the first, which closes the loop.
    const Shared<GiftShelfSaveData>& record = shelfSaveDatas[WrapIndex(shelfIndex + i + 1 - half, count)];
    shelves[i]->Open(record,
                     shelfLibrary ? shelfLibrary->GetGraphicsForMonth(record->Date) : SVGMeshResource::Reference{});
  }
}

void GiftShelfManager::ScrollShelvesUp() {
  if (scrollCooldown > 0 || shelves.Empty() || shelfSaveDatas.Empty()) return;
  const int count = shelfSaveDatas.Count();
  const Ref<GiftShelfBehaviour> top = shelves.First();
  // One spacing below the lowest place, so the shelf comes in from beneath as all five move up by
  // one.
  top->TeleportTo(-3 * shelfSpacing);
  shelves.RemoveAt(0);
  shelves.Add(top);
  shelfIndex = WrapIndex(shelfIndex + 1, count);
  // The old record must be closed before the new one opens. With exactly five records they are the
  // same one, and its things have to be back in the pool to be set out again.
  top->Close(false);
  // shelfIndex has already moved on, and the lowest shelf is three below the one it names. From 0
  // with seven records it becomes 1, and the shelf gets record 4.
  const Shared<GiftShelfSaveData>& record = shelfSaveDatas[WrapIndex(shelfIndex + 3, count)];
  top->Open(record, shelfLibrary ? shelfLibrary->GetGraphicsForMonth(record->Date) : SVGMeshResource::Reference{});
  UpdateShelfDepthSorting();
  ScrollShelves(0.8f, 0.075f);
}

void GiftShelfManager::ScrollShelvesDown() {
  if (scrollCooldown > 0 || shelves.Empty() || shelfSaveDatas.Empty()) return;
  const int count = shelfSaveDatas.Count();
  const Ref<GiftShelfBehaviour> bottom = shelves.Last();
  bottom->TeleportTo(3 * shelfSpacing);
  shelves.RemoveAt(shelves.Count() - 1);
  shelves.Insert(0, bottom);
  shelfIndex = WrapIndex(shelfIndex - 1, count);
  bottom->Close(false);
  // The top shelf shows the record before shelfIndex. From 0 with seven records the index wraps to
  // 6, and the shelf gets record 5.
  const Shared<GiftShelfSaveData>& record = shelfSaveDatas[WrapIndex(shelfIndex - 1, count)];
  bottom->Open(record, shelfLibrary ? shelfLibrary->GetGraphicsForMonth(record->Date) : SVGMeshResource::Reference{});
  UpdateShelfDepthSorting();
  ScrollShelves(0.45f, 0.08f);
}

void GiftShelfManager::ScrollShelves(float speed, float increment) {
  scrollCooldown = SCROLL_COOLDOWN_TIME;
  // Lower shelves move faster: on the way up the speeds run from 0.8 at the top to 1.1 at the
  // bottom. MoveTo starts from where a shelf is, so one still moving goes on from there.
  for (int i = 0; i < shelves.Count(); ++i) shelves[i]->MoveTo((2 - i) * shelfSpacing, speed + i * increment);
}

void GiftShelfManager::UpdateShelfDepthSorting() {
  // The moved shelf changed ends in the list but not among its siblings, so their order is set
  // again before the thickness is worked out.
  for (int i = 0; i < shelves.Count(); ++i) shelves[i]->transform()->SetSiblingIndex(i);
  DepthSorting.CalculateBaseThickness();
}

// Wraps by one lap only: for a length of 5, -1 gives 4 and 7 gives 2, but 11 would give 6. Callers
// must stay within one length of the range and rule out an empty list.
int GiftShelfManager::WrapIndex(int index, int length) {
  if (index >= length) return index - length;
  if (index < 0) return index + length;
  return index;
}

Ref<ComponentContainer> GiftShelfManager::TryLoadPooledShelfObject(const IDcomponent& id) const {
  return shelfItemPool.GetOr(id);
}

void GiftShelfManager::TryAddPooledShelfObject(const IDcomponent& id, Ref<ComponentContainer> object) {
  if (!shelfItemPool.Contains(id)) shelfItemPool.Add(id, object);
}

// A null object is ignored, so callers may pass on a failed lookup. With pauseSaving the thing
// stays active in the pool.
void GiftShelfManager::ReturnToPool(Ref<ComponentContainer> object, bool pauseSaving) {
  if (!object || !poolParent) return;
  object->DepthSorting.DetachFromParentDepthSorter();
  object->transform()->SetParent(poolParent->transform());
  if (!pauseSaving) object->node()->SetActive(false);
}

// The things of the shelves are saved in the pool, where the next visit finds them, and each shelf notes where its
// own stood. A save that keeps the post office in play sets them back on their shelves before anything is drawn.
void GiftShelfManager::OnPreSave(bool pauseSaving) {
  closedForSave_ = {};
  for (const Ref<GiftShelfBehaviour>& shelf : shelves) {
    if (!shelf) continue;
    // Noted before Close, which clears isOpen. A shelf that was already closed, or is out of play,
    // is not opened again by OnSaved.
    if (shelf->isOpen && shelf->node()->IsActiveInHierarchy()) closedForSave_.Add(shelf);
    shelf->Close(pauseSaving);
  }
}

void GiftShelfManager::OnSaved(bool /*pauseSaving*/) {
  // The list is emptied as it is taken, so a further call without a new OnPreSave opens nothing.
  for (const Ref<GiftShelfBehaviour>& shelf : std::exchange(closedForSave_, {})) {
    if (shelf && shelf->currentSaveData) shelf->Open(shelf->currentSaveData, shelf->currentGraphics);
  }
}

Shared<ComponentContainer::SerializableInternalCC> GiftShelfManager::ConstructSerializableObject() {
  return MakeShared<ShelfRecord>();
}

ShelfRecord::Record ShelfRecord::Clone(Record target) const {
  auto copy = GetObjAsType<ShelfRecord>(target);
  copy->saveDatas = saveDatas;
  copy->shelfIndex = shelfIndex;
  return SerializableBaseCC::Clone(copy);
}

void ShelfRecord::Save() {
  const auto& manager = Live<GiftShelfManager>();
  saveDatas = {};
  // Copies the records themselves, so later changes on the wall do not reach what is being saved.
  // The places in them are those noted when the shelves closed, which is why OnPreSave has to come
  // first.
  for (const Shared<GiftShelfSaveData>& shelf : manager.shelfSaveDatas) saveDatas.Add(*shelf);
  shelfIndex = manager.shelfIndex;
  SerializableBaseCC::Save();
}

void ShelfRecord::Load() {
  auto& manager = Live<GiftShelfManager>();
  manager.shelfIndex = shelfIndex;
  manager.shelfSaveDatas = {};
  // The wall gets records of its own, and changing them leaves the loaded ones alone.
  for (const GiftShelfSaveData& shelf : saveDatas) manager.shelfSaveDatas.Add(MakeShared<GiftShelfSaveData>(shelf));
  manager.shelfItemPool = {};
  // Takes the active things only; RefreshObjectPool later builds the pool anew with the inactive
  // ones as well.
  if (manager.poolParent) manager.AddPoolChildren(manager.poolParent->transform(), Search::ActiveOnly);
  SerializableBaseCC::Load();
}
