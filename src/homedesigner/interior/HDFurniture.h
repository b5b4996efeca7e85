#pragma once

#include "frame/CountedBehaviour.h"
#include "graphics/GraphicsForward.h"
#include "homedesigner/interior/HDDraggableComponent.h"
#include "homedesigner/interior/HDFurnitureFittingContext.h"
#include "homedesigner/interior/HDSurface.h"

class CollisionArea;
class ComponentContainer;
class HDFurnishableSurface;
class HDFurnitureOutline;
class HDSceneFurnishingContext;
class HDSceneManager;

class TouchInputParser;
struct VTouch;

/// A piece of furniture that edit mode moves about: held, it shows where it would land on a wall or the floor, clear
/// of other pieces, and wobbles where it cannot stay; let go, it glides to the nearest free place and stays there, or
/// floats where it is on the screen until it is picked up again. It keeps other pieces off its footprint.
class HDFurniture : public CountedBehaviour, public ISurfaceObstructor {
 public:
  enum class PositionStatus { Surface = 0, TrashArea = 1, Invalid = 2 };
  struct PosAndSurf {
    Vec2 Pos{0};
    Ref<HDFurnishableSurface> Surf;
  };

  static constexpr float kReleaseSqrDist = 25;     ///< A let-go piece glides at most 5 units.
  static constexpr float kAttractSqrDist = 0.16f;  ///< A held piece jumps to a place this near its finger.

  Ref<ComponentContainer> cc;         ///< The piece's main object, which moves.
  Ref<TouchInputParser> touchParser;  ///< What edit mode touches.
  Ref<CollisionArea> collisionArea;   ///< The footprint.
  bool IsCarpet = false;
  bool NoCollisions = false;  ///< Neither blocks others nor is blocked by what may be ignored.
  HDSurfType surfaceType = HDSurfType::Floor;
  List<Ref<SVGMeshComponent>> outlineSourceMeshes;

  Ref<ComponentContainer> MainComponentContainer() const { return cc; }
  Ref<CollisionArea> CollisionArea() const { return collisionArea; }
  Ref<TouchInputParser> EditModeTouchParser() const { return touchParser; }
  bool IsBeingDragged() const { return m_dragCpt.IsDragging; }
  const HDDraggableComponent& DragComponent() const { return m_dragCpt; }
  PositionStatus PosStatus() const { return m_targetPosStatus; }
  HDSurfType SurfaceType() const override { return surfaceType; }
  bool CantIgnore() const override { return false; }
  bool IsAttachedToASurface() const { return static_cast<bool>(m_currentSurf); }
  Ref<HDFurnishableSurface> CurrentSurface() const { return m_currentSurf; }
  Vec2 TargetPos() const { return m_targetPos; }

  void InitSurfaces(HDSceneFurnishingContext& context);
  void SnapAndAttachToClosestSurface(bool instant, bool constrainToVisibleArea, float maxSqrDist, bool placedAtStart);
  /// Ends the drag, as a lifted finger would.
  void ForceRelease();
  /// Shrinks it away, and destroys it with its save.
  void PopDelete();
  void Delete();
  void TryToShowFlipButton();
  /// A piece made from a template of these names can be flipped.
  void TryToAddFlippableScript(const List<std::string>& templateNames);
  /// Where it is heading, not where it passes.
  Rect GetVudizCollisionRect() const override;
  /// All that edit mode touches of it, which is all that it shows, where it is heading.
  Rect GetVudizDrawingRect() const;
  /// Moves it, not yet attached, to the nearest place inside `screenArea` (pixels of the screen) where its footprint
  /// fits and the whole of its drawing shows there and stands clear of `taken`, the drawings of the pieces already
  /// there. False, leaving it, when there is none.
  bool MoveClearOf(const List<Rect>& taken, Rect screenArea);

  void ManagedTick() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  HDSceneFurnishingContext* Context() const;
  void RegenerateAllSurfaces();
  void HandleActiveObstructorsChange(const ISurfaceObstructor* obstructor);
  PosAndSurf FindClosestValidSurfaceAndPos(Vec2 target, bool constrainToVisibleArea, bool placedAtStart);
  void DetachFromCurrentSurface();
  void AttachToSurface(Ref<HDFurnishableSurface> surface);
  Routine WaitAndSort(float seconds, Ref<HDFurnishableSurface> surface);
  Routine WaitAndShowFlipButton();
  void DeleteNoDestroy();
  void ShowHideOutline(bool visible);
  Rect GetCollisionRectAtTargetPos() const;
  Vec2 FingerInVudiz(const VTouch& touch) const;
  void SortAs(Ref<HDFurnishableSurface> surface, bool forceToFront);

  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnForceRelease(const VTouch& touch, bool inside);
  void Release();

  HDDraggableComponent m_dragCpt;
  Ref<HDFurnitureOutline> m_outline;
  Vec2 m_targetPos{0};
  Ref<HDFurnishableSurface> m_currentSurf;
  PositionStatus m_targetPosStatus = PositionStatus::Surface;
  std::optional<HDFurnitureFittingContext<HDFurnishableSurface>> m_fittingContext;
  Vec2 m_screenPos{0};
  bool m_outlineIsVisible = false;
  HDSceneFurnishingContext* m_cachedFurnishingCtx = nullptr;
  Ref<HDSceneManager> contextOwner_;  ///< The manager whose context it is, if it is one's.
  bool ownedByManager_ = false;
  Routine sortRoutine;
  bool sortRoutineStarted_ = false;  ///< Once started, a snap first undoes what it did.
  bool listensToObstructors_ = false;
};
