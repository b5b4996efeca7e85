#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"

class ComponentContainer;
class EffectObject;
class FaceAnimator;
class Item;
class ShakeBehaviour;
class SvgMeshInterface;
class TouchInputParser;
struct VTouch;
namespace engine {
class MeshRenderer;
}

/// A robot that blends a smoothie of the flavour that its selector shows when its start button is pressed: it mixes
/// in that colour, shakes, looks surprised, opens its door and hands the smoothie out with a happy face. Once its
/// stock is used up its screen says so.
class SmoothieRobot : public Behaviour {
 public:
  Ref<Item> spawner;                  ///< Its spawner holds a smoothie for each flavour, and the stock.
  Ref<EffectObject> selectionButton;  ///< Its step is the flavour.
  Ref<TouchInputParser> spawnButton;
  bool hideSpawnButtonUntilSpawn = false;
  List<Ref<MeshAnimator>> blenderAnimators;  ///< The first one's length is the mixing time.
  Ref<FaceAnimator> faceAnimator;
  List<Ref<ShakeBehaviour>> shakeBehaviours;
  Ref<MeshAnimator> doorAnimator;
  List<Color> smoothieColors;  ///< One for each flavour.
  Ref<ComponentContainer> emptyScreen;

  bool IsMixing() const { return mixingSmoothie_; }

  void LookUp();
  void NeutralFace();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;

 private:
  Routine PostStart();
  void SpawnButtonDown(const VTouch& touch, bool inside);
  void SpawnObject(const VTouch& touch, bool inside);
  void OnSpawnedItem(Ref<Item> item);
  void OnRemainingSpawnCountZero();
  void OnRemainingSpawnCountNotZero();
  void BlinkOnTimer();
  void ShowFace(CharacterExpression expression);
  void LockSelector(bool lock);
  void ColorBlenders();
  int Stock() const;
  int Flavour() const;

  float closeDoorTimer_ = 0, returnFaceTimer_ = 0, blinkTimer_ = 0, animationTimer_ = 0;
  bool mixingSmoothie_ = false;
  bool isWaitingForSpawn_ = false;
  bool doorOpening_ = false;
  List<Ref<SvgMeshInterface>> blenderMeshes_;
  Ref<SvgMeshInterface> selectionIndicatorMesh_;
  Ref<MeshRenderer> emptyScreenRenderer_, spawnButtonRenderer_;
};
