/*
 * Turns live containers into save records and back, and spawns the objects that were made in play.
 * Saving a base object stamps its scene on its members, lists their ids with parents first, and
 * notes its place and parent. For loading, `TrySpawn` makes an instance, `InitLoading` binds
 * records to it and its members, and a later `Load` applies the stored values. A template's parts
 * are matched to their records by position, so the walks that save, count and load must agree on
 * order and membership. A part whose record can't be found gets a new one, and the rest loads as
 * saved.
 */
#include "characters/Character.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "frame/Extensions.h"
#include "frame/PlaysetPlugin.h"
#include "homedesigner/interior/HDPaintableSurface.h"
#include "objects/ComponentContainer.h"
#include "objects/Item.h"
#include "persistence/GlobalSaveMetaData.h"
#include "persistence/Persist.h"
#include "persistence/VimoSaveMigration.h"
#include "persistence/VimoSerialization.h"

PERSIST(ComponentContainer::SerializableInternalCC, void, SerializableInternalCC, serializableSaveState);
PERSIST(ComponentContainer::SerializableBaseCC, ComponentContainer::SerializableInternalCC, SerializableBaseCC,
        SerializableDepthSort, Hierarchy, xLocalPos, yLocalPos, zRot, ParentSetByDerivedClass, IsActive, xLocalScale,
        parentID, parentBaseID);

