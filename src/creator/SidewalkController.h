#pragma once

#include "objects/ComponentContainer.h"

class ScrollingBackground;
class SidewalkEntryPointsOnboardingBehaviour;
class SvgMeshInterface;

/// Opens and closes the drawer of characters below a location, by lowering the camera, and keeps it under the camera.
class SidewalkController : public ComponentContainer {
 public:
  static constexpr float SIDEWALK_POS_Y_OFFSET = -9.87f;   ///< From the camera's height.
  static constexpr float SHOW_SIDE_WALK_POSITION = -5.5f;  ///< How far the camera sinks.

  static inline Ref<SidewalkController> Instance;
  static inline bool SidewalkOpen = false;

  Ref<Node> SideWalkParentTransform;
  Ref<ComponentContainer> CategorySign;
  List<Ref<SvgMeshInterface>> LightingObjects;  ///< Drawn unlit.

  Event<> OnSideWalkOpen, OnSideWalkClose;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void ManagedLateTick() override;
  void OnDeactivate() override;

  static bool IsSideWalkOpen() { return SidewalkOpen; }
  /// The row is being dragged, or is changing its page or category.
  static bool TouchLocked();
  void SetSidewalkState(bool open);
  void ToggleSideWalk() { SetSidewalkState(!SidewalkOpen); }
  /// Opens it a second from now.
  void DelayedSidewalkOpening(SidewalkCategoryID categoryToEnter);

 private:
  void OpenSidewalk();
  void CloseSidewalk();
  Routine DelayedOpenSidewalk(SidewalkCategoryID categoryToEnter);
  void OnBackgroundTap();
  void FollowCamera();

  Ref<ScrollingBackground> scrollingBackground_;
  Ref<SidewalkEntryPointsOnboardingBehaviour> entryPointOnboardingController_;
  float cameraOffsetY_ = 0;
};
