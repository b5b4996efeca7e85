#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/audio/Waveform.h"
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

/// Remembers what the game asks to play, and plays nothing.
class HeardSounds : public AudioManager {
 public:
  void PlayAndForget(Ref<AudioParams> request, bool /*allowDuplicates*/) override { requests.Add(request); }

  /// The names of the clips asked for, in order.
  std::string Heard() const {
    std::string names;
    for (Ref<AudioParams> request : requests) names += (names.empty() ? "" : " ") + request->Clip()->Name;
    return names;
  }

  List<Ref<AudioParams>> requests;
};

/// A scene of its own for each test, with a camera, an updater, and shared sounds that are only named.
class Yard : public testing::Test {
 protected:
  Yard() {
    world.AddLocation("Yard", Data::Array());  // Whatever is destroyed there takes its save data along.
    Scenes::LoadNow("Yard", Data::Array());
    Make<BehaviourUpdater>("Updater");
    const Ref<Camera> camera = Make<Camera>("Main Camera");
    camera->IsMain = true;
    camera->transform()->SetPosition({0, 0, -1000});
    sounds = Make<HeardSounds>("Sounds");
    package = Make<ResourcePackageGeneral>("Package");
  }

  /// Configure it before it wakes.
  static Ref<Node> Asleep(const std::string& name, Ref<Node> parent = {}) {
    const Ref<Node> node = Node::Create(name, parent);
    node->SetActive(false);
    return node;
  }

  static Ref<CollisionArea> AreaOn(Ref<Node> node, Vec2 bottomLeft, Vec2 size) {
    return node->AddComponent<CollisionArea>([&](CollisionArea& area) { area.BoxTestRect = {bottomLeft, size}; });
  }

  /// A thing to pick up on a sleeping node: it stands on `area`, sorts as a base by it, and has a look of its own to be
  /// scaled. `configure` sets the rest before it wakes.
  template <class T = Item, class Configure = void (*)(T&)>
  static Ref<T> ItemOn(Ref<Node> node, Ref<CollisionArea> area, Configure configure = [](T&) {}) {
    return node->AddComponent<T>([&](T& item) {
      item.DepthSorting.SortingType = DepthSort::SortType::Base;
      item.DepthSorting.SortArea = area;
      item.VudizCollisionDetector.GroundCollisionBox = area;
      item.ScaleComponent.ScaleTransform = Node::Create("Look", node);
      configure(item);
    });
  }

  static Ref<SoundClip> Clip(const std::string& name) {
    const Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{});
    clip->Name = name;
    return clip;
  }

  TestWorld world;
  Ref<HeardSounds> sounds;
  Ref<ResourcePackageGeneral> package;
};