namespace {

/// The container on `child`, if it is saved as a part of the base object above it.
Ref<ComponentContainer> SavedMemberOn(Ref<Node> child) {
  auto container = child->GetComponent<ComponentContainer>();
  // The walks that save, collect and load all use this one test. A change to it shifts the
  // positions at which the ids of existing saves are matched to parts.
  return container && container->IsSaved() && !container->IsBase() ? container : nullptr;
}

void EnsureRecord(ComponentContainer& container) {
  if (!container.MySICC()) container.BindRecord(container.ConstructSerializableObject());
}

void BeginLoading(ComponentContainer& container, Shared<SaveRecord> record) {
  container.BindRecord(record);
  // The live object takes its identity from the record here, so a fresh copy of a template carries
  // its saved id from this point on.
  record->serializableSaveState.Load(container.MySaveState);
  container.LoadedThis = ComponentContainer::LoadType::LOADING;
}

void EnterInPlay(const IDcomponent& id, Ref<ComponentContainer> container) {
  Ref<VimoSerialization> saves = VimoSerialization::Instance();
  if (saves->ShouldFillComponentContainersInPlay) saves->AddToComponentContainersInPlay(id, container);
}

bool IsOpenScene(const std::string& title) {
  return title == PlaysetPlugin::CurrentSceneName() ||
         (PlaysetPlugin::SceneHasElevator() && title == PlaysetPlugin::GetElevatorSceneNameForCurrentScene());
}

/// The table of the scene being loaded that holds the record of `base`, or else the one where its parts are sought.
StateDict& TableBeingLoaded(const IDcomponent& base) {
  switch (VimoSerialization::Instance()->CurrentWorkingCCDict) {
    case VimoSerialization::WorkingWithDict::Sidewalk:
      return PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict();
    case VimoSerialization::WorkingWithDict::Elevator:
      return PlaysetPlugin::CurrentElevatorScene()->GetOrPopulateActiveStateDict();
    case VimoSerialization::WorkingWithDict::Scene: break;
  }
  StateDict& current = PlaysetPlugin::CurrentScene()->GetOrPopulateActiveStateDict();
  StateDict& cache = PlaysetScene::CacheScene()->GetOrPopulateActiveStateDict();
  // The cache is chosen only when it holds the base and the current scene does not. If neither
  // holds it, the current scene's table is the answer.
  return !current.Contains(base) && cache.Contains(base) ? cache : current;
}

Shared<SaveRecord> FindRecordBeingLoaded(const IDcomponent& id) {
  auto in = [&](const Shared<PlaysetScene>& scene) { return scene->GetOrPopulateActiveStateDict().GetOr(id); };
  Shared<SaveRecord> record;
  switch (VimoSerialization::Instance()->CurrentWorkingCCDict) {
    case VimoSerialization::WorkingWithDict::Sidewalk: record = in(PlaysetScene::SidewalkScene()); break;
    case VimoSerialization::WorkingWithDict::Elevator: record = in(PlaysetPlugin::CurrentElevatorScene()); break;
    case VimoSerialization::WorkingWithDict::Scene:
      record = in(PlaysetPlugin::CurrentScene());
      // Only a scene load falls back on the cache. The sidewalk and the elevator are searched on
      // their own.
      if (!record) record = in(PlaysetScene::CacheScene());
      break;
  }
  return record ? record : VimoSaveMigration::TryGetSICCFromReverseMigration(id);
}

/// A fixed object knows its own id, so it finds its record even if its siblings have been reordered since the save.
IDcomponent RepairedID(const ComponentContainer& child, const IDcomponent& listed, const List<IDcomponent>& ids) {
  const IDcomponent& own = child.MySaveState.MyID;
  if (own == listed) return listed;
  std::hash<IDcomponent> hash;
  Log::Warning("{} hash {} does not match it's hash code with thingsToLoad[index]'s hash code {}! Correcting",
               child.transform()->Path(), hash(own), hash(listed));
  // The own id wins only if the base object lists it somewhere. With ids A, B saved and the parts
  // now standing as B, A, the first part is B but is offered A, and gets B back.
  return ids.Contains(own) ? own : listed;
}

/// Walls and floors were saved with plain records before they could be painted.
Shared<SaveRecord> AsPaintableRecord(Shared<SaveRecord> record, const IDcomponent& id) {
  using Paintable = HDPaintableSurface::SerializableHDPaintableSurface;
  if (record.Is<Paintable>()) return record;
  Log::Info("Found a HDPaintableSurface with a SICC of type: {}", record->GetUniqueID());
  // The qualified call copies only the identity. A virtual call would run the `Clone` of the
  // record's own class, which expects a target of that class. The paint fields keep the defaults
  // of a new record.
  Shared<SaveRecord> replacement = record->SaveRecord::Clone(MakeShared<Paintable>());
  // The table must hold the replacement too, or a later lookup of this id would find the plain
  // record again, which is no longer bound to the object.
  PlaysetPlugin::CurrentScene()->GetOrPopulateActiveStateDict().Set(id, replacement);
  Log::Info(" -> replaced SICC with a {}", TypeName<Paintable>());
  return replacement;
}

std::string TitleOfSceneHolding(const IDcomponent& id) {
  Shared<PlaysetScene> scene;
  PlaysetPlugin::FindSerializableInAnyDictionary(id, scene);
  return scene ? scene->Title : "none";
}

std::string PathOrUnavailable(std::string path, const std::string& subject) {
  if (!path.empty()) return path;
  Log::Info("Could not find prefab path for: {}", subject);
  return "UNAVAILABLE";
}

/// What the log says of a part whose record no save holds, with what the ids of its base object were.
std::string DescribeLostPart(ComponentContainer& child, const List<IDcomponent>& ids, int index,
                             const std::optional<IDcomponent>& id) {
  constexpr int kIDsShown = 20;
  // The enum's value picks the name further down, so the order here must follow that of
  // `WorkingWithDict`.
  constexpr std::array kDictNames{"Scene", "Sidewalk", "Elevator"};
  Data shown = Data::Array{};
  for (int i = 0; i < std::min(ids.Count(), kIDsShown); ++i) shown.Add(ids[i].ToString());
  return fmt::format(
      "{} has no record for its part {}: the save lists {} for it, which no save holds. Prefab path: {}, "
      "CurrentWorkingCCDict: {}, index: {}, i: {}. First 20 items in thingsToLoad: \n {}",
      child.transform()->Parent()->Path(), child.NodeName(), id ? fmt::format("{}", *id) : std::string("nothing"),
      PathOrUnavailable(child.GetTemplatePath(), child.transform()->Path()),
      kDictNames[static_cast<int>(VimoSerialization::Instance()->CurrentWorkingCCDict)], index,
      child.transform()->SiblingIndex(), shown.ToJson(true));
}

/// The saved parts under `parent`, in the order that their base object lists their ids.
void CollectSavedMembers(Ref<Node> parent, List<Ref<ComponentContainer>>& members) {
  // Goes depth first: a part A with a part A1 below it, followed by B, gives A, A1, B. A node that
  // is no saved member also hides all that lies below it.
  for (Ref<Node> node : parent->Children()) {
    Ref<ComponentContainer> child = SavedMemberOn(node);
    if (!child) continue;
    members.Add(child);
    CollectSavedMembers(node, members);
  }
}

bool IsInAnySave(const IDcomponent& id) {
  Shared<PlaysetScene> holder;
  return PlaysetPlugin::FindSerializableInAnyDictionary(id, holder) != nullptr;
}

/// The record that the location of `base` ships for its part at `index`, if no save holds it yet.
Shared<SaveRecord> ShippedPartRecord(const BaseRecord& base, int index, int partCount) {
  Shared<PlaysetScene> origin = PlaysetPlugin::GetPlaysetScene(base.ID().OriginalScene);
  if (!origin) return {};
  const StateDict& original = origin->GetOrPopulateOriginalStateDict();
  auto shipped = original.GetOr(base.ID()).As<BaseRecord>();
  // Position is what links a part to its shipped id, so it means nothing unless both sides have
  // the same number of parts.
  if (!shipped || shipped->Hierarchy.Count() != partCount) return {};
  const IDcomponent& part = shipped->Hierarchy[index];
  // If a save already holds the shipped id, reusing it would give two objects the same record.
  if (!original.Contains(part) || IsInAnySave(part)) return {};
  return original[part]->Clone();
}

/// A new record for a part that the record of its spawned base object lacks: the one that its location ships, or
/// else the one that the template's part holds as it is made.
Shared<SaveRecord> RecordOfNewPart(ComponentContainer& part, const BaseRecord& base, int index, int partCount) {
  // A shipped record brings its own id, so the live part is left untouched here and takes that
  // identity when it is bound in `LoadHierarchy`.
  if (Shared<SaveRecord> shipped = ShippedPartRecord(base, index, partCount)) return shipped;
  const SaveState::SerializableSaveState& owner = base.serializableSaveState;
  SaveState& state = part.MySaveState;
  // The live state is filled in before the record is made and saved, since `Save` writes the
  // record's identity from the live part.
  state.MyID = VimoSerialization::GetNewInstantiatedID();
  state.CurrentScene = owner.CurrentScene;
  state.SideWalkCategory = owner.SideWalkCategory;
  state.OwnedByCharacter = owner.OwnedByCharacter;
  state.TemplateGUID = owner.TemplateGUID;
  state.Instantiated = true;
  part.BindRecord(part.ConstructSerializableObject());
  Shared<SaveRecord> record = part.MySICC();
  record->HasUpdatedSceneAndSidewalkCategory = true;  // It belongs where its base object is, loaded or not.
  record->Save();
  return record;
}

/// Whether the record saved under `id` can be that of `part`.
bool IsRecordOf(const IDcomponent& id, ComponentContainer& part) {
  Shared<SaveRecord> record = FindRecordBeingLoaded(id);
  // An id without a record counts as a match: it stands for a lost part, which `LoadHierarchy`
  // replaces, and not for a newly added one. Otherwise the kinds are compared, using a throwaway
  // record made just to learn the part's type.
  return !record || record->GetUniqueID() == part.ConstructSerializableObject()->GetUniqueID();
}

/// A record for a part that its base object lists under an id that no save holds, or does not list at all: the part
/// alone starts afresh, as its location ships it or as it is made, and the rest of the base object loads as saved.
Shared<SaveRecord> RecordOfLostPart(ComponentContainer& part, const BaseRecord& base, int index, bool isMovable) {
  if (isMovable) {
    List<Ref<ComponentContainer>> parts;
    // All the parts are counted, and not only those still to be loaded, because the shipped list
    // is usable only if its length equals the total.
    CollectSavedMembers(base.MyCC->transform(), parts);
    return RecordOfNewPart(part, base, index, parts.Count());
  }
  // A fixed object's part keeps the id that its location gives it.
  const IDcomponent& own = part.MySaveState.MyID;
  Shared<PlaysetScene> origin = PlaysetPlugin::GetPlaysetScene(own.OriginalScene);
  if (Shared<SaveRecord> shipped = origin ? origin->GetOrPopulateOriginalStateDict().GetOr(own) : nullptr)
    return shipped->Clone();
  part.BindRecord(part.ConstructSerializableObject());
  Shared<SaveRecord> record = part.MySICC();
  // With this set, `Save` does not pass the update on to the base object, which could restamp
  // itself and all its members with the current scene in the middle of loading.
  record->HasUpdatedSceneAndSidewalkCategory = true;
  record->Save();
  return record;
}

}  // namespace

