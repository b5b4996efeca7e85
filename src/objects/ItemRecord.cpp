/*
 * Copies an item's state between the live object and its record, and decides whether and how a
 * record becomes an object again. ShouldSpawn judges the record alone, SpawnInstance then finds or
 * builds the node, and Load fills it; Save goes the other way. The cache scene's dictionary is
 * shared state: a record kept there counts as not being out in the world, which seeds and the
 * recycling of orphaned items rely on. Save and Load do the item's own work first and end with the
 * base class.
 */
#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/ClothesPool.h"
#include "frame/CSTransform.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "objects/RecycleContainerSurface.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "presentation/scenery/Elevator.h"
#include "tappables/Dispenser.h"

// A new field has to be added here and in Clone, as well as in the matching save and load code, or
// it is lost on one of these paths.
PERSIST(Item::SerializableItem, PlaysetObject::SerializablePlaysetObject, SerializableItem, serializableLightSource,
        serializableObjectSpawner, serializableTappable, serializableStepTappableObject, serializableCookable,
        serializableLiquidContainer, serializableCombineable, serializableRandomizeFrame,
        serializableTrashableComponent, serializableScale, SerializableSeed, SerializableClothing,
        serializableDispenseObject, SpawnedFrom, SpawnedFromIndex, IsTransferableBetweenLocations, HasUsedStartWrapping,
        IsSeed, GrownFromSeed_ID, GoUpsideDown);

namespace {

/// Where in the storage's world the belongings of deleted characters are scattered.
constexpr Rect kRecycleArea{86.5f, -2.05f, 6, 1.1f};

// Reset puts records of spawned items in here through MoveToCache, and RecycleIfOrphaned takes
// records out again.
StateDict& CachedRecords() { return PlaysetScene::CacheScene()->GetOrPopulateActiveStateDict(); }

}  // namespace

Shared<SaveRecord> Item::SerializableItem::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableItem>(target);
  copy->serializableLightSource = serializableLightSource;
  copy->serializableObjectSpawner = serializableObjectSpawner;
  copy->serializableTappable = serializableTappable;
  copy->serializableStepTappableObject = serializableStepTappableObject;
  copy->serializableCookable = serializableCookable;
  copy->serializableLiquidContainer = serializableLiquidContainer;
  copy->serializableCombineable = serializableCombineable;
  copy->serializableRandomizeFrame = serializableRandomizeFrame;
  copy->serializableTrashableComponent = serializableTrashableComponent;
  copy->serializableScale = serializableScale;
  copy->SerializableSeed = SerializableSeed;
  copy->SerializableClothing = SerializableClothing;
  copy->serializableDispenseObject = serializableDispenseObject;
  copy->SpawnedFrom = SpawnedFrom;
  copy->SpawnedFromIndex = SpawnedFromIndex;
  copy->IsTransferableBetweenLocations = IsTransferableBetweenLocations;
  copy->HasUsedStartWrapping = HasUsedStartWrapping;
  copy->IsSeed = IsSeed;
  copy->GrownFromSeed_ID = GrownFromSeed_ID;
  copy->GoUpsideDown = GoUpsideDown;
  return SerializablePlaysetObject::Clone(copy);
}

void Item::SerializableItem::Save() {
  auto& item = Live<Item>();
  // Clothes parked in the pool keep the record they had; nothing of their pooled state is written
  // over it.
  if (ClothesPool::HasInstance() && item.transform()->Parent() == ClothesPool::Instance()->ClothesTransform) return;

  SpawnedFromIndex = item.SpawnedFromIndex;
  // This asks with recursion, so the flag is also true for an item that travels only because its
  // carrier does. ShouldSpawn relies on the stored value, since it has no live item to ask.
  IsTransferableBetweenLocations = item.IsTransferableBetweenLocations();
  SaveParts(item);
  // An empty reference counts as used, so the flag is also true for an item that never had a
  // wrapping template. Load then clears a reference that is empty anyway.
  HasUsedStartWrapping = !item.StartWrappedTemplateReference.HasReference();
  IsSeed = item.Seed.Enabled;
  GrownFromSeed_ID = item.GrownFromSeed_ID;
  GoUpsideDown = item.GoUpsideDown;
  // The ID is written only when a live origin is known, so an origin that is not in play leaves
  // the earlier ID in place. If both a spawner and a dispenser are set, the dispenser wins because
  // it is written last.
  if (item.SpawnedFrom) SpawnedFrom = item.SpawnedFrom->Owner->MySaveState.MyID;
  if (auto dispenser = item.DispensedComponent.DispensedFrom) SpawnedFrom = dispenser->MySaveState.MyID;
  SerializablePlaysetObject::Save();
}

