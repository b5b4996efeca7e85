#pragma once

#include "objects/Container.h"

/// A container that brings a hidden object into view, for good, once something with the right tag lands in it.
class ContainerRevealer : public Container {
 public:
  class SerializableContainerRevealer;

  static constexpr float HIDE_POS_Y = 100;

  Ref<Node> objectToReveal;  ///< Author it where it appears.
  Tag requiredTag{};
  float revealLocalPosY = 0;
  Ref<ParticleSystem> revealParticles;
  PlayRandomClip revealSound;                ///< Heard with the particles.
  float revealDelay = 0, particleDelay = 0;  ///< Seconds.

  bool hasRevealedObject = false;

  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void Show();
  void Hide();

 private:
  void OnObjLandedOnThis(Ref<PlaysetObject> object);
  void Celebrate();
};

class ContainerRevealer::SerializableContainerRevealer : public ComponentContainer::SerializableInternalCC {
 public:
  bool hasRevealedObject = false;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