void SaveRecord::Migrate(int, Record, Shared<PlaysetScene>, StateTable&) {}

Shared<SaveRecord> SaveRecord::Clone(Record target) const {
  Record copy = GetObjAsType<SaveRecord>(target);
  // Only the identity is copied. The flags and the link to a live object stay as the target has
  // them, so a new copy starts out unbound.
  copy->serializableSaveState = serializableSaveState;
  return copy;
}

void SaveRecord::Save() {
  // Outside play the scene and category are written as they stand, without looking for a base
  // object.
  if (App::IsPlaying()) UpdateSceneAndSideWalkCategory();
  serializableSaveState.Save(MyCC);
  HasBeenSaved = true;
}

// Clearing both flags makes the next save work out the scene again, since each of them would
// otherwise still tell of the last one.
void SaveRecord::Load() { HasBeenSaved = HasUpdatedSceneAndSidewalkCategory = false; }

// `typeid` of the object itself gives its most derived class, so a call through the root type
// still tells the kinds of record apart.
int SaveRecord::GetUniqueID() const { return static_cast<int>(VudizState::Persistence::TypeIdOf(typeid(*this))); }

void SaveRecord::UpdateSceneAndSideWalkCategory() {
  if (HasUpdatedSceneAndSidewalkCategory) return;
  if (!MyCC) {
    throw Fault(fmt::format("UpdateSceneAndSideWalkCategory: MyCC is null for SICC with id {} and path {}", ID(),
                            serializableSaveState.GetTemplatePath()));
  }
  Ref<ComponentContainer> base = MyCC->GetBaseObject();
  if (!base) {
    throw Fault(fmt::format("{} could not find base object for CC with id {} and path {}", MyCC->transform()->Path(),
                            ID(), serializableSaveState.GetTemplatePath()));
  }
  if (!base->MySICC()) {
    throw Fault(fmt::format(
        "{} is missing it's SICC! baseObject has id {} and guid {} hasSICCEverBeenNotNull={} and this object {}",
        base->transform()->Path(), base->MySaveState.MyID, base->MySaveState.TemplateGUID, base->HasSICCEverBeenNotNull,
        MyCC->transform()->Path()));
  }
  // A base object that holds a plain record would land here with itself as the base, and the call
  // below would then repeat without end.
  if (base->MySICC().Get() == this) throw Fault("baseObject.MySICC == this");
  // This record's own flag is not set here. The base object's update stamps its members, and that
  // sets the flag on each one it reaches.
  base->MySICC()->UpdateSceneAndSideWalkCategory();
}

