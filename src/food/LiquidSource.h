#pragma once

#include "food/Liquid.h"
#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

/// A tap, spout or fountain. A touch switches it, and a container held under it runs it for a moment.
class LiquidSource : public ComponentContainer {
 public:
  class SerializableLiquidSource;

  /// The active ones, in order of activation.
  static inline List<Ref<LiquidSource>> AllLiquidSources;

  Ref<TouchInputParser> TouchParser;
  Ref<CollisionArea> ContainerArea;  ///< Under the spout.
  bool IsTurnedOn = false;
  bool DispensesIndependently = false;  ///< While on, it fills whatever stands in its area.
  float TempDispenseDuration = 1.5f;    ///< Seconds.
  bool RandomizeDispenseTimeWhenMany = false;
  PlaySoundLoop WhileOnAudio;
  PlayRandomClip TurnOffAudio;
  Ref<ParticleSystem> WhileOffParticles, WhileOnParticles;
  Liquid LiquidComponent;
  List<Ref<ComponentContainer>> MudRemoveTransforms;  ///< Pets here are washed while it runs.

  bool ForcedTurnedOn = false;  ///< A touch switched it on, so it does not stop by itself.

  TappableObject::SwitchEvent OnTurnedOn, OnTurnedOff;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnDestroyed() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void TurnOn(bool temporarily = false, bool silently = false, bool remotely = false);
  void TurnOff(bool silently = false, bool remotely = false);

 private:
  void ApplyState(bool silently);
  void StartCounting(const VTouch& touch, bool inside);
  void TapToggle(const VTouch& touch, bool inside);
  void OnAttachToCleanTransform(Ref<ComponentContainer> thing);
  Routine TurnOffDelayed();
  /// Starts the running sound a second late, for a tap whose water takes a moment to come.
  Routine PlayDispenseSoundDelayed();
  Routine _FillAllInRange();

  float holdTime_ = 0;  ///< When it was last touched.
  bool started_ = false;
  Routine fillAllInRange_, waitThenTurnOffRoutine_;
};

class LiquidSource::SerializableLiquidSource : public ComponentContainer::SerializableBaseCC {
 public:
  bool IsTurnedOn = false;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
