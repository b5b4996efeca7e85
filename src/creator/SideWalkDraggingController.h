#pragma once

#include "objects/ComponentContainer.h"
#include "placement/Draggable.h"

namespace engine {
class ParticleSystem;
}
class CharacterSilhouette;
class TouchInputParser;
struct VTouch;

/// The sidewalk's endless pavement. Dragged a little it springs back, and dragged far it turns to the next page.
class SideWalkDraggingController : public ComponentContainer {
 public:
  static inline Ref<SideWalkDraggingController> Instance;

  Draggable Drag;
  Ref<CollisionArea> CharacterDetectionArea;    ///< What is released over it joins the row.
  List<Ref<Node>> Tiles;                        ///< From left to right.
  Ref<ParticleSystem> CharacterSpawnParticles;  ///< A template.
  Ref<Node> BaseLocalPositionOnThis;
  List<Ref<Node>> Followers;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  Ref<TouchInputParser> GetTouchParser() const { return touchParser_; }
  /// True while the sidewalk is closed.
  bool IsTouchBusy() const;
  bool IsSwitchingChunk() const { return switchingChunk_; }
  bool IsDraggingSidewalk() const;

  void OnOpenSidewalk();
  void OnCloseSidewalk();
  void CenterSidewalk() { GlideTo(0); }
  /// Follows a change in the row's length.
  void UpdateMinAndMaxPositions();
  /// Moves at most one tile from one end to the other, and tells whether it did.
  bool UpdateWrapping();
  /// Ends a drag of the pavement or of someone on it.
  void OnRelease(const VTouch& touch, bool inside);
  /// Going right brings in the silhouettes on the left.
  void DragInNewChunk(bool goingRight);

  /// Shows the puff in which someone appears at `position`.
  static void PlaySpawnParticles(Ref<ParticleSystem> effect, Vec3 position);

 private:
  Routine LayTiles();
  void OnPick(const VTouch& touch, bool inside);
  void OnMove(const VTouch& touch, bool inside);
  float X() const { return transform()->LocalPosition().x; }
  void MoveWithRow(float x);
  void GlideTo(float x);
  void Glide();
  void Clamp();
  void ChunkSwitchUpdate();
  void FinishChunkSwitch(List<Ref<CharacterSilhouette>> silhouettes);

  Ref<TouchInputParser> touchParser_;
  float tileWidth_ = 0;
  float triggerSwitchDistance_ = 0;
  bool autoMove_ = false;
  float targetPosition_ = 0;
  bool switchingChunk_ = false, goingRight_ = false;
  float chunkSwitchingFrom_ = 0, chunkSwitchCurrentLerpTime_ = 0;
};
