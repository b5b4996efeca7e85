#pragma once

#include <optional>
#include <string>

#include "frame/CountedBehaviour.h"
#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"
#include "objects/SaveState.h"
#include "objects/TagBehaviour.h"
#include "placement/DepthSort.h"

class OverrideSortBehaviour;
class PlaysetLitObject;
class PlaysetObject;
class PlaysetScene;
class StainMaker;

/// The base of every interactive or saved object: it owns the parts, the identity, the depth sorter and the save
/// record. A node has at most one. An object whose sorter is `Base` is a base object, which is saved and sorted
/// together with the containers below it.
class ComponentContainer : public CountedBehaviour {
 public:
  enum class LoadType { NOT, LOADING, LOADED };

  class SerializableInternalCC;
  class SerializableBaseCC;

  /// From the first quit notice on, objects go without cleaning up after themselves.
  static bool ApplicationQuitting;

  ComponentContainer();
  ~ComponentContainer() override;
  /// Every container of the scenes, active or not, in the order of the hierarchy: what
  /// `Scenes::FindAll<ComponentContainer>(Search::IncludeInactive)` gives, found without a walk over all the nodes
  /// that hold none.
  static List<Ref<ComponentContainer>> AllInScenes();

  SaveState MySaveState;
  DepthSort DepthSorting;

  /// A subclass lists its parts here, with `AddParts`, before it calls the base `OnCreate`.
  List<Ref<KeloComponent>> MyComponents;
  LoadType LoadedThis = LoadType::NOT;
  bool DestroyedBySidewalk = false;  ///< It is in a pool: destroying it keeps its save data.
  bool HasSICCEverBeenNotNull = false;
  bool IsFalling = false;
  bool IsRotating = false;

  // These register themselves.
  Ref<Vimo::TagBehaviour> TagBehaviour;
  Ref<Vimo::AcceptableTagsBehaviour> AcceptableTagsBehaviour;
  Ref<Vimo::UnAcceptableTagsBehaviour> UnAcceptableTagsBehaviour;
  Ref<::OverrideSortBehaviour> OverrideSortBehaviour;
  Ref<StainMaker> MyStainMaker;
  Ref<PlaysetLitObject> cachedPLO;

  /// Raised by surfaces. Other receivers have the events of `DepthSorting`.
  Event<Ref<ComponentContainer>> OnAttachPost, OnDetachPost;
  Event<Ref<PlaysetObject>> OnObjectLandedOnThis, OnObjectLandedOnThisAndBounced;
  Event<Ref<Node>, const List<IDcomponent>&> OnSaveHierarchyDebug;

  void OnAfterAssetLoad() override;
  /// Creates the listed parts from the last to the first, the sorter and the identity before them.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void OnAppQuit() override;
  /// Shows the loaded state of an object that the home designer made from a record.
  virtual void SyncLoadStateWhenInstantiated() {}
  /// Its record has been bound, and those of the objects below it are bound next, in the order of `saved`: an object
  /// that moves its parts between its own children in play puts them back as they were saved.
  virtual void ArrangePartsAsSaved(const List<IDcomponent>& /*saved*/) {}
  /// The records of this base object and of its children have been bound, but not yet loaded.
  virtual void PostLoad() {}
  virtual Shared<SerializableInternalCC> ConstructSerializableObject();

  const Shared<SerializableInternalCC>& MySICC() const { return sicc_; }
  void SetMySICC(Shared<SerializableInternalCC> record);
  /// Makes the object and the record refer to each other.
  void BindRecord(Shared<SerializableInternalCC> record);

  bool IsBase() const { return DepthSorting.SortingType == DepthSort::SortType::Base; }
  bool IsSaved() const { return !MySaveState.ignoreSerialize; }
  bool IsLoading() const { return LoadedThis == LoadType::LOADING; }
  bool HasTag(Tag tag) const;
  /// The container on the parent node, if there is one.
  Ref<ComponentContainer> ParentContainer() const;