void SaveRecord::ForceUpdateSceneAndSideWalkCategoryOnSICC(const std::string& scene, SidewalkCategoryID category) {
  // Set first of all so that the next save keeps the given scene and category. A record whose
  // object is not in play is changed alone, and passes the values on when it is next bound.
  HasUpdatedSceneAndSidewalkCategory = true;
  serializableSaveState.CurrentScene = scene;
  serializableSaveState.SideWalkCategory = category;
  if (!MyCC) return;
  MyCC->MySaveState.CurrentScene = scene;
  MyCC->MySaveState.SideWalkCategory = category;
}

void SaveRecord::StampChildren(Ref<Node> parent, bool withCategory) const {
  // A save asks this of every thing's children: they are read in place, not copied out.
  for (int index = 0, count = parent->ChildCount(); index < count; ++index) {
    const Ref<Node> node = parent->Child(index);
    auto child = node->GetComponent<ComponentContainer>();
    // The descent stops at a node without a container and at another base object, which keeps its
    // own scene. Unsaved containers are stamped as well, although `SaveHierarchy` leaves them out.
    if (!child || child->IsBase()) continue;
    child->MySaveState.CurrentScene = MyCC->MySaveState.CurrentScene;
    if (withCategory) child->MySaveState.SideWalkCategory = MyCC->MySaveState.SideWalkCategory;
    EnsureRecord(*child);
    // Marks the member as done, so that its own save does not climb back up to the base object.
    child->MySICC()->HasUpdatedSceneAndSidewalkCategory = true;
    StampChildren(node, withCategory);
  }
}

