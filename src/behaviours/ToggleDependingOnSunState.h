#pragma once

#include "engine/Engine.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// Shows objects and runs particles only by day, or only by night, and sounds the turn.
class ToggleDependingOnSunState : public Behaviour {
 public:
  List<Ref<Node>> affectedObjects;
  bool affectOnlyMeshRenderer = false;  ///< Switch their renderers instead of the objects.
  List<Ref<ParticleSystem>> affectedParticleSystems;
  bool onDuringDay = false;  ///< Otherwise by night.
  Ref<SoundClip> playOnSwithToDay, playOnSwithToNight;
  Ref<Node> soundTransfrom;                ///< Its own node when empty.
  bool waitForSunTransitionDay = false;    ///< Change objects only while the sky is fully day.
  bool waitForSunTransitionNight = false;  ///< Change objects only while the sky is fully night.

  void PlaySwitchSound();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void LateTick() override;
  bool InItsState() const;
  bool MayChangeObjects() const;
  void UpdateParticles(bool inState);

  List<Ref<MeshRenderer>> meshRenderers_;
  bool previousSunState_ = false;
};