  /// This or the nearest base object above it. A node without a container ends the search.
  Ref<ComponentContainer> GetBaseObject();
  /// As `GetBaseObject`, but passes over nodes without a container.
  static Ref<ComponentContainer> GetBaseObjectForTransform(Ref<Node> start);
  /// The outermost base object at or above this.
  Ref<ComponentContainer> GetBasiestObject();
  /// Appends the base objects above this one, nearest first.
  void GetAllParentBaseObjects(List<Ref<ComponentContainer>>& found) const;
  /// The one nearest the camera; of equals, the last.
  template <class T>
  static Ref<T> GetComponentContainerWithLowestZ(const List<Ref<T>>& containers);

  std::string GetTemplatePath() const;
  /// Leaves the renderers of inactive descendants alone.
  void SetRenderersEnabled(bool enabled);
  List<Ref<ComponentContainer>> GetSerializableChildCCs() const;
  /// Leaves out what belongs to pickable objects below `start`.
  static void GetAnimatorsInHierarchyRecursively(Ref<Node> start, List<Ref<MeshAnimator>>& found);

  // These log an error when there is no such component.
  template <class T>
  Ref<T> GetSafeComponent() const {
    return NullCheckComponent(GetComponent<T>());
  }
  template <class T>
  Ref<T> GetSafeComponentInChildren() const {
    return NullCheckComponent(GetComponentInChildren<T>());
  }
  template <class T>
  Ref<T> GetSafeComponentInParent() const {
    return NullCheckComponent(GetComponentInParent<T>());
  }

 protected:
  template <class... Parts>
  void AddParts(Parts&... parts) {
    // Room for these, and for the identity and the sorter that the base adds after them.
    MyComponents.Reserve(MyComponents.Count() + static_cast<int>(sizeof...(Parts)) + kOwnParts);
    (AddPart(parts), ...);
  }

 private:
  template <class Part>
  void AddPart(Part& part) {
    MyComponents.Add(&part);
  }
  /// One made on demand gets its hooks once it has been made, which content does before these.
  template <class Part>
  void AddPart(OnDemand<Part>& part) {
    if (Part* made = part.Find()) MyComponents.Add(made);
  }
  template <class T>
  Ref<T> NullCheckComponent(Ref<T> component) const {
    if (!component) ReportMissingComponent(TypeName<T>());
    return component;
  }
  void ReportMissingComponent(std::string_view type) const;

  static constexpr int kOwnParts = 2;

  Shared<SerializableInternalCC> sicc_;
  bool authored_ = false;
  size_t placeAmongAll_ = 0;  ///< In the list of every container that exists, live or not.
};

/// The root of every save record; by itself, it holds only an identity. Always made with `MakeShared`.
///
/// A subclass's `Clone`, `Save` and `Load` handle its own fields, then call the base's. The records of parts are
/// plain values within it.
class ComponentContainer::SerializableInternalCC : public std::enable_shared_from_this<SerializableInternalCC> {
 public:
  using Record = Shared<SerializableInternalCC>;
  using StateTable = Table<IDcomponent, Record>;

  virtual ~SerializableInternalCC() = default;

  SaveState::SerializableSaveState serializableSaveState;

  bool HasBeenSaved = false;
  bool HasUpdatedSceneAndSidewalkCategory = false;
  int SidewalkIndex = -1;
  Ref<ComponentContainer> MyCC;  ///< Empty while the object is not in play.

  /// Brings a record of an older save up to date. `original` is its counterpart in the location's shipped state.
  virtual void Migrate(int fromVersion, Record original, Shared<PlaysetScene> scene, StateTable& activeState);
  /// Fills `target`, or a new record of this class, and returns it. An override reads:
  ///
  ///     auto copy = GetObjAsType<SerializableLamp>(target);
  ///     copy->lit = lit;
  ///     return SerializableBaseCC::Clone(copy);
  virtual Record Clone(Record target = {}) const;
  virtual bool ShouldSpawn() { return false; }
  virtual bool TrySpawn() { return false; }
  virtual Ref<Node> SpawnInstance() { return {}; }
  virtual void Save();
  virtual void Load();
  /// Every record of the location has been loaded.
  virtual void PostLoadAll() {}
  /// Notes, once in each save, which scene the object is in.
  virtual void UpdateSceneAndSideWalkCategory();
  /// The record is being trashed.
  virtual void Reset() {}

