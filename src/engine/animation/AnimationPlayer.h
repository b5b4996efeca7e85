#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays clips on its node and the nodes below it. Disabled, it stands still.
class AnimationPlayer : public Component {
 public:
  Ref<AnimationClip> DefaultClip;
  List<Ref<AnimationClip>> Clips;  ///< More clips. Each is known by the last word of its path.
  bool AutoPlay = false;           ///< Plays the default clip at every activation.

  /// Adds a clip under a name, replacing one of that name.
  void AddClip(Ref<AnimationClip> clip, std::string name, float speed = 1);
  bool HasClip(std::string_view name);

  /// Stops the other clips and starts this one, unless it is playing already. Without a name, it is the default
  /// clip. Returns whether there is such a clip.
  bool Play(std::string_view name = {});
  /// Fades a clip's weight over `time` seconds, starting it if need be, and leaves the others playing.
  void Blend(std::string_view name, float weight = 1, float time = 0.3f);
  /// Fades a clip in and the others out.
  void CrossFade(std::string_view name, float time = 0.3f);
  /// Leaves the nodes as they are.
  void Stop();
  /// Without a name: any clip.
  bool IsPlaying(std::string_view name = {}) const;

  /// Moves all active players on by a frame.
  static void AdvanceAll();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  virtual void Advance(float seconds);

 private:
  /// One channel of one node, which several clips may move at once.
  struct Target {
    Ref<Node> node;
    AnimationClip::Channel channel;
    float rest;  ///< What it was before any clip moved it; it makes up for weights that add up to less than 1.
    float sum = 0, weight = 0;
    bool moved = false;
  };

  struct Playback {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    bool playing = false;
    float time = 0;
    float weight = 0, wantedWeight = 0, fadeRate = 0;
    std::vector<int> targets;  ///< For each track; -1 where its node is missing.
  };

  Playback* Find(std::string_view name);
  void Start(Playback& playback);
  int Bind(const AnimationClip::Track& track);
  void Step(Playback& playback, float seconds, List<AnimationClip::Cue>& due);
  void ApplyTargets();

  std::vector<Playback> playbacks_;
  std::vector<Target> targets_;
};

}  // namespace engine