void SaveRecord::SelectSaveDict(Record record, Shared<PlaysetScene> scene, bool originalState, bool isRead) {
  const SaveState::SerializableSaveState& state = record->serializableSaveState;
  if (state.SideWalkCategory != SidewalkCategoryID::None) scene = PlaysetScene::SidewalkScene();
  // Old entries go before the record is filed, lest one id stay in several tables. The shipped
  // state is a separate table, so filing into it removes nothing.
  if (!originalState) RemoveFromOtherDicts(record, scene, record->ID());
  // Tested last, so a record of the cache scene goes to the cache even if it also has a sidewalk
  // category.
  if (state.CurrentScene == PlaysetPlugin::CACHE_SCENE) scene = PlaysetScene::CacheScene();
  scene->PutInKeloObjectDict(record, originalState, isRead);
}

void SaveRecord::RemoveFromOtherDicts(Record record, Shared<PlaysetScene> scene, const IDcomponent& id) {
  if (!scene) throw Fault(fmt::format("Object {} sits in faulty scene", record->serializableSaveState.ToString()));
  scene->RemoveFromActiveDict(id);
  PlaysetScene::SidewalkScene()->RemoveFromActiveDict(id);
  Shared<PlaysetScene> current = PlaysetPlugin::CurrentScene();
  if (current && !VimoSerialization::IDIsElevatorConstant(id)) current->RemoveFromActiveDict(id);
  if (auto elevator = PlaysetPlugin::CurrentElevatorScene()) elevator->RemoveFromActiveDict(id);
}

Shared<SaveRecord> BaseRecord::Clone(Record target) const {
  // A given target must be a `BaseRecord` or a subclass of it, since any other type yields an
  // empty pointer that the next line would follow. A new saved field has to be copied below as
  // well, or clones lose it. `FallsWhenLoaded` is not carried over.
  auto copy = GetObjAsType<BaseRecord>(target);
  copy->SerializableDepthSort = SerializableDepthSort;
  copy->Hierarchy = Hierarchy;
  copy->xLocalPos = xLocalPos;
  copy->yLocalPos = yLocalPos;
  copy->zRot = zRot;
  copy->ParentSetByDerivedClass = ParentSetByDerivedClass;
  copy->IsActive = IsActive;
  copy->xLocalScale = xLocalScale;
  copy->parentID = parentID;
  copy->parentBaseID = parentBaseID;
  return SaveRecord::Clone(copy);
}

void BaseRecord::NullifyParentIDs() {
  parentID.reset();
  parentBaseID.reset();
}

bool BaseRecord::CCIsInOpenScene(Ref<ComponentContainer> container) {
  return IsOpenScene(container->MySaveState.CurrentScene);
}

bool BaseRecord::SICCIsInOpenScene(const Record& record) {
  return IsOpenScene(record->serializableSaveState.CurrentScene);
}

void BaseRecord::UpdateSceneAndSideWalkCategory() {
  if (HasUpdatedSceneAndSidewalkCategory) return;
  // A part that is not a base can hold this kind of record too. It takes the route of a plain
  // record and leaves the update to its base object.
  if (!MyCC->IsBase()) return SaveRecord::UpdateSceneAndSideWalkCategory();
  HasUpdatedSceneAndSidewalkCategory = true;
  MyCC->MySaveState.CurrentScene = PlaysetPlugin::CurrentSceneName();
  // The sidewalk category is not changed here, so the members are not given it either.
  StampChildren(MyCC->transform(), false);
}

void BaseRecord::Save() {
  Ref<Node> node = MyCC->transform();
  if (MyCC->IsBase()) {
    // Must come before `SaveHierarchy`, which writes the members' identities into their records:
    // the scene stamped here would otherwise reach them one save late.
    UpdateSceneAndSideWalkCategory();
    Hierarchy.Clear();
    SaveHierarchy(node, Hierarchy);
    if (auto object = MyCC.As<PlaysetObject>(); object && !object->OnSaveHierarchyDebug.Empty()) {
      object->OnSaveHierarchyDebug.Raise(object->GetBasiestPlaysetObject()->transform(), Hierarchy);
    }
    IsActive = node->IsActiveSelf();
  }
  // A character whose scene is not open keeps the sorting values of its last save.
  if (!MyCC.Is<Character>() || CCIsInOpenScene(MyCC)) SerializableDepthSort.Save(node, MyCC->DepthSorting);
  SavePlace();
  xLocalScale = node->LocalScale().x < 0 ? -1 : 1;
  SaveRecord::Save();
}

