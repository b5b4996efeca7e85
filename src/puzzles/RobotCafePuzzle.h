#pragma once

#include "objects/ComponentContainer.h"

class AnimationSwitcher;
class EffectObject;

/// The robot café's secret: with every button turned to its third picture, the hidden door opens with a burst.
/// The buttons save nothing of their own, so the puzzle keeps their pictures in its record.
class RobotCafePuzzle : public ComponentContainer {
 public:
  class SerializableRobotCafePuzzle;

  static constexpr int kSolvedIndex = 2;

  List<Ref<AnimationSwitcher>> puzzleButtons;
  Ref<EffectObject> secretDoor;  ///< Its tappable is on while open.
  Ref<EffectObject> doorButton;  ///< Switched on when the puzzle shuts the door.
  Ref<Node> revealParticles;     ///< A template, copied at the door as it opens.
  Vec3 revealParticlePosition;

  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void ButtonPressed(Ref<AnimationSwitcher> button, int index);

 private:
  void Reveal();
};

class RobotCafePuzzle::SerializableRobotCafePuzzle : public ComponentContainer::SerializableBaseCC {
 public:
  List<int32_t> puzzleButtonIndexes;  ///< Each button's picture, in order.

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
