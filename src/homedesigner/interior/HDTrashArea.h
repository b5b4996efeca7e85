#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Pointers.h"
#include "frame/CountedBehaviour.h"

class HDDraggableComponent;

/// The bin of edit mode, just inside the left edge of the screen. It slides in once something has been dragged for
/// a while, tips towards what comes near, and takes what is dropped on it.
class HDTrashArea : public CountedBehaviour {
 public:
  static constexpr float HOUSE_FULL_PROMPT_DISPLAY_TIME = 5;  ///< Seconds.

  Ref<Node> TrashSpot;  ///< Where things fly to.
  Ref<Node> trashcanIconTransform, houseFullTooltipTransform, trashcanHoverPosTransform;
  float minSqrDist = 12;         ///< Squared vudiz units: inside the area.
  float maxSqrDist = 25;         ///< From where the icon reacts.
  float activationDelay = 0.8f;  ///< Seconds.

  bool IsVisible() const { return timeSinceActivated_ >= activationDelay; }
  /// The drag's finger, or else its middle, is near enough.
  bool IsInsideArea(const HDDraggableComponent& drag) const;
  bool IsTransformInsideArea(Ref<Node> other) const;
  /// As `IsInsideArea`, by heights alone: level with the bin.
  bool IsInsideAreaY(const HDDraggableComponent& drag) const;
  void KeepItOpenFor(float seconds);
  void ShowHouseFullTooltip();

  void ManagedTick() override;
  void ManagedLateTick() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void CalculateAndUpdateTargetValues();
  void UpdateTargetValues(float t);
  float CalculateClosestDraggedObjDistance() const;

  Vec2 trashcanInitLocalPos{0};
  Vec3 trashcanIconInitScale{1};
  Vec2 trashbinIconTargetLocalPos{0};
  Quat trashbinIconTargetRotation{1, 0, 0, 0};
  Vec3 trashbinIconTargetScale{0};  ///< Nothing shows until the area first opens.
  float timeSinceActivated_ = 0;
  float keepItOpenUntilTime_ = 0;
  Tween promptScaler;
};

/// A button that throws away everything being dragged the moment a second finger presses it.
class HDTrashButtonBehaviour : public Behaviour, public IPointerPressHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void TrashAllFurnitureBeingDragged();
};
