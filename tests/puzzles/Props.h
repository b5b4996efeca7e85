#pragma once

#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

/// A yard with the props that puzzles are made of.
class PuzzleYard : public Yard {
 protected:
  /// An effect object whose parts `configure` sets up before it wakes.
  template <class Configure>
  static Ref<EffectObject> PropOf(const std::string& name, Configure configure) {
    const Ref<Node> node = Asleep(name);
    const Ref<EffectObject> prop = node->AddComponent<EffectObject>([&](EffectObject& made) { configure(made, node); });
    node->SetActive(true);
    return prop;
  }

  static Ref<EffectObject> SwitchProp(const std::string& name, bool on = false) {
    return PropOf(name, [on](EffectObject& made, Ref<Node>) {
      made.Tappable.Enabled = true;
      made.Tappable.State = TappableObject::StateOf(on);
    });
  }

  /// Answers every tap alike, and has a touch parser of its own.
  static Ref<EffectObject> ButtonProp(const std::string& name) {
    return PropOf(name, [](EffectObject& made, Ref<Node> node) {
      made.StatelessTappable.Enabled = true;
      made.touchParser = node->AddComponent<TouchInputParser>();
    });
  }

  /// Its mover slides a part of it two units right: while it is on, or at every tap when it is `stateless`.
  static Ref<EffectObject> MoverProp(const std::string& name, bool stateless = false) {
    return PropOf(name, [stateless](EffectObject& made, Ref<Node> node) {
      made.Tappable.Enabled = !stateless;
      made.StatelessTappable.Enabled = stateless;
      made.Mover.Enabled = true;
      made.Mover.ObjectsToMove.Add({.ObjectTransform = Node::Create("Part", node), .MoveToLocalPosition = {2, 0}});
    });
  }

  /// Animations of `frames` squares each, one for each name, all drawn at once.
  static List<Ref<MeshAnimationAsset>> Animations(const List<std::string>& names, int frames) {
    std::vector<art::Source> sources;
    List<Ref<MeshAnimationAsset>> animations;
    for (const std::string& name : names) {
      std::string drawings;
      const Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
      animation->FPS = 10;
      for (int i = 0; i < frames; ++i) {
        drawings += fmt::format("<g id='frame-{}'>{}</g>", i, Square(""));
        animation->frameReferences.Add(Drawing(fmt::format("{}#{}", name, i)));
      }
      sources.push_back(Svg(name, drawings));
      animations.Add(animation);
    }
    UseDrawings(sources);
    return animations;
  }

  static void Sounds(PlayRandomClip& sound, const std::string& clip) {
    sound.Enabled = true;
    sound.AudioClips = {Clip(clip)};
  }

  /// The clips asked for since the last call.
  std::string HeardSince() {
    std::string heard = sounds->Heard();
    sounds->requests.Clear();
    return heard;
  }
};
