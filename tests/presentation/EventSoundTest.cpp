/*
 * Checks which default clip a thing plays for an event, from its material and from whether it lies
 * in water. The fixture builds a scene in which every clip carries a telling name. A test then
 * plays an event through AudioHelper on the thing's node and reads back, from the shared list
 * AudioParams::AllActiveParams, the names of the requests made from that node. Other tests check
 * that a running loop is left alone and that nothing plays while a scene has just begun.
 */
#include "engine/audio/SoundClip.h"
#include "frame/ResourcePackageGeneral.h"
#include "frame/ResourcePackageWater.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "presentation/sound/AudioHelper.h"
#include "presentation/sound/AudioManager.h"
#include "tests/support/Support.h"

namespace {

using SoundEvent = AudioParams::SoundEvents;
using AudioType = PlaysetObject::AudioTypeEnum;

/// A scene with the shared event sounds, each clip named after its field, a pond, and a thing to pick up.
class EventSoundTest : public testing::Test {
 protected:
  EventSoundTest() {
    Scenes::LoadNow("Empty", Data::Array());
    Make<AudioManager>("Audio");
    const auto general = Make<ResourcePackageGeneral>("General");
    // Pointers to members let one loop fill all six fields; the name given here is what Heard()
    // later returns.
    for (auto [field, name] : {std::pair{&ResourcePackageGeneral::Sfx_PickUpHard, "hard"},
                               {&ResourcePackageGeneral::Sfx_PickUpLight, "light"},
                               {&ResourcePackageGeneral::Sfx_PickUpWet, "wet"},
                               {&ResourcePackageGeneral::Sfx_PickUpSoft, "soft"},
                               {&ResourcePackageGeneral::Sfx_PickUpGlassLike, "glass up"},
                               {&ResourcePackageGeneral::Sfx_PutDownGlassLike, "glass down"}}) {
      (*general).*field = Clip(name);
    }
    const auto water = Make<ResourcePackageWater>("Water");
    water->PickUpFromWater = Clip("from water");
    water->PickUpFromWaterBottom = Clip("from the bottom");
    water->DropInWaterHard = Clip("splash");
    water->DropInWaterLight = Clip("plop");
    pond = Make<VudizSurface>("Pond");
    thing = Node::Create("Thing")->AddComponent<Item>(
        [](Item& made) { made.ScaleComponent.ScaleTransform = Node::Create("Scale", made.node()); });
    Frame::StepSeconds(1.1f);  // A scene's first second is silent.
  }
  ~EventSoundTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  static Ref<SoundClip> Clip(const std::string& name) {
    // The samples are all zero, so only the name set below tells one clip from another.
    const auto clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)});
    clip->Name = name;
    return clip;
  }

  /// The names of the clips that play from the thing.
  std::string Heard() const {
    // Names are joined without a separator: an empty string means that nothing plays, and two
    // requests at once give a longer string that matches no single name.
    std::string heard;
    for (const auto request : AudioParams::AllActiveParams) {
      if (request->Emitter == thing->node()) heard += request->Clip()->Name;
    }
    return heard;
  }

  Ref<VudizSurface> pond;
  Ref<Item> thing;
};

struct EventCase {
  SoundEvent event;
  AudioType material;
  bool inWater, floats;
  const char* heard;
};

TEST_F(EventSoundTest, DefaultSoundsGoByMaterialAndWater) {
  // On land, putting down shares the pick-up clip, as Light shows, except for GlassLike, which has
  // one for each way. In water a pick-up goes by floating: the same Soft thing gives "from water"
  // when it floats and "from the bottom" when not. A drop there goes by material: Soft gives
  // "plop", Wet and GlassLike "splash". None stays silent in both places.
  const EventCase kCases[] = {
      {SoundEvent::Pickup, AudioType::Hard, false, false, "hard"},
      {SoundEvent::DropDown, AudioType::Light, false, false, "light"},
      {SoundEvent::Pickup, AudioType::GlassLike, false, false, "glass up"},
      {SoundEvent::DropDown, AudioType::GlassLike, false, false, "glass down"},
      {SoundEvent::Pickup, AudioType::None, false, false, ""},
      {SoundEvent::Tap, AudioType::Hard, false, false, ""},
      {SoundEvent::Pickup, AudioType::Soft, true, true, "from water"},
      {SoundEvent::Pickup, AudioType::Soft, true, false, "from the bottom"},
      {SoundEvent::DropDown, AudioType::Soft, true, false, "plop"},
      {SoundEvent::DropDown, AudioType::Wet, true, false, "splash"},
      {SoundEvent::DropDown, AudioType::GlassLike, true, false, "splash"},
      {SoundEvent::DropDown, AudioType::None, true, false, ""},
  };
  for (const EventCase& sound : kCases) {
    // Both fields are set for every row, since the thing is shared and would otherwise keep the
    // state of the row before.
    thing->AttachedToWaterSurface = sound.inWater ? &pond->SurfaceCollider : nullptr;
    thing->FloatsOnWater = sound.floats;
    AudioHelper::PlayEventSound(thing->node(), sound.event, sound.material);
    EXPECT_EQ(Heard(), sound.heard) << static_cast<int>(sound.event) << " " << static_cast<int>(sound.material)
                                    << (sound.inWater ? " in water" : "");
    AudioHelper::StopEventSound(thing->node(), sound.event);
    Frame::Step();  // The stopped request is gone by the next frame.
  }
}

TEST_F(EventSoundTest, AThingsOwnLoopIsNotRestartedByTheSameEvent) {
  const auto loop = AudioParams::Create(Clip("hum"), thing->node(), 1, true, true);
  // The request is marked with the event it stands for, as the test plays that same event below.
  loop->SoundEvent = SoundEvent::ToggleOn;
  loop->Temp = false;
  AudioHelper::PlayEventSound(thing->node(), SoundEvent::ToggleOn);
  Frame::StepSeconds(0.3f);
  // After 0.3 seconds the loop has left its start, so a restart would show as a changed position.
  // No frame passes between the two readings, which is why they can be compared exactly.
  const float position = loop->Source->Time();
  AudioHelper::PlayEventSound(thing->node(), SoundEvent::ToggleOn);
  EXPECT_EQ(loop->Source->Time(), position);
  // A second request beside the loop would read "humhum".
  EXPECT_EQ(Heard(), "hum");
}

TEST(EventSound, TheFirstSecondOfASceneIsSilent) {
  Scenes::LoadNow("Empty", Data::Array());
  Make<AudioManager>("Audio");
  Make<ResourcePackageGeneral>("General")->Sfx_PickUpHard =
      Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)});
  const auto thing = Node::Create("Thing");
  Frame::StepSeconds(0.5f);
  AudioHelper::PlayEventSound(thing, SoundEvent::Pickup);
  // Half a second in, no request may exist at all, not merely one that can't be heard.
  EXPECT_TRUE(AudioParams::AllActiveParams.Empty());
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