// A part that is switched off is skipped and leaves its old values in the record; only the
// dispense data is written regardless.
void Item::SerializableItem::SaveParts(Item& item) {
  if (item.LightComponent.Enabled) serializableLightSource.Save(item.LightComponent);
  if (item.SpawnerComponent.Enabled) serializableObjectSpawner.Save(item.SpawnerComponent);
  if (item.Tappable.IsEnabled()) serializableTappable.Save(item.Tappable);
  if (item.StepTappable.Enabled) serializableStepTappableObject.Save(item.StepTappable);
  if (item.CookableComponent.Enabled) serializableCookable.Save(item.CookableComponent);
  if (item.LiquidHolder.Enabled) serializableLiquidContainer.Save(item.LiquidHolder);
  if (item.Combine.Enabled) serializableCombineable.Save(item.Combine);
  if (item.RandomizeFrameComponent.Enabled) serializableRandomizeFrame.Save(item.RandomizeFrameComponent);
  if (item.Trashable.Enabled) serializableTrashableComponent.Save(item.Trashable);
  if (item.ScaleComponent.Enabled) serializableScale.Save(item.ScaleComponent);
  if (item.Seed.Enabled) SerializableSeed.Save(item.Seed);
  if (item.ClothingComponent.Enabled) SerializableClothing.Save(item.ClothingComponent, item.transform());
  serializableDispenseObject.Save(item.DispensedComponent);
}

void Item::SerializableItem::Load() {
  auto& item = Live<Item>();
  item.Wake();
  Ref<Node> parent = item.transform()->Parent();
  if (CharacterPool::HasInstance() && parent == CharacterPool::Instance()->ItemTransform)
    item.transform()->SetParent({});

  item.SpawnedFromIndex = SpawnedFromIndex;
  LoadParts(item);
  if (HasUsedStartWrapping) item.StartWrappedTemplateReference = {};
  item.GrownFromSeed_ID = GrownFromSeed_ID;
  item.GoUpsideDown = GoUpsideDown;
  // The rotation is set on the record, not on the item, and therefore has to come before the base
  // Load at the end.
  if (GoUpsideDown) zRot = 180;
  if (SpawnedFrom) LoadOrigin(item);
  RecycleIfOrphaned(item);
  SerializablePlaysetObject::Load();
}

void Item::SerializableItem::LoadParts(Item& item) {
  if (item.LightComponent.Enabled) serializableLightSource.Load(item.LightComponent);
  if (item.SpawnerComponent.Enabled) serializableObjectSpawner.Load(item.SpawnerComponent);
  if (item.Tappable.IsEnabled()) serializableTappable.Load(item.Tappable);
  if (item.StepTappable.Enabled) serializableStepTappableObject.Load(item.StepTappable);
  if (item.CookableComponent.Enabled) serializableCookable.Load(item.CookableComponent);
  if (item.LiquidHolder.Enabled) serializableLiquidContainer.Load(item.LiquidHolder);
  if (item.Combine.Enabled) serializableCombineable.Load(item.Combine);
  if (item.RandomizeFrameComponent.Enabled) serializableRandomizeFrame.Load(item.RandomizeFrameComponent);
  if (item.Trashable.Enabled) serializableTrashableComponent.Load(item.Trashable);
  // Scale and dispense data are loaded without asking whether the part is enabled, unlike the
  // parts around them.
  serializableScale.Load(item.ScaleComponent);
  if (item.Seed.Enabled) SerializableSeed.Load(item.Seed);
  if (item.ClothingComponent.Enabled) SerializableClothing.Load(item.ClothingComponent);
  serializableDispenseObject.Load(item.DispensedComponent);
}

void Item::SerializableItem::LoadOrigin(Item& item) const {
  // The ID is kept on the item even when its origin is not in play, while the direct references
  // below need a live origin. For a spawner the reference points at the component inside the other
  // item, not at that item.
  item.MySaveState.SpawnedFrom = SpawnedFrom;
  Ref<ComponentContainer> origin = VimoSerialization::Instance()->ComponentContainersInPlay.GetOr(*SpawnedFrom);
  if (auto spawner = origin.As<Item>()) item.SpawnedFrom = &spawner->SpawnerComponent;
  if (auto dispenser = origin.As<Dispenser>()) item.DispensedComponent.DispensedFrom = dispenser;
}

