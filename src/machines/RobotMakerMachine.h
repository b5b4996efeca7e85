#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class DialRotator;
class EffectObject;
class Hook;
class Item;
class ShakeBehaviour;
namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine

/// A puzzle machine with a row of rod slots: with a rod in every slot its lever can be pulled, and with every rod in
/// its own slot the lights run up, the hatch opens and out comes what it makes; otherwise it flickers, smokes and its
/// lever springs back. It keeps nothing of its own in a save: the rods are saved on their hooks.
class RobotMakerMachine : public ComponentContainer {
 public:
  /// The saved identity of a rod, as its `IDcomponent` holds it.
  struct IDComponentRefStruct {
    std::string OriginalScene;
    uint32_t SceneID = 0;

    explicit operator IDcomponent() const { return IDcomponent(OriginalScene, SceneID); }
  };

  struct RodSlot {
    Ref<Hook> Hook;
    Ref<MeshAnimator> Indicator;  ///< Frame 0 empty, 1 a wrong rod, 2 the right one.
    IDComponentRefStruct CorrectItemID;

    bool HasRod() const;
    bool HasCorrectID(Ref<Item> item) const;
    bool IsFulfilled() const;
  };

  List<RodSlot> rodSlots;
  List<Ref<DialRotator>> dials;
  List<Ref<MeshAnimator>> revLights;  ///< Frame 0 off, 1 lit, 2 highlighted.
  Ref<MeshAnimator> electricity;      ///< Optional.
  Ref<Item> spawner;
  Ref<EffectObject> lever, leverCover, hatch;
  Ref<ParticleSystem> smokeParticle, revealParticle, revealParticleFront, dustParticle, successRadialParticles;
  Ref<ShakeBehaviour> shakeBehaviour;
  PlayRandomClip rodAttachSound, phaseLoop, activateSound;
  Ref<ComponentContainer> loopSource;  ///< The running sound belongs to it.
  Ref<SoundClip> correctRodClip, incorrectRodClip;
  List<Ref<SoundClip>> phaseLoopClips;  ///< For one, two, ... rods.
  Ref<SoundClip> activateSuccessClip, activateFailClip;
  Ref<MeshAnimator> alarmAnimator, alarmGlowAnimator;
  float failDuration = 2;        ///< Seconds.
  float successDuration = 2.6f;  ///< Seconds.
  int rodsPlaced = 0;

  void RodAddedOrRemoved(Ref<ComponentContainer> rod);
  bool AllRodPlacementCorrect() const;
  void TurnOn(bool silently, bool remotely);
  void TurnOff(bool silently, bool remotely);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Routine ProgressRevLights();
  Routine RandomizeRevLights();
  Routine SmokeAndClose();
  Routine FlickerLights();
  void StopMachineRoutines();
  void OnHatchFrame(int frame);
  static void PlayParticles(Ref<ParticleSystem> particles);

  List<Routine> routines_;
  bool lightOverridden_ = false;
};
