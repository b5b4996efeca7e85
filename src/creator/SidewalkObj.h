#pragma once

#include "characters/Walking.h"
#include "creator/AgeSetting.h"
#include "objects/AttachableComponent.h"
#include "objects/PlaysetObject.h"

/// Something that can stand in the sidewalk's row. Released over the row it joins it, dragged sideways it takes the
/// whole row along, and dragged upwards it leaves.
class SidewalkObj : public PlaysetObject {
 public:
  using AgeSetting = ::AgeSetting;
  class SerializableSidewalkObj;

  /// The one whose drag moves the row.
  static inline Ref<SidewalkObj> SidewalkObjControllingSideWalk;

  AttachableComponent Attachable;

  Walking WalkingComponent;
  double InteractedWithTimeStamp = 0;  ///< Seconds since 15 October 2015 began in UTC.
  bool IsOnSideWalk = false;
  Vec2 sidewalkPosition;  ///< Its place, in the floor's space.

  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnHold(const VTouch& touch, bool inside) override;
  void OnMove(const VTouch& touch, bool inside) override;
  bool MiddleOnRelease(const VTouch& touch) override;

  virtual void BeginSidewalkDrag() {}
  virtual void EndSidewalkDrag() {}
  virtual void RemoveFromSidewalk(const VTouch& /*touch*/) {}
  virtual void PostAddToSidewalk() {}
  /// The row is being emptied, for another page or category.
  virtual void ReturnToPool() {}
  /// What must touch the sidewalk for the object to join it.
  virtual Ref<CollisionArea> SidewalkDetectionArea() const = 0;
  /// It was lifted out of the row, and has now been put down elsewhere.
  virtual void DoPendingReleaseEvent() { pendingSelectEvent_ = false; }

  /// It walks there once `IsWalking` is set.
  void SetSidewalkPosition(Vec2 position, float walkSpeedModifier);
  void SetDefaultWalkSpeed() { WalkingComponent.WalkSpeed = Walking::kDefaultSpeed; }
  void SetLastPlayedWithNow();

  bool ControlsSidewalk() const { return SidewalkObjControllingSideWalk == this; }
  void SetUpSideWalkDragging();
  void ReleaseCharacterControllingSideWalk(const VTouch& touch);
  void PutCharacterInSideWalk(bool usedToControlSidewalk, bool addToMiddle);
  void DragOutsideSidewalk(const VTouch& touch);

  /// How far it reaches from its origin, with all that it carries.
  float ExtraWidthLeft() const;
  float ExtraWidthRight() const;

 private:
  void Touching(const VTouch& touch);
  bool IsOverOpenSidewalk() const;
  std::pair<float, float> WorldSpan() const;

  bool pendingSelectEvent_ = false;
};

class SidewalkObj::SerializableSidewalkObj : public PlaysetObject::SerializablePlaysetObject {
 public:
  /// Whether its slot is in the loaded chunk.
  bool ShouldSpawn() override;

  /// Negative when this record has the higher priority, and so comes first.
  int CompareTo(const SerializableSidewalkObj& other) const;
  virtual double PriorityForSorting() const = 0;
  virtual AgeSetting GetSilhouetteAge() const { return AgeSetting::Adult; }
};
