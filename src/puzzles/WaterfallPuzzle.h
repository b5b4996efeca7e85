#pragma once

#include <optional>

#include "frame/KeloTemplateReference.h"
#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class SceneLamp;
class SceneObject;
class TouchInputParser;
class VudizSurface;
struct VTouch;
namespace engine {
class AnimationPlayer;
class ParticleSystem;
}  // namespace engine

/// A waterfall in front of a cave, with a blocking object that stands while it flows. Each spot around it wants one
/// kind of thing; with every spot holding its own, the waterfall stops and the cave behind it opens. A crystal's tap
/// lights the cave and raises the hidden things in it, and the next tap puts them back. The crystal and what is still
/// hidden are saved; the waterfall reads its state from the spots.
class WaterfallPuzzle : public ComponentContainer {
 public:
  class SerializableWaterPuzzle;

  struct Spot {
    Ref<VudizSurface> Surface;
    KeloTemplateReference Item;  ///< What it wants.
  };

  class HiddenEntity {
   public:
    bool PlayParticlesOnReveal = true;
    float VisibleYPosition = 0;  ///< Local, in units, while shown; hidden it stands lower.
    Ref<ComponentContainer> CC;
  };

  enum class PuzzleState : int32_t { NotSet, Unsolved, Solved };

  struct HiddenEntitySaveData {
    std::optional<::IDcomponent> IDcomponent;
    int Index = 0;  ///< Its place among the hidden objects.
  };

  static constexpr float kHiddenDrop = 30;          ///< Units below the visible height.
  static constexpr float kSettleTime = 1;           ///< Seconds after the scene loads; before it, all is quiet.
  static constexpr float kGlowDepth = 5;            ///< Units behind the camera's near plane, before all that stands.
  static constexpr float kAmbiencePollTime = 0.1f;  ///< Seconds.

  List<Spot> Spots;
  Ref<MeshAnimator> Animator;
  Ref<MeshAnimationAsset> AnimationAssetLoop, AnimationAssetStart, AnimationAssetStop;
  PlaySoundLoop Audio_WaterfallLoop;
  PlayRandomClip Audio_WaterfallStart, Audio_WaterfallStop;
  Ref<Node> Blocker;
  PlayRandomClip Audio_PuzzleSolved, Audio_CrystalTurnOn, Audio_CrystalTurnOff, Audio_CrystalOnAmbience;
  float AmbienceIntervalMin = 4, AmbienceIntervalMax = 8;  ///< Seconds of quiet after each ambience clip.
  Ref<TouchInputParser> CrystalTouchInputParser;
  Ref<ParticleSystem> FullScreenFairyDust, FullScreenSparkles, CrystalExplosion;
  /// Its clip calls `TurnOnCrystalLight` when the cave should light.
  Ref<AnimationPlayer> ActivateCrystalAnimation;
  Ref<SceneObject> CaveBack, CaveFront;
  Ref<SceneLamp> CaveLight;
  List<HiddenEntity> HiddenEntities;
  Ref<Node> CrystalGlowEffectTransform;
  bool crystalActive = false;

  PuzzleState CurrentPuzzleState = PuzzleState::NotSet;
  bool crystalInTransition = false;
  Ref<VudizSurface> lastActiveSurface;
  int prevItemCount = 0;
  int prevMatchCount = 0;
  bool isTransitioningBetweenPuzzleStates = false;

  void OnSpotContentUpdated(Ref<ComponentContainer> container);
  void CheckSpotsForMatches(bool transition, bool audio);
  void SetState(PuzzleState state, bool transition, bool audio);
  void OnCrystalTouched(const VTouch& touch, bool inside);
  /// The crystal's activation clip calls it.
  void TurnOnCrystalLight();
  void SetCrystalCaveLightOn(bool on);
  void ShowHiddenEntities(bool show);
  Routine SetCrystalActiveRoutine(bool active, bool animate);
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 protected:
  void OnCreate() override;
  void ManagedTick() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Routine DelayedStart();
  Routine SetStateRoutine(PuzzleState state, bool transition, bool audio);
  Routine _PlayCrystalAmbience();
  Routine WhileAnimatorPlays();
  void PlayStopAnimation(bool transition, bool audio);
  Routine PlayStartAnimation(bool transition);
  void PlayAttachClip(int clip) const;
  void PlayRevealSounds() const;
  void Poof(Vec2 at, Ref<Node> parent) const;
  void PlayCrystalParticles(bool play) const;
};

class WaterfallPuzzle::SerializableWaterPuzzle : public ComponentContainer::SerializableBaseCC {
 public:
  bool crystalActive = false;
  List<HiddenEntitySaveData> hiddenEntitySaveData;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
