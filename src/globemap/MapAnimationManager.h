#pragma once

#include <optional>

#include "engine/Engine.h"

namespace engine {
class ParticleSystem;
class SoundClip;
}  // namespace engine
class BasicAppearSettings;
class GlobeDistrict;
class GlobeMapUI;
class LocationAnimationSettings;
class MapAnimation;
class MapLocationAnimation;
class MapLocationSlot;
class RandomizedAudioClip;
class ScaleUpDistrictAnimation;
class ScaleUpDistrictSettings;

/// Plays the globe map's build-up animations one step at a time: first a district that the child has never seen
/// widens into the strip, then the new buildings of known districts go up, district by district. While a step runs,
/// touch is blocked and the HUD is away; at the end a sound plays and every building in view gives a puff.
class MapAnimationManager : public Behaviour {
 public:
  using AnimationHandler = Event<>;
  enum class ContainerState { Idle = 0, Scrolling = 1, WaitingForRunningAnimations = 2 };

  /// A district that waits to be brought onto the strip at `InsertionIndex` of the district list.
  struct DistrictInsertionContainer {
    int InsertionIndex = 0;
    Ref<GlobeDistrict> District;
    int Index = 0;  ///< The district's index among the map's districts.
    ContainerState CurrentState = ContainerState::Idle;
  };
  using DistrictInsertionComplete = Action<const DistrictInsertionContainer&>;

  /// The new buildings of one district, which go up together after one scroll.
  struct SoloLocationQueuableContainer {
    ContainerState CurrentState = ContainerState::Idle;
    Ref<GlobeDistrict> ParentDistrict;
    List<Ref<MapLocationAnimation>> PendingAnimations;
  };

  static constexpr float kFirstBuildingDelay = 0.3f;     ///< Seconds after its batch starts.
  static constexpr float kTimeBetweenBuildings = 0.4f;   ///< Seconds.
  static constexpr float kInsertedDistrictDelay = 1.5f;  ///< Seconds, for a district without its own animation.

  AnimationHandler AnimationStarted, AnimationFinished;
  Ref<RandomizedAudioClip> environmentAppearBig, environmentAppearSmall;
  Ref<SoundClip> skylineAudioClip, animationCompleteAudioClip;
  Ref<ScaleUpDistrictSettings> BaseScaleUpSettings;
  Ref<BasicAppearSettings> BasePoofSettings;
  Ref<LocationAnimationSettings> BaseLocationAnimationSettings;
  Ref<Node> ScaffoldAnimationTemplate;
  Ref<ParticleSystem> finishedParticles;  ///< May be absent.

  static Ref<MapAnimationManager> Instance() { return instance; }

  /// Also run at once by the globe map controller as it registers.
  void OnCreate() override;

  void InsertDistricts(const List<DistrictInsertionContainer>& containers, DistrictInsertionComplete onComplete);
  void ScheduleImmediateMapInsertion(int districtOffset);
  void QueueBuildingAnimation(Ref<MapLocationSlot> slot, Ref<GlobeDistrict> parentDistrict);

  /// An insertion is pending, or a district animation runs.
  bool IsRunningAnimationStep() const;
  /// Anything at all is pending.
  bool IsRunningAnimation() const;
  bool ShouldControlSkyColor() const;
  bool ShouldControlLight() const { return ShouldControlSkyColor(); }
  void GetSkyColor(Color& top, Color& bottom) const;

  void PlayEnvironmentAppearSound(Ref<Node> soundSource, bool big);
  void PlaySkylineSound();

 protected:
  void Tick() override;
  void LateTick() override;
  void OnDestroyed() override;

 private:
  void RunImmediateMapInsertion();
  void UpdateInsertionContainer();
  void UpdateSoloLocations();
  void InsertDistrict(Ref<GlobeDistrict> centre, Ref<GlobeDistrict> left, Ref<GlobeDistrict> right);
  void DisableGlobalDependencies();
  void EnableGlobalDependencies();
  void PuffOnVisibleBuildings();
  static Ref<GlobeMapUI> HUD();

  static inline Ref<MapAnimationManager> instance;

  DistrictInsertionComplete onDistrictInsertionComplete;
  List<DistrictInsertionContainer> pendingInsertions;
  List<SoloLocationQueuableContainer> pendingSoloLocationContainers;
  Ref<MapAnimation> runningAnimation;
  bool isRunningAnimation = false;
  float lastTimeSmallAppearSound = -kInfinity;  ///< Game time.
  std::optional<uint64_t> appearChance_;        ///< Its own: how loud a piece pops up moves no other draw.
  bool shouldRunImmediateDistrictInsertion = false;
  int immediateInsertionOffset = 0;
};
