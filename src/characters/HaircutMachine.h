#pragma once

#include "characters/ImageWheel.h"
#include "objects/ComponentContainer.h"

namespace engine {
class ParticleSystem;
}
class Character;
class CharacterFeatureHairAsset;
class SceneObject;
class VudizSurface;

/// A salon chair whose dome, tapped or pulled down, gives the sitter the haircut in the middle of its wheel.
class HaircutMachine : public ComponentContainer {
 public:
  class SerializableHaircutMachine;

  Ref<SceneObject> HairDome;  ///< Draggable; its blocker's area is the opening.
  float DomeOffsetY = 0;      ///< Added to the way down to the hair.
  float DomeMaxExtension = 0;
  Ref<TouchInputParser> DomeTouchParser;
  Ref<VudizSurface> Chair;
  Ref<ParticleSystem> OnChangeParticles;
  float ChangeTime = 1;  ///< Seconds that the dome stays down.
  ImageWheel SelectionWheel;
  List<Ref<CharacterFeatureHairAsset>> HairAssets;  ///< One for each image of the wheel.

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void OnAttachedToChair(Ref<ComponentContainer> object);
  void OnDetachedFromChair(Ref<ComponentContainer> object);
  void OnPick(const VTouch& touch, bool inside);
  void OnDomeDropped(const VTouch& touch, bool inside);
  Routine GiveHaircut(Ref<Character> customer);
  Routine RaiseDome();
  Routine MoveDome(Vec2 target, int frame);
  void PauseTracking();
  void ResumeTracking();

  Ref<Character> currentCharacter_;
  float originalMinY_ = 0;
  bool trackCharY_ = false;  ///< The dome reaches down as far as the sitter's hair.
  bool trackCharYTempDisabled_ = false;
  std::optional<float> domePickTime_;
};

class HaircutMachine::SerializableHaircutMachine : public ComponentContainer::SerializableBaseCC {
 public:
  ImageWheel::SerializableImageWheel serializableImageWheel;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