void BaseRecord::SavePlace() {
  // Only a base object records a parent. For any other, the place is relative to the base object
  // it belongs to, and the parent ids are cleared below.
  Ref<ComponentContainer> parent = MyCC->IsBase() ? MyCC->ParentContainer() : nullptr;
  if (parent && !parent->IsSaved()) return;  // It is only passing through, and comes back where it was before.

  Ref<Node> node = MyCC->transform();
  xLocalPos = node->LocalPosition().x;
  yLocalPos = node->LocalPosition().y;
  zRot = node->LocalEulerAngles().z;
  if (parent) {
    parentID = parent->MySaveState.MyID;
    // The parent must have a base object at or above it, with no node in between that lacks a
    // container, since the result is used without a test.
    parentBaseID = parent->GetBaseObject()->MySaveState.MyID;
    // What floats in a container's water keeps the height it bobs about, and not where the bob has it now, lest it
    // drift a little at every visit.
    if (auto object = MyCC.As<PlaysetObject>(); object && object->IsInWater() && object->isCurrentlyFloatingOnWater) {
      const Vec3 position = node->Position();
      // The water's height is a world value and the saved one is local to the parent. Under an
      // unturned, unscaled parent at height 2, water at 5 is stored as 3.
      yLocalPos = node->Parent()->InverseTransformPoint({position.x, object->GetCurWaterPosY(), position.z}).y;
    }
    return;
  }
  NullifyParentIDs();
  if (auto object = MyCC.As<PlaysetObject>(); object && object->IsInWater()) yLocalPos = object->GetCurWaterPosY();
}

void BaseRecord::SaveHierarchy(Ref<Node> parent, List<IDcomponent>& ids) {
  for (int index = 0, count = parent->ChildCount(); index < count; ++index) {
    const Ref<Node> node = parent->Child(index);
    Ref<ComponentContainer> child = SavedMemberOn(node);
    if (!child) continue;
    EnsureRecord(*child);
    // Only the identity is refreshed, so that the id added next is the current one. The member's
    // other fields are written by its own `Save`.
    child->MySICC()->serializableSaveState.Save(child);
    ids.Add(child->MySICC()->ID());
    SaveHierarchy(node, ids);
  }
}

void BaseRecord::Load() {
  Ref<Node> node = MyCC->transform();
  const bool isBase = MyCC->IsBase();
  // The flag is tested twice in this method, and `LoadParent` may set it in between. An object
  // that found its parent gets its position here, but skips the block below that would detach an
  // item and sort it as a free one.
  if (!ParentSetByDerivedClass) {
    if (isBase) LoadParent();
    CSTransform::SetLocalXAndY(node, xLocalPos, yLocalPos);
  }
  SerializableDepthSort.Load(MyCC->DepthSorting);
  if (!ParentSetByDerivedClass && isBase) {
    if (MyCC.Is<Item>()) node->SetParent({});
    MyCC->DepthSorting.SortAtFutureY(node->Position().y);
    CSTransform::SetLocalEulerAngleZ(node, zRot);
  }
  // The record keeps only whether the object is mirrored; its width is the one it was made with.
  if (isBase && xLocalScale != 0) {
    // With a template 1.5 wide, a saved -1 gives -1.5. A width of 0 counts as 1, since the object
    // would otherwise stay flat whatever was saved.
    const float width = std::abs(node->LocalScale().x);
    CSTransform::SetLocalScaleX(node, xLocalScale * (width > 0 ? width : 1));
  }
  VimoSerialization::SetupDepth(MyCC);

  // An inactive object directly inside an item with wrapping is one of its wrapped contents.
  // Adding it only if it is not there yet keeps repeated loads from listing it twice.
  if (auto wrapper = MyCC->ParentContainer().As<Item>(); wrapper && isBase && !IsActive) {
    Wrapping& wrapping = wrapper->WrappingComponent;
    if (wrapping.Enabled) ListExtensions::AddDistinct(wrapping.ContainedItems, node);
  }
  // Comes after the saved place has been applied, because it overwrites that place. The exchange
  // clears the mark, so the object falls once and not at every load.
  if (std::exchange(FallsWhenLoaded, false) && isBase) ComeDownInView();
  ParentSetByDerivedClass = false;
  SaveRecord::Load();
}

