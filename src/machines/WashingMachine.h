#pragma once

#include "machines/MachineRattle.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

class Container;
namespace engine {
class ParticleSystem;
}

/// A washing machine: a tap starts a wash that hides the clothes in the drum and rattles, the next tap ends it and
/// gives them back. A wash never survives a save.
class WashingMachine : public ComponentContainer {
 public:
  class SerializableWashingMachine;

  TappableObject Tappable;  ///< On during a wash; its on-loop is the running sound.
  Ref<Container> Contents;  ///< The drum.
  float closeOffset = 0;    ///< Local y of the contents while closed.
  float closeTime = 0;      ///< Seconds the contents take to move in or out.
  float closeScale = 0;     ///< Uniform scale of the contents while closed.
  Ref<Node> ShakeTransform;
  float duration = 0;  ///< Seconds a wash rattles from its start; 0 until a tap ends it.
  bool shouldHideContent = true;
  List<Ref<ParticleSystem>> onWashStopParticles;
  float shakeInterval = 0.05f;  ///< Seconds per rattle goal.

  bool IsBusy() const { return busy; }
  bool IsShaking() const { return shaking; }

  void TurnOn();
  void TurnOff();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnRelease(const VTouch& touch, bool inside);
  void OnWillSaveVudiz(bool pauseSaving);
  Routine IETurnOn();
  Routine IETurnOff();
  Routine MoveContents(float lerpTime, bool moveBack);
  void MarkWashedItems();
  void SetNewGoals();
  void Rattle();
  void StandStill();
  void SetBusy(bool isBusy);

  Ref<TouchInputParser> TouchParser;
  float onTimer = 0;
  float startY = 0;
  Vec3 startScale{1, 1, 1};
  Vec3 startPos{};
  float startAng = 0;
  bool busy = false;
  bool shaking = false;
  MachineRattle rattle;
};

class WashingMachine::SerializableWashingMachine : public ComponentContainer::SerializableBaseCC {
 public:
  TappableObject::SerializableTappableObject serializableTappable;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
