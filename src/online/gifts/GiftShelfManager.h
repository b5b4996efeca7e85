#pragma once

#include "objects/ComponentContainer.h"
#include "online/gifts/GiftShelfBehaviour.h"
#include "online/gifts/GiftShelfSaveData.h"
#include "online/gifts/GiftsSaveData.h"

class EffectObject;
class GiftShelfBehaviour;
class ShelfLibrary;

/// The post office's wall of month shelves: one for each month that has opened gifts (more for a month of many),
/// plain ones to make at least five, five shown at a time and scrolled round in a loop by two buttons. Gifts missing
/// from the world stand again on their month's shelf, and whatever a child puts on a shelf stays there.
class GiftShelfManager : public ComponentContainer {
 public:
  class SerializableGiftShelfManager;

  static constexpr float SCROLL_COOLDOWN_TIME = 0.4f;  ///< Seconds.
  static constexpr int kShownShelves = 5;

  Ref<EffectObject> upButton, downButton;
  Ref<GiftShelfBehaviour> shelfTemplate;             ///< Copied for the five shown shelves, and hidden.
  Ref<ComponentContainer> poolParent;                ///< Holds the things of the shelves out of sight.
  Ref<ComponentContainer> trashedShelfObjectParent;  ///< Receives the things of plain shelves that give way.
  float shelfSpacing = 3;
  Ref<Node> buttonToggle;  ///< Shown while fewer than three shelves have a month.
  Ref<ShelfLibrary> shelfLibrary;

  Table<IDcomponent, Ref<ComponentContainer>> shelfItemPool;
  /// Shelves of each month, by `GiftDate::GetMonthHash`, during one refresh.
  static inline Table<std::string, int> monthToShelfCount;
  float scrollCooldown = 0;
  int shelfIndex = 0;  ///< The record shown on the second shelf from the top.
  int numNonNeutralShelves = 0;
  List<Ref<GiftShelfBehaviour>> shelves;           ///< Top to bottom.
  List<Shared<GiftShelfSaveData>> shelfSaveDatas;  ///< Month shelves, the latest first, then the plain ones.

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void RefreshShelfOrderByGiftSaveData();
  void RefreshObjectPool();
  void FillShelves();
  void ScrollShelvesUp();
  void ScrollShelvesDown();
  void ScrollShelves(float speed, float increment);
  void UpdateShelfDepthSorting();
  static int WrapIndex(int index, int length);
  Ref<ComponentContainer> TryLoadPooledShelfObject(const IDcomponent& id) const;
  void TryAddPooledShelfObject(const IDcomponent& id, Ref<ComponentContainer> object);
  void ReturnToPool(Ref<ComponentContainer> object, bool pauseSaving);
  void TrashNeutralShelf(const Shared<GiftShelfSaveData>& shelf);
  void OnPreSave(bool pauseSaving);
  /// After a save that keeps the post office in play: the shelves closed for it open again as they were.
  void OnSaved(bool pauseSaving);
  /// Latest first; plain shelves, with their negative years, after every month.
  static bool GiftShelfSaveDataSorter(const Shared<GiftShelfSaveData>& a, const Shared<GiftShelfSaveData>& b);

 private:
  /// Its place among its month's opened gifts, the earliest first, or -1 while it is not opened.
  static int ShelfPlaceOf(const GiftSaveState& gift);
  Routine StartWall();
  void AddPoolChildren(Ref<Node> parent, Search search);
  List<Ref<GiftShelfBehaviour>> closedForSave_;
};

class GiftShelfManager::SerializableGiftShelfManager : public ComponentContainer::SerializableBaseCC {
 public:
  List<GiftShelfSaveData> saveDatas;
  int shelfIndex = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