/// What a deleted character had with it turns up in the storage's recycle container.
void Item::SerializableItem::RecycleIfOrphaned(Item& item) {
  Ref<RecycleContainerSurface> recycler = RecycleContainerSurface::Instance();
  // Only an item that a character owned and that has no parent qualifies, and its record must lie
  // in the cache while its scene is the storage. Taking it out of the cache below makes the last
  // test fail next time, so it is recycled once.
  if (!recycler || !serializableSaveState.OwnedByCharacter || parentID) return;
  if (serializableSaveState.CurrentScene != PlaysetPlugin::STORAGE || !CachedRecords().Contains(ID())) return;

  IsActive = true;
  PlaysetScene::CacheScene()->RemoveFromActiveDict(ID());
  // The records listed in its hierarchy leave the cache with it; otherwise they would still count
  // as cached while their carrier is back in the world.
  for (const IDcomponent& id : Hierarchy) PlaysetScene::CacheScene()->RemoveFromActiveDict(id);
  item.transform()->SetParent(recycler->transform());
  ParentSetByDerivedClass = true;
  const float x = Random::Float(kRecycleArea.Min().x, kRecycleArea.Max().x);
  const float y = Random::Float(kRecycleArea.Min().y, kRecycleArea.Max().y);
  CSTransform::SetXAndY(item.transform(), x, y);
  // Attaching waits until everything is loaded; until then the item is merely parented to the
  // container and placed at a random point.
  VimoSerialization::Instance()->OnLoadedAll.Add(&item, &Item::AttachToRecycleContainer);
}

void Item::SerializableItem::Reset() {
  HasUsedStartWrapping = false;
  if (IsSpawnedFromOther()) MoveToCache();
  SerializablePlaysetObject::Reset();
}

void Item::SerializableItem::MoveToCache() {
  ForceUpdateSceneAndSideWalkCategoryOnSICC(PlaysetPlugin::CACHE_SCENE, SidewalkCategoryID::None);
  // With a live object, the record is brought up to date first. The parent IDs are cleared after
  // that, so that none left by the save goes into the cache. The cache shares this very record
  // rather than a copy.
  if (MyCC) Save();
  NullifyParentIDs();
  PlaysetScene::CacheScene()->PutInKeloObjectDict(shared_from_this(), false);
}

bool Item::SerializableItem::IsSpawnedFromOther() const {
  // Without a live object the stored IDs have to answer, and either one is enough.
  return MyCC ? Live<Item>().IsSpawnedFromOther() : GrownFromSeed_ID || SpawnedFrom;
}

bool Item::SerializableItem::HasProduceSomewhere() const {
  // A crop counts as out when its ID is missing from the cache. With crops A and B and only A
  // cached the result is true; with both cached, or with no crops at all, it is false.
  return IsSeed && std::ranges::any_of(SerializableSeed.ProduceHashes,
                                       [](const IDcomponent& id) { return !CachedRecords().Contains(id); });
}

void Item::SerializableItem::Migrate(int fromVersion, Record original, Shared<PlaysetScene> scene,
                                     StateTable& activeState) {
  // Only a save of version 0 takes the flag from the original record; from version 1 on, the saved
  // value stands.
  if (auto shipped = original.As<SerializableItem>(); shipped && fromVersion < 1) {
    if (auto active = activeState.GetOr(shipped->ID()).As<SerializableItem>())
      active->GoUpsideDown = shipped->GoUpsideDown;
  }
  SerializablePlaysetObject::Migrate(fromVersion, original, scene, activeState);
}

bool Item::SerializableItem::ShouldSpawn() {
  List<IDcomponent> asked;
  return ShouldSpawn(asked);
}

