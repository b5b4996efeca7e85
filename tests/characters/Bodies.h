#pragma once

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "characters/FollowLimb.h"
#include "characters/Hand.h"
#include "engine/audio/SoundClip.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioManager.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

/// Remembers what the game asks to play, and plays nothing.
class BodySounds : public AudioManager {
 public:
  void PlayAndForget(Ref<AudioParams> request, bool /*allowDuplicates*/) override { requests.Add(request); }

  /// The names of the clips asked for, in order.
  std::string Heard() const;

  List<Ref<AudioParams>> requests;
};

/// How a test body differs from the usual adult.
struct BodyOptions {
  AgeSetting age = AgeSetting::Adult;
  Vec2 at;
  Ref<Node> parent;
  bool arms = true, legs = true;
  /// Adds to the body before it comes to life.
  std::function<void(Ref<Node>)> build;
};

/// Small bodies of the shared build: a root with a sit area, two arms that swing about shoulder pivots with a hand
/// two levels down, and two legs. Every limb draws through one mesh animator, its clothing's.
class Bodies : public testing::Test {
 protected:
  Bodies();
  ~Bodies() override;

  /// In play, with its first frame behind it.
  Ref<Character> MakeCharacter(const std::string& name = "Lina", BodyOptions options = {});
  /// A pickable item of 1 by 1 in play.
  Ref<Item> MakeItem(const std::string& name = "Cup", Vec2 at = {}, const std::function<void(Item&)>& configure = {});
  /// Attaches as the attach rules do, and lets the sorter report it.
  static void GiveTo(Ref<Hand> hand, Ref<PlaysetObject> object);
  static void TakeFrom(Ref<PlaysetObject> object);

  /// A surface of that kind on a box collider of `size` whose bottom-left corner is at `at`, found by its whole area.
  static Ref<VudizSurface> MakeSurface(const std::string& name, SurfaceCollider::SurfaceType type, Vec3 at,
                                       Vec2 size = {2, 1}, const std::string& tag = "");
  static Ref<SoundClip> Clip(const std::string& name);
  /// The frame that a limb's drawing shows.
  static int FrameOf(Ref<Node> limb);
  static Ref<Node> Asleep(const std::string& name, Ref<Node> parent = {});
  /// A character pool whose bodies are copies of one small adult without limbs, with a cache that knows `characters`
  /// characters, each by the template path that `templateOf` gives its number. Its registry is loaded.
  Ref<CharacterPool> MakePool(int characters, const std::function<std::string(int)>& templateOf);

  TestWorld world;
  Ref<BodySounds> sounds;
  Ref<ResourcePackageGeneral> package;
  /// Two frames, straight and bent, that draw nothing.
  Ref<MeshAnimationAsset> limbAnimation;
};
