#pragma once

#include "presentation/scenery/SceneObject.h"

class ScrollingBackground;
class TheatricCurtainTrigger;

/// A stage's curtain and its sets: a cord's pull closes the curtain, exchanges the set behind it, and opens it on the
/// new one; a tap opens or closes it. A drag across it scrolls the location, so the large curtain never blocks that.
class TheatricCurtain : public SceneObject {
 public:
  class SerializableTheatricCurtain;

  /// A stage set: its backdrop group and the props that are moved onto the stage with it.
  struct ToggleSet {
    struct SetObject {
      Ref<ComponentContainer> Object;  ///< Bound again to its restored copy after a load.
      Ref<Node> Transform;             ///< Its height is the prop's on stage.
    };

    Ref<TheatricCurtainTrigger> Trigger;  ///< None for the empty stage.
    Ref<Node> ToggleStuff;
    List<SetObject> SetObjects;
  };

  static constexpr int EMPTY_INDEX = 4;
  static constexpr int OFF_SCREEN_OFFSET = 50;  ///< Height that the props of the other sets wait at.
  static constexpr float OPEN_HEIGHT = 15.24f;  ///< Of the raised curtain.

  List<ToggleSet> AllSets;
  int CurStageSet = EMPTY_INDEX;
  bool snapToOriginalHeight = true;  ///< Open, or opening.
  Vec2 targetPos;
  bool TouchInternalBusy = false;  ///< A move or a change of set is under way.
  Ref<ScrollingBackground> ScrollBackground;
  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> SnapDownAnimation;
  PlayRandomClip SnapUpSound, SnapDownSound;

  void OnTrigger(Ref<TheatricCurtainTrigger> trigger);
  Routine SwitchSet(int newSetIndex);
  void ActivateSet(int stageSetIndex);
  void SetSnapUp();
  void SetSnapDown();
  Routine MoveCurtain();
  Routine LateStart();
  void OnPicked(const VTouch& touch, bool insideTouchArea);
  void OnReleased(const VTouch& touch, bool insideTouchArea);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnCreate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void BindRestoredProps(const List<IDcomponent>& saved);
};

class TheatricCurtain::SerializableTheatricCurtain : public SceneObject::SerializableSceneObject {
 public:
  int CurrentStageSetIndex = EMPTY_INDEX;
  List<IDcomponent> StageSetObjectIdComponents;  ///< Of every set prop that is saved, by set and then prop.
  bool SnapToOriginalHeight = true;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