void BaseRecord::LoadParent() {
  Ref<Node> node = MyCC->transform();
  if (!parentID) {
    if (MyCC->ParentContainer()) node->SetParent({});
    return;
  }
  // The parent has to be in play by now. An object loaded before its parent has been entered would
  // be treated as having lost it.
  Ref<ComponentContainer> parent = VimoSerialization::Instance()->ComponentContainersInPlay.GetOr(*parentID);
  if (!parent) {
    // The text is built before the call clears `parentID`, which it reads.
    LoseParent(DescribeMissingParent());
    if (MyCC->ParentContainer()) node->SetParent({});
    return;
  }
  node->SetParent(parent->transform());
  // The angle is set here because the flag on the next line makes `Load` skip the step that would
  // set it.
  CSTransform::SetLocalEulerAngleZ(node, zRot);
  ParentSetByDerivedClass = true;
}

std::string BaseRecord::DescribeMissingParent() const {
  std::string detail = "it is in no save";
  Shared<PlaysetScene> scene;
  if (Record parent = PlaysetPlugin::FindSerializableInAnyDictionary(*parentID, scene)) {
    detail = fmt::format("it is in {} in dict {} with prefab path {}", parent->serializableSaveState.CurrentScene,
                         scene ? scene->Title : "none",
                         PathOrUnavailable(parent->serializableSaveState.GetTemplatePath(), parentID->ToString()));
  }
  return fmt::format(
      "{}Expected a parent for {} in dict {} but was unable to find one with stringID: {}, category: {}, current "
      "scene: {}: {}",
      Extensions::Color("SaveSystem: ", Color(1, 0, 1)), MyCC->transform()->Path(), TitleOfSceneHolding(ID()),
      *parentID, EnumName(serializableSaveState.SideWalkCategory), serializableSaveState.CurrentScene, detail);
}

/// Where it was is known only to the parent that was lost: it comes down before the child's eyes instead, in the
/// middle of where the location is seen from when it opens.
void BaseRecord::ComeDownInView() {
  auto item = MyCC.As<Item>();
  Ref<Camera> camera = Camera::Main();
  // Only a free item can be dropped. Anything else stays where `Load` has put it.
  if (!item || !camera || MyCC->ParentContainer()) return;
  const Vec3 view = camera->transform()->Position();
  const float x = GlobalSaveMetaData::TryGetCameraPositionForScene(PlaysetPlugin::CurrentSceneName()).value_or(view.x);
  // A stored camera position that is infinite or not a number gives way to the camera's present x,
  // as it would otherwise put the item out of reach.
  CSTransform::SetXAndY(MyCC->transform(), std::isfinite(x) ? x : view.x, view.y);
  MyCC->DepthSorting.SortAtFutureY(view.y);
  item->FallOnStart = true;
}

void BaseRecord::LoseParent(const std::string& why) {
  Log::Warning("{}. It stays, and comes down on the floor of its place", why);
  NullifyParentIDs();
  FallsWhenLoaded = true;
}

void BaseRecord::InitLoading(Ref<ComponentContainer> container, Shared<BaseRecord> record) {
  // The order matters: the record is bound first, since the search for lost parts goes through its
  // live object. New parts are then added to the list, the children are put in saved order, and
  // only after that are ids matched to them by position.
  BeginLoading(*container, record);
  // A record with a template path belongs to a copy of that template. One without is a fixed
  // object of its location, whose parts know their own ids.
  const bool isMovable = !record->serializableSaveState.GetTemplatePath().empty();
  if (isMovable) TakeNewParts(container, *record);
  container->ArrangePartsAsSaved(record->Hierarchy);
  int index = 0;
  LoadHierarchy(container->transform(), *record, index, isMovable);
  container->PostLoad();
}

