#pragma once

#include "globemap/MapAnimation.h"
#include "graphics/GraphicsForward.h"

class LocationAnimationSettings;

/// Builds up the building of its slot: scaffolding goes up in front of and behind the hidden building, which then
/// grows into place while the scaffolding comes down.
class MapLocationAnimation : public MapAnimation {
 public:
  enum class State { Idle = 0, Delay = 1, RunningAnimation = 2, Finished = 3 };

  float AudioVolume = 1;
  int Priority = 20;

  /// Whether its slot holds a building that can go up.
  bool CanPlay() const;
  float Progress() const override { return curState == State::Finished ? 2 : 0; }
  void PrepareAnimation() override;
  void UpdateAnimation() override;
  void Finish() override;
  State GetState() const { return curState; }

 protected:
  void LateTick() override;

 private:
  void Start();
  void Run();
  void OnScaffoldingDone() { ++completedAnimations; }
  Ref<MeshAnimator> MakeScaffolding(bool front);
  void PlayScaffolding(Ref<MeshAnimator> scaffolding, Ref<MeshAnimationAsset> frames);

  State curState = State::Idle;
  Ref<MeshAnimator> backAnimation, frontAnimation;
  List<Ref<Node>> scaffolding;
  Ref<LocationAnimationSettings> settings;
  bool backAnimationStarted = false, buildingScalingStarted = false;
  float buildingScaleTime = 0;  ///< Seconds.
  Ref<Node> buildingTransform;
  int completedAnimations = 0;
};
