/*
 * Steps a slider node through five positions and checks after a frame at each that the playing
 * loop's source volume has followed.
 */
#include "engine/audio/SoundClip.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/ControlSpeakerVolumeWithMovingObject.h"
#include "tests/support/Support.h"

namespace {

TEST(SpeakerVolume, FollowsTheSliderFromSilenceToTheLoopsOwnVolume) {
  Scenes::LoadNow("Empty", Data::Array());
  Make<AudioManager>("Audio");
  const auto speaker = Node::Create("Speaker")->AddComponent<Item>([](Item& made) {
    made.ScaleComponent.ScaleTransform = Node::Create("Scale", made.node());
    made.Tappable.OnSoundLoop.Make().Parameters.Volume = 0.8f;
  });
  const auto slider = Node::Create("Slider", speaker->node());
  speaker->node()->AddComponent<ControlSpeakerVolumeWithMovingObject>([&](ControlSpeakerVolumeWithMovingObject& made) {
    made.MovingObject = slider;
    made.MovingFromX = 1;
    made.MovingToX = 3;
  });
  const auto loop = AudioParams::Create(Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)}),
                                        speaker->node(), 0.8f, true, true);
  // The same params object is played here and handed to the item below, so a volume set through
  // the item's loop sound can be read back from the source.
  AudioManager::Play(loop);
  speaker->Tappable.OnSoundLoop.Make().AudioParams = loop;

  // Between x = 1 and x = 3 the volume is 0.8 * (x - 1) / 2, so x = 2 gives 0.4. The cases 0 and 5
  // lie outside that range and show the volume held at either end.
  const struct {
    float x, volume;
  } kCases[] = {{0, 0}, {1, 0}, {2, 0.4f}, {3, 0.8f}, {5, 0.8f}};
  for (const auto& [x, volume] : kCases) {
    slider->SetLocalPosition({x, 0, 0});
    Frame::Step();
    EXPECT_FLOAT_EQ(loop->Source->Volume, volume) << x;
  }
  Scenes::LoadNow("Empty", Data::Array());
}

}  // namespace
