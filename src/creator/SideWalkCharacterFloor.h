#pragma once

#include <array>

#include "objects/ComponentContainer.h"

namespace engine {
class SoundClip;
}
class SidewalkCategorySign;
class SidewalkController;
class SidewalkObj;

/// Stands beyond an end of the row for someone on the next page.
class CharacterSilhouette : public ComponentContainer {
 public:
  static constexpr float VISIBILITY_OFFSET = 1.5f;  ///< How far it peeks in while the sidewalk is open.

  float SidewalkPosition = 0;  ///< The local x that it glides to.

  void OnActivate() override;
  void OnDeactivate() override;
  void ManagedTick() override;
};

/// The sidewalk's row: who stands where, how they walk in and out, and the silhouettes at its ends.
class SideWalkCharacterFloor : public ComponentContainer {
 public:
  using Silhouettes = List<Ref<CharacterSilhouette>>;

  static constexpr float SIDE_WALK_Y_POSITION = -0.2f;
  static constexpr float TARGET_POSITION_SPACING = 3.5f;

  Ref<Node> LeftExit, RightExit;  ///< Anchored to the screen's edges.
  Ref<SidewalkController> MySidewalkController;
  Ref<SidewalkCategorySign> sidewalkCategorySign;
  /// Templates with a `CharacterSilhouette`.
  List<Ref<Node>> AdultSilhouettes, OldPeopleSilhouettes, KidSilhouettes, BabySilhouettes, FantasySilhouettes;

  List<Ref<SidewalkObj>> SidewalkObjsOnSidewalk;  ///< From left to right.
  Silhouettes leftSilhouettes, rightSilhouettes;  ///< Nearest first.

  /// Empty in a scene without a sidewalk.
  static Ref<SideWalkCharacterFloor> Instance();

  void OnCreate() override;
  void OnFirstFrame() override;

  // The row.
  /// Inserts the object by its x. Only one that was dropped by hand changes the stored order.
  void AddSidewalkObjAndFillPosition(Ref<SidewalkObj> object, bool manuallyDropped);
  /// Follows an insertion into the list.
  void PostAdd(Ref<SidewalkObj> object, bool updateSilhouettePositions);
  void RemoveSidewalkObj(Ref<SidewalkObj> object);
  /// Gives everyone a place; they go there when they are made to walk.
  void ReorganizeSidewalkObjs();
  void MakeSidewalkObjsWalk(Ref<SidewalkObj> excludeObj = {});
  /// Makes everyone hurry sideways.
  void OffsetSidewalkObjs(float offset);
  void MoveSidewalkObjsOutOfSight();

  // Walking in and out.
  void OnOpenSidewalk();
  void OnCloseSidewalk();
  void EnterSideWalk();
  void LeaveSideWalkPositionBased();
  void LeaveSideWalkIndexBased();
  /// Local points beyond the screen's edges, as they are while the row is not dragged.
  Vec2 GetLeftEdgePosition(float extraWidthRight, float yPos);
  Vec2 GetRightEdgePosition(float extraWidthLeft, float yPos);

  /// Shows the symptoms of those who are ill.
  void EnableSomeChildEffects();
  /// Silences all that was carried into the row.
  void DisableChildEffects();

  Routine PopulateSilhouettes();
  void PoolAllSilhouettes();

 private:
  enum SilhouetteKind { kAdult, kOld, kKid, kBaby, kFantasy, kKindCount };

  Routine DisableChildEffectsNextFrame();
  void RefillEmptyRow();
  float ExitX(Ref<Node> exit);
  void SendToEdge(Ref<SidewalkObj> object, bool left);
  void PlayFootsteps(int firstOnTheRight, Ref<SoundClip> clip, float maxDistance);

  void CreateNewSilhouettePools();
  static SilhouetteKind KindOfSlot(int slot);
  static Ref<CharacterSilhouette> FindAvailableSilhouetteFromPool(const Silhouettes& pool);
  void PlaceSilhouettes(Silhouettes& placed, int firstSlot, int direction, float edgeX, float peek);
  void MoveSilhouettesInward(float distance);

  static inline Ref<SideWalkCharacterFloor> instance_;
  static inline Ref<Node> silhouettePoolSceneObject_;
  static inline std::array<Silhouettes, kKindCount> silhouettePools_;
};