  /// The persistent type id that this record's class was registered with.
  int GetUniqueID() const;
  const IDcomponent& ID() const { return serializableSaveState.IDComponent; }
  void ForceUpdateSceneAndSideWalkCategoryOnSICC(const std::string& scene, SidewalkCategoryID category);

  /// A new T for an empty record; empty for a record that is no T.
  template <class T>
  static Shared<T> GetObjAsType(const Record& record) {
    return record ? record.As<T>() : MakeShared<T>();
  }
  /// Files the record with `scene`, or with the sidewalk or the cache when that is where it belongs.
  static void SelectSaveDict(Record record, Shared<PlaysetScene> scene, bool originalState, bool isRead);
  static void RemoveFromOtherDicts(Record record, Shared<PlaysetScene> scene, const IDcomponent& id);

 protected:
  /// The live object, which must be a T.
  template <class T>
  T& Live() const {
    return *MyCC.As<T>();
  }
  /// Gives the live object's scene to the containers that are saved with it, and records to those that lack one.
  void StampChildren(Ref<Node> parent, bool withCategory) const;
};

/// The record of a base object: its place, its parent, and the ids of the containers that are saved with it.
class ComponentContainer::SerializableBaseCC : public SerializableInternalCC {
 public:
  DepthSort::SerializableDepthSort SerializableDepthSort;
  List<IDcomponent> Hierarchy;  ///< Parents before their children.
  float xLocalPos = 0;
  float yLocalPos = 0;
  float zRot = 0;
  bool ParentSetByDerivedClass = false;  ///< Set it before the base `Load` to place the object yourself.
  bool IsActive = false;
  float xLocalScale = 0;  ///< -1 when mirrored; 0 in records that never stored it.
  std::optional<IDcomponent> parentID;
  std::optional<IDcomponent> parentBaseID;
  /// Not saved. Set on a record whose parent was lost: once loaded, the object comes down on what lies below it.
  bool FallsWhenLoaded = false;

  Record Clone(Record target = {}) const override;
  bool ShouldSpawn() override;
  bool TrySpawn() override;
  Ref<Node> SpawnInstance() override;
  /// The template that spawning it copies, or none when it is spawned otherwise (from a pool, say). The copy may be
  /// made ahead, in the frames before its location is built.
  virtual Ref<Node> TemplateToCopy();
  void Save() override;
  void Load() override;
  void UpdateSceneAndSideWalkCategory() override;

  void NullifyParentIDs();

  /// Lets go of a parent that no save holds, or that is not in play: the object stays, with a warning, and comes
  /// down on the floor of its place.
  void LoseParent(const std::string& why);

  /// Binds a record to an object in play, and the records that it lists to the object's children.
  static void InitLoading(Ref<ComponentContainer> container, Shared<SerializableBaseCC> record);
  static void SaveHierarchy(Ref<Node> parent, List<IDcomponent>& ids);
  /// A spawned object whose saved record lacks parts that its template has, as when a later build added them, takes
  /// them with a warning: as its location ships them, or as the template makes them.
  static void TakeNewParts(Ref<ComponentContainer> container, SerializableBaseCC& record);
  /// Binds the records that `base` lists to the saved parts below `parent`, from `index` on. A part whose record no
  /// save holds, or that the list lacks, takes a record anew with a warning, and the list names it from then on.
  static void LoadHierarchy(Ref<Node> parent, SerializableBaseCC& base, int& index, bool isMovable);
  static bool CCIsInOpenScene(Ref<ComponentContainer> container);
  static bool SICCIsInOpenScene(const Record& record);

 private:
  void SavePlace();
  void LoadParent();
  std::string DescribeMissingParent() const;
  void ComeDownInView();
};

template <class T>
Ref<T> ComponentContainer::GetComponentContainerWithLowestZ(const List<Ref<T>>& containers) {
  Ref<T> nearest;
  float lowest = kInfinity;
  for (Ref<T> container : containers) {
    float z = container->transform()->Position().z;
    if (z > lowest) continue;
    lowest = z;
    nearest = container;
  }
  return nearest;
}
