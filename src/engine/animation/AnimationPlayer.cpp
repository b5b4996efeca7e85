/*
 * Mixes the playing clips into the nodes they move, once a frame. `Start` binds the tracks of a
 * clip to shared entries in `targets_`; `Step` then adds weighted curve values to those entries,
 * and `ApplyTargets` writes the mix to the nodes and clears the sums. Events are collected on the
 * way and sent last. Playbacks hold indices into `targets_`, which stay valid because that list
 * only grows.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

DESCRIBE(AnimationPlayer, Component, DefaultClip, Clips, AutoPlay);

namespace {

List<Ref<AnimationPlayer>> activeAnimationPlayers;

const FrameTask kAdvanceClips(Phase::Animation, 1, AnimationPlayer::AdvanceAll);

float ReadChannel(const Node& node, AnimationClip::Channel channel) {
  using enum AnimationClip::Channel;
  switch (channel) {
    case X: return node.LocalPosition().x;
    case Y: return node.LocalPosition().y;
    case Z: return node.LocalPosition().z;
    case Angle: return DeltaAngle(0, node.LocalEulerAngles().z);
    case Scale:
    case ScaleX: return node.LocalScale().x;
    case ScaleY: return node.LocalScale().y;
    case Active: return node.IsActiveSelf();
  }
  return 0;
}

void WriteChannel(Node& node, AnimationClip::Channel channel, float value) {
  using enum AnimationClip::Channel;
  const Vec3 position = node.LocalPosition(), scale = node.LocalScale();
  switch (channel) {
    case X: return node.SetLocalPosition({value, position.y, position.z});
    case Y: return node.SetLocalPosition({position.x, value, position.z});
    case Z: return node.SetLocalPosition({position.x, position.y, value});
    case Angle: return node.SetLocalEulerAngles(WithZ(XY(node.LocalEulerAngles()), value));
    case Scale: return node.SetLocalScale({value, value, scale.z});
    case ScaleX: return node.SetLocalScale({value, scale.y, scale.z});
    case ScaleY: return node.SetLocalScale({scale.x, value, scale.z});
    case Active: return node.SetActive(value >= 0.5f);
  }
}

}  // namespace

void AnimationPlayer::AddClip(Ref<AnimationClip> clip, std::string name, float speed) {
  // The old playback goes even when `clip` is null, so a null clip simply removes the name.
  // Pointers from `Find` do not outlive this change.
  std::erase_if(playbacks_, [&](const Playback& playback) { return playback.name == name; });
  if (clip) playbacks_.push_back({std::move(name), clip, speed});
}

bool AnimationPlayer::HasClip(std::string_view name) { return Find(name) != nullptr; }

bool AnimationPlayer::Play(std::string_view name) {
  Playback* wanted = Find(name);
  if (!wanted) return false;
  // `Start` comes before the weights, since it sets the weight of a stopped clip to 0. A clip that
  // was already playing keeps its time but jumps to full weight.
  Start(*wanted);
  for (Playback& playback : playbacks_) playback.playing = &playback == wanted;
  wanted->weight = wanted->wantedWeight = 1;
  return true;
}

void AnimationPlayer::Blend(std::string_view name, float weight, float time) {
  Playback* playback = Find(name);
  if (!playback) return Log::Error("{} has no animation named \"{}\"", node()->Path(), name);
  Start(*playback);
  playback->wantedWeight = weight;
  // The rate is in weight per second: from 0.25 to 1 in 0.3 seconds it is 0.75 / 0.3 = 2.5. It is
  // worked out after `Start`, which may have reset the weight. Without a fade time, the next step
  // that takes any time covers the whole way.
  playback->fadeRate = time > 0 ? std::abs(weight - playback->weight) / time : kMaxFloat;
}

void AnimationPlayer::CrossFade(std::string_view name, float time) {
  // If the wanted clip is itself playing, it is first sent to 0 here and then back to 1 below. The
  // last call decides, and the clip keeps its time.
  for (const Playback& playback : playbacks_) {
    if (playback.playing) Blend(playback.name, 0, time);
  }
  Blend(name, 1, time);
}

void AnimationPlayer::Stop() {
  for (Playback& playback : playbacks_) playback.playing = false;
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(playbacks_, [&](const Playback& playback) {
    return playback.playing && (name.empty() || playback.name == name);
  });
}

void AnimationPlayer::AdvanceAll() {
  // Runs on a copy, because moving a player can activate or deactivate others and so change the
  // list. For the same reason each player's state is checked just before its turn.
  for (const auto player : activeAnimationPlayers.Copy()) {
    if (player && player->IsActiveAndEnabled()) Guarded([&] { player->Advance(Time::Delta()); });
  }
}

void AnimationPlayer::OnActivate() {
  activeAnimationPlayers.Add(this);
  if (AutoPlay) Play();
}

void AnimationPlayer::OnDeactivate() {
  activeAnimationPlayers.Remove(this);
  // When the component alone is disabled, the clips stay marked as playing and later go on from
  // where they stood.
  if (IsEnabled()) Stop();  // It is the node that went.
}

void AnimationPlayer::Advance(float seconds) {
  List<AnimationClip::Cue> due;
  for (Playback& playback : playbacks_) {
    if (playback.playing) Step(playback, seconds, due);
  }
  ApplyTargets();
  // Sent after the loop over `playbacks_` and after the nodes have moved, so a called method sees
  // this frame's pose and may add or start clips.
  for (const AnimationClip::Cue& cue : due) {
    if (!node()->Send(cue.Method, cue.Argument)) {
      Log::Error("Nothing on {} receives the animation event {}", node()->Path(), cue.Method);
    }
  }
}

// Playbacks for authored clips are made at the first request, so even `HasClip` may grow
// `playbacks_`. Names already there win over authored clips. The pointer holds until `playbacks_`
// next changes.
AnimationPlayer::Playback* AnimationPlayer::Find(std::string_view name) {
  if (name.empty() && DefaultClip) name = DefaultClip->Name;
  const auto known = std::ranges::find(playbacks_, name, &Playback::name);
  if (known != playbacks_.end()) return &*known;

  List<Ref<AnimationClip>> authored = Clips;
  authored.Add(DefaultClip);
  for (const auto clip : authored) {
    if (clip && clip->Name == name) return &playbacks_.emplace_back(Playback{clip->Name, clip});
  }
  return nullptr;
}

void AnimationPlayer::Start(Playback& playback) {
  if (std::exchange(playback.playing, true)) return;
  playback.time = playback.weight = 0;
  playback.targets.clear();
  for (const AnimationClip::Track& track : playback.clip->Tracks) playback.targets.push_back(Bind(track));
}

int AnimationPlayer::Bind(const AnimationClip::Track& track) {
  const Ref<Node> moved = track.Path.empty() ? node() : node()->Find(track.Path);
  if (!moved) {
    Log::Error("{} has no \"{}\" to animate", node()->Path(), track.Path);
    return -1;
  }
  // Clips that move the same channel of the same node must share one entry, or their weights would
  // not be added up. A later start also finds the old entry, and with it the rest value read at
  // the first binding.
  for (int i = 0; i < std::ssize(targets_); ++i) {
    if (targets_[i].node == moved && targets_[i].channel == track.Property) return i;
  }
  targets_.push_back({moved, track.Property, ReadChannel(*moved, track.Property)});
  return static_cast<int>(targets_.size()) - 1;
}

void AnimationPlayer::Step(Playback& playback, float seconds, List<AnimationClip::Cue>& due) {
  const AnimationClip& clip = *playback.clip;
  const float length = clip.Length();
  const auto collectCues = [&](float from, float to) {
    for (const auto& cue : clip.Events) {
      if (cue.Time >= from && cue.Time < to) due.Add(cue);
    }
  };
  const float before = playback.time;
  playback.time += seconds * playback.speed * clip.Speed;
  // The range includes `from` but not `to`, so an event on the border between two frames is sent
  // once. At the end it is open, to include events at exactly `length`. With a length of 2, a loop
  // going from 1.9 to 2.2 collects from 1.9 up, wraps to 0.2 and collects from 0 up to 0.2.
  collectCues(before, playback.time < length ? playback.time : kInfinity);
  if (playback.time >= length && clip.Loop && length > 0) {
    playback.time = std::fmod(playback.time, length);
    collectCues(0, playback.time);
  }

  playback.weight = MoveTowards(playback.weight, playback.wantedWeight, playback.fadeRate * seconds);
  // A clip that ends here still adds its values below, so its last pose is written. One that has
  // faded out adds a weight of 0 but marks the target as moved, which brings a target without
  // other clips exactly to rest.
  playback.playing = playback.time < length && (playback.weight > 0 || playback.wantedWeight > 0);
  for (int i = 0; i < clip.Tracks.Count(); ++i) {
    if (playback.targets[i] < 0) continue;
    Target& target = targets_[playback.targets[i]];
    target.sum += clip.Tracks[i].Curve.Evaluate(playback.time) * playback.weight;
    target.weight += playback.weight;
    target.moved = true;
  }
}

void AnimationPlayer::ApplyTargets() {
  // By index and on a copy: activating a node runs hooks, which may start other clips.
  for (size_t i = 0; i < targets_.size(); ++i) {
    const Target target = targets_[i];
    targets_[i] = {target.node, target.channel, target.rest};
    if (!target.moved || !target.node) continue;
    // A curve value of 8 at weight 0.25 over a rest of 4 gives 2 + 4 * 0.75 = 5. Above a total
    // weight of 1 it is an average: 10 at weight 1 and 4 at 0.5 give 12 / 1.5 = 8.
    const float value = target.weight > 1 ? target.sum / target.weight : target.sum + target.rest * (1 - target.weight);
    WriteChannel(*target.node, target.channel, value);
  }
}

}  // namespace engine