// Follows the chain of carriers, with the list carrying the IDs already visited. An apple in a bag
// in a crate asks the bag, which asks the crate; if the crate has no parent and passes the checks,
// all three spawn. If the crate named the bag as its carrier, the bag would be met twice and the
// answer would be false.
bool Item::SerializableItem::ShouldSpawn(List<IDcomponent>& asked) const {
  if (asked.Contains(ID())) return false;  // A damaged save can put an item inside itself.
  asked.Add(ID());

  if (SerializableDepthSort.SortingType != DepthSort::SortType::Base) return false;
  if (!IsTransferableBetweenLocations && !serializableSaveState.Instantiated) return false;
  if (HoldingCharacter && !VimoSerialization::Instance()->ComponentContainersInPlay.Contains(*HoldingCharacter))
    return false;
  if (serializableSaveState.CurrentScene != PlaysetPlugin::CurrentSceneName()) return ShouldSpawnFromOtherScene();
  if (!parentID) return true;
  if (HoldingCharacter) return static_cast<bool>(PlaysetPlugin::FindSerializableInRelevantStateDicts(*parentID));

  // A carrier that is not a transferable item only has to exist in the current scene's records. A
  // parent ID without a base ID finds no carrier, so the item does not spawn.
  Record carrier =
      parentBaseID ? PlaysetPlugin::CurrentScene()->GetOrPopulateActiveStateDict().GetOr(*parentBaseID) : nullptr;
  if (auto item = carrier.As<SerializableItem>(); item && item->IsTransferableBetweenLocations)
    return item->ShouldSpawn(asked);
  return static_cast<bool>(carrier);
}

bool Item::SerializableItem::ShouldSpawnFromOtherScene() const {
  // Items from the elevator's scene come along wherever the current scene has an elevator. Others
  // are held back if the character pool lists their record, or their parent's, as replaced.
  if (PlaysetPlugin::SceneHasElevator() &&
      serializableSaveState.CurrentScene == PlaysetPlugin::GetElevatorSceneNameForCurrentScene()) {
    return true;
  }
  if (!CharacterPool::HasInstance()) return true;
  const SaveRecord* parent = parentID ? PlaysetPlugin::FindSerializableInRelevantStateDicts(*parentID).Get() : nullptr;
  return std::ranges::none_of(CharacterPool::Instance()->ReplacedSICCs,
                              [&](const auto& replaced) { return replaced.Get() == this || replaced.Get() == parent; });
}

Ref<Node> Item::SerializableItem::SpawnInstance() {
  // The order matters: worn clothes come from the clothes pool, then an item cached under this ID
  // is reused with its drawings refreshed, and only then is a new instance built. Only a new
  // instance gets the routine that tries to start it in water.
  if (SerializableClothing.IsWorn) return ClothesPool::Instance()->GetClothes(serializableSaveState.GetTemplatePath());
  if (Ref<Node> cached = CharacterPool::HasInstance() ? CharacterPool::Instance()->GetItemFromCache(ID()) : nullptr) {
    for (auto drawing : cached->GetComponentsInChildren<SvgMeshInterface>()) drawing->RefreshMesh();
    return cached;
  }

  Ref<Node> instance = SerializablePlaysetObject::SpawnInstance();
  if (!instance) return {};
  auto object = instance->GetComponent<PlaysetObject>();
  if (!object) {
    throw Fault(fmt::format("no playsetobject on {} of type {} savestate {}", instance->Path(), instance->Name,
                            serializableSaveState.ToString()));
  }
  object->StartCountedRoutine(object->TryStartInWater());
  return instance;
}

Ref<Node> Item::SerializableItem::TemplateToCopy() {
  // Worn clothes need no template, because SpawnInstance fetches them from the pool.
  return SerializableClothing.IsWorn ? nullptr : SerializablePlaysetObject::TemplateToCopy();
}

void Item::SerializableItem::UpdateSceneAndSideWalkCategory() {
  // The flag is set before any work, so a second call, even one made while the first is running,
  // returns at once.
  if (std::exchange(HasUpdatedSceneAndSidewalkCategory, true)) return;
  SaveState& state = MyCC->MySaveState;
  if (auto character = MyCC->GetComponentInParent<Character>(Search::IncludeInactive)) {
    // The character is updated first because its scene and category are copied right after;
    // otherwise the item could take over stale values.
    if (character->MySICC()) character->MySICC()->UpdateSceneAndSideWalkCategory();
    state.CurrentScene = character->MySaveState.CurrentScene;
    state.SideWalkCategory = character->MySaveState.SideWalkCategory;
  } else {
    state.CurrentScene = MyCC->GetComponentInParent<Elevator>(Search::IncludeInactive)
                             ? PlaysetPlugin::GetElevatorSceneNameForCurrentScene()
                             : PlaysetPlugin::CurrentSceneName();
    state.SideWalkCategory = SidewalkCategoryID::None;
  }
  StampChildren(MyCC->transform(), true);
}