void BaseRecord::TakeNewParts(Ref<ComponentContainer> container, BaseRecord& record) {
  List<Ref<ComponentContainer>> parts;
  CollectSavedMembers(container->transform(), parts);
  int missing = parts.Count() - record.Hierarchy.Count();
  // Surplus ids in the record are left in the list, and nothing is added.
  if (missing <= 0) return;
  Log::Warning("{} in {} lacks {} parts that its template has, and takes them as they are made", record.ID(),
               record.serializableSaveState.CurrentScene, missing);
  StateDict& table = TableBeingLoaded(record.ID());
  // A part that a build added stands where the saved ids run out, or where the saved record is of another kind.
  for (int index = 0; index < parts.Count() && missing > 0; ++index) {
    ComponentContainer& part = *parts[index];
    // Take parts P, Q, R and saved ids p, r. If Q and R differ in kind, r does not fit Q, so a new
    // id goes in at 1 and gives p, q, r. If they are of one kind, Q takes r, and R gets the new
    // record at the end.
    if (record.Hierarchy.HasIndex(index) && IsRecordOf(record.Hierarchy[index], part)) continue;
    Shared<SaveRecord> added = RecordOfNewPart(part, record, index, parts.Count());
    // `LoadHierarchy` looks the ids up again, so the new record must be in the table by then.
    table.Set(added->ID(), added);
    record.Hierarchy.Insert(index, added->ID());
    --missing;
  }
}

void BaseRecord::LoadHierarchy(Ref<Node> parent, BaseRecord& base, int& index, bool isMovable) {
  List<IDcomponent>& ids = base.Hierarchy;
  for (Ref<Node> node : parent->Children()) {
    Ref<ComponentContainer> child = SavedMemberOn(node);
    if (!child) continue;
    // `index` is shared by the whole recursion and never passes the end of the list, since each
    // member either has an id or is given one before it advances. If nothing is listed, the
    // insertion below therefore appends.
    std::optional<IDcomponent> listed = ids.HasIndex(index) ? std::optional(ids[index]) : std::nullopt;
    if (listed && !isMovable) listed = RepairedID(*child, *listed, ids);
    Record record = listed ? FindRecordBeingLoaded(*listed) : nullptr;
    if (!record) {
      // One lost record costs that part alone: the object and the rest of the save load as the child left them.
      Log::Warning("{}. The part starts afresh", DescribeLostPart(*child, ids, index, listed));
      record = RecordOfLostPart(*child, base, index, isMovable);
      TableBeingLoaded(base.ID()).Set(record->ID(), record);
      if (listed) {
        ids[index] = record->ID();
      } else {
        ids.Insert(index, record->ID());
      }
      listed = record->ID();
    }
    const IDcomponent id = *listed;
    // Advances before the descent, so the parts below this one take the ids that follow its own,
    // as `SaveHierarchy` wrote them.
    ++index;
    if (child.Is<HDPaintableSurface>()) record = AsPaintableRecord(record, id);
    BeginLoading(*child, record);
    // From here on, objects that name this part as their parent can find it in `LoadParent`.
    EnterInPlay(id, child);
    // The children are put in order before the next walk reads them. Done later, the ids would go
    // to the wrong ones.
    child->ArrangePartsAsSaved(ids);
    LoadHierarchy(node, base, index, isMovable);
  }
}

bool BaseRecord::ShouldSpawn() {
  // What a location ships already stands in its scene, so only objects made in play are spawned,
  // and of those only base objects: a part comes with the copy of its base.
  const bool madeInPlay = ID().OriginalScene == IDcomponent::kInstantiatedScene || ID().IsHDInstantiated();
  return madeInPlay && SerializableDepthSort.SortingType == DepthSort::SortType::Base;
}

Ref<Node> BaseRecord::TemplateToCopy() {
  return VimoSerialization::LoadFromBundle(serializableSaveState.GetTemplatePath());
}

Ref<Node> BaseRecord::SpawnInstance() {
  Ref<Node> original = VimoSerialization::LoadFromBundle(serializableSaveState.GetTemplatePath());
  if (!original) return nullptr;
  const Ref<Node> copy = VimoSerialization::Instance()->TakeCopyAhead(*this, original);
  Ref<Node> instance = copy ? Place(copy) : Instantiate(original);
  instance->Name = original->Name;  // What a location ships is made anew at every visit, and keeps its name.
  return instance;
}

bool BaseRecord::TrySpawn() {
  // A record with a live object is already in play, and spawning it again would make a second
  // object for one id.
  if (MyCC || !ShouldSpawn()) return false;
  Ref<Node> instance = SpawnInstance();
  Ref<ComponentContainer> container = instance ? instance->GetComponent<ComponentContainer>() : nullptr;
  if (!container) return false;
  EnterInPlay(ID(), container);
  // `shared_from_this` works only if a shared pointer already owns the record, which is why
  // records are made with `MakeShared`.
  InitLoading(container, std::static_pointer_cast<BaseRecord>(shared_from_this()));
  return true;
}
