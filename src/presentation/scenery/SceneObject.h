#pragma once

#include "objects/ComponentContainer.h"
#include "placement/Draggable.h"
#include "placement/SceneBlocker.h"
#include "presentation/sound/PlayRandomClip.h"
#include "tappables/RemoteControlled.h"
#include "tappables/StatelessTappableObject.h"
#include "tappables/TappableObject.h"

/// A prop that stays in its location, and can be dragged within bounds, switched or tapped. It has all these parts,
/// and content enables those it needs.
class SceneObject : public ComponentContainer {
 public:
  class SerializableSceneObject;

  SceneBlocker Blocker;
  Draggable Drag;
  TappableObject Tappable;
  StatelessTappableObject StatelessTappable;
  RemoteControlled RemoteControl;  ///< Enabled, it does the switching in place of taps.
  PlayRandomClip OnTouchSound, OnTapSound, OnReleaseSound, OnMoveStartSound;

  Ref<TouchInputParser> TouchParser;  ///< The one on its node, if any.

  /// Whether a release now would be soon enough after the pick.
  bool CountsAsTap() const;
  void RegisterFallthrough();

  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnHold(const VTouch& touch, bool insideTouchArea);
  void OnMove(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnTap();

  bool hasMovedSinceTouch = false;
  float timeLastPicked = 0;
  bool hasRunStart = false;
};

class SceneObject::SerializableSceneObject : public SerializableBaseCC {
 public:
  TappableObject::SerializableTappableObject serializableTappableObject;
  Draggable::SerializableDraggable serializableDraggable;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
