#pragma once

#include "frame/BTree.h"
#include "frame/QuickList.h"
#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"
#include "persistence/IDcomponent.h"

class CollisionArea;
class DepthSortExtender;

/// The part that gives an object its z, and so decides what covers what.
///
/// A free object gets a slab of depth, in the order of the objects' feet: lower is nearer. An attached object is
/// stacked behind or ahead of what it hangs on, inside that one's slab. Changes are queued, and `SceneDepthHandler`
/// carries them out at the end of the frame.
class DepthSort : public KeloComponent {
 public:
  /// Only a `Base` object can stand free.
  enum class SortType { None, Internal, Base };
  /// `Front` and `Back` go beyond everything else on the enclosing base object.
  enum class SortOrder { BehindParent, AheadParent, Front, Back };
  enum class SortBasesBy { Normal, Height, InvHeight };
  using AttachEvent = Event<Ref<ComponentContainer>>;

  /// Copy it to clone it.
  struct SerializableDepthSort {
    int SiblingIndex = 0;
    List<IDcomponent> AttachedBases;
    SortType SortingType = SortType::None;

    void Save(Ref<Node> transform, const DepthSort& sorter);
    void SaveAttachedBases(Ref<Node> transform, const DepthSort& sorter);
    void Load(DepthSort& sorter) const;
    /// Once every object of the scene is in play.
    void LateLoadAttachedBases(DepthSort& sorter) const;
  };

  static constexpr float Padding = 0.025f;  ///< Added to every thickness.
  /// Between the far side of the last slab and the main camera's far plane, when the plane follows the slabs.
  static constexpr float FarPlaneMargin = 5;

  /// The free objects, by `GetTheY`.
  static BTree<Ref<DepthSort>> BaseDepthHandlers;
  /// Every `Base` sorter that has had its first frame, free or not.
  static inline List<Ref<DepthSort>> AllBaseDepthHandlers;
  /// Where the nearest slab starts.
  static inline float minDepth = 0;

  SortType SortingType = SortType::None;
  SortOrder SortInHierarchy = SortOrder::BehindParent;  ///< Attaching replaces it with the parent's `SortKidsInto`.
  Ref<CollisionArea> SortArea;                          ///< Its bottom is the object's foot. `Base` needs one.
  bool NeverPartlyInFront = false;                      ///< Hides an object as soon as it covers one of its ends.
  int OverrideThicknessWithPathCount = -1;
  SortOrder SortKidsInto = SortOrder::BehindParent;
  SortBasesBy SortAttachedBasesBy = SortBasesBy::Normal;

  Ref<DepthSortExtender> Extender;
  List<Ref<ComponentContainer>> AttachedBases;  ///< Every base object attached anywhere below.
  int SiblingIndex = -1;                        ///< As saved.
  bool ForceToFront = false;
  Ref<ComponentContainer> owner;
  Ref<Node> overrideSortParent;
  List<Ref<ComponentContainer>> overrideSortChildren;

  // While attached.
  Ref<DepthSort> CurrentBaseSorter;  ///< The outermost base sorter.
  Ref<DepthSort> parentBaseSorter;   ///< The nearest one above.
  Ref<ComponentContainer> parentCc;

  /// About an object that comes to or leaves this one. The "post" events wait for the end of the frame.
  AttachEvent OnAttachPre, OnAttachPost, OnDetachPre, OnDetachPost;
  /// The same, about an object that comes to or leaves a base object which hangs on this one.
  AttachEvent OnAttachedToChildPost, OnDetachedFromChildPre;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnFirstFrame();
  /// Measures the object again, and takes it out of the order and the queues.
  void Reset();
  void Cleanup();
  static void CleanStatics();

  // Attaching.

  /// `processLater` puts the "post" events after those of this frame's detachments.
  void AttachToParentDepthSorter(Ref<Node> parent, bool processLater = false, int siblingIndex = -1);
  void DetachFromParentDepthSorter();
  /// Sorts the object as a child of `parent` without making it one.
  void AttachToOverrideSortParent(Ref<Node> parent);
  void DetachOverrideSortParent();
  /// Lets a parentless object stand free.
  void OverrideAddToBaseDepthHandlers() { BaseDepthHandlers.Add(baseNode_); }
  bool IsInBaseDepthHandlers() const { return BaseDepthHandlers.Contains(baseNode_); }

  // Requests, which go to the outermost base sorter.

  void Sort() { SortAtFutureY(kInfinity); }
  /// Sorts as if the object were at that height already.
  void SortAtFutureY(float futureY);
  void CalculateBaseThickness();
  void UpdateInternalHierarchy(SortOrder order);
  void ChangeSortArea(Ref<CollisionArea> area);

  // The sort hierarchy: the nodes' own, with adopted children under their adopters.

  Ref<Node> GetParent() const;
  Ref<DepthSort> GetParentBaseDepthSort() const;
  /// The outermost base sorter at or above this. Logs an error when there is none.
  Ref<DepthSort> GetBasiestDephtSort();
  bool HasAdoptedChildren() const { return !overrideSortChildren.Empty(); }
  /// The active ones, the owner included.
  List<Ref<ComponentContainer>> GetComponentContainersInChildren() const;
  int GetChildCount() const;
  /// Empty for a child that has no container or is adopted by another.
  Ref<ComponentContainer> GetComponentContainerInChild(int index) const;
  /// What it was detached from, until the end of that frame.
  Ref<ComponentContainer> GetPrevParentCC() const { return prevParentCC_; }

  // Measures.

  /// Local bounds: x and y are the sort area's, and z takes in everything attached.
  const Bounds& Thickness() const { return accumulatedSize_; }
  /// Infinite when there is none.
  float GetFutureYPos() const { return futureY_; }
  /// The sort key: the height of the object's foot.
  float GetTheY() const;
  void CalculateInstanceThickness();
  /// Whether wider objects nearer than `depth` would hide the foot of `testArea`. Their areas are added to `found`.
  static bool SmallerThanOtherObject(Ref<ComponentContainer> object, Ref<CollisionArea> testArea, float depth,
                                     List<Ref<CollisionArea>>& found);

 private:
  friend class SceneDepthHandler;
  struct Foot;
  struct Drawing;

  void JoinParent(Ref<Node> parent);
  void OrderAmongSiblings(Ref<Node> parent);
  void NoteCharacterPlayedWith() const;
  void NotifyAttachmentPointAncestors(AttachEvent DepthSort::* event) const;
  void FinishAttach();
  void FinishDetach();

  bool GrowsAhead() const { return SortInHierarchy == SortOrder::AheadParent || SortInHierarchy == SortOrder::Front; }
  bool DrawingChanged() const;
  Bounds MeasureDrawing();
  Bounds MeasureAnimation(Ref<MeshAnimationAsset> animation);
  void GrowHierarchy();
  void GrowDescendants();
  bool GrowChildren(DepthSort& base, bool frontsAndBacks);
  void GrowInto(DepthSort& parent);
  static void AssignSlabs(bool adjustFarPlane);
  Ref<CollisionArea> AreaHiding(const Foot& foot, float depth) const;

  float futureY_ = kInfinity;
  Bounds selfThickness_;
  Bounds accumulatedSize_;
  float sortParentLocalZ_ = 0;
  Ref<ComponentContainer> prevParentCC_;
  Shared<Drawing> drawing_;  ///< What the thickness was measured from.
  bool hasSetup_ = false;
  bool needsGrowSetup_ = false;

  BTreeNode<Ref<DepthSort>> baseNode_;
  QuickListNode<Ref<DepthSort>> sortNode_, attachNode_, detachNode_, attachLaterNode_, thicknessNode_;
};
