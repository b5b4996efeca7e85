/*
 * Plays out verdicts in a courtroom and checks the lamps and the television along the way. The
 * fixture writes short clips to a temporary package folder, then hands lamps, television and
 * buttons to the judge's desk. A tapped button darkens the room, lights its coloured lamp and
 * plays the gavel and then the colour's clip, after which the room gets its lamps and clip back.
 * Shows condenses all this into one string, so a check compares the whole room at once.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoPlayer.h"
#include "machines/TvAnimation.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/light/SceneLamp.h"
#include "rides/CourtroomJudgeButtons.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/TestMovie.h"

namespace {

/// A courtroom with two lamps of the room, one of them on, and clips of a second each.
class Courtroom : public Yard {
 protected:
  Courtroom() {
    // Set before the clips are written, since their paths are built from this folder. The
    // television and the desk name them relative to it.
    Files::SetPackageFolder(MakeTemporaryFolder());
    for (const char* clip : {"room", "gavel", "red", "blue"}) {
      const std::filesystem::path path = Files::PackageFolder() / "TvAnimations" / (std::string(clip) + ".mp4");
      std::filesystem::create_directories(path.parent_path());
      WriteMovie(path);
    }
    // One lamp on and one off reads "10", so a return that simply lit or darkened both would show.
    for (const bool on : {true, false}) {
      lamps.Add(Asleep(on ? "Ceiling" : "Desk")->AddComponent<SceneLamp>([&](SceneLamp& made) {
        made.Tappable.Enabled = true;
        made.Tappable.State = TappableObject::StateOf(on);
      }));
      lamps.Last()->node()->SetActive(true);
    }
    const Ref<Node> tvNode = Asleep("Tv");
    tvNode->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default(Shader::kOpaque));
    tvNode->AddComponent<TouchInputParser>();
    tv = tvNode->AddComponent<TvAnimation>([](TvAnimation& made) { made.DefaultVideoFilePath = Clip("room"); });
    tvNode->SetActive(true);
    // Buttons and coloured lamps share this helper. A button is worked through StatelessTappable
    // and a lamp read through Tappable, so both are enabled.
    const auto effect = [](const std::string& name) {
      const Ref<Node> node = Asleep(name);
      const Ref<EffectObject> made = node->AddComponent<EffectObject>([](EffectObject& prop) {
        prop.Tappable.Enabled = true;
        prop.StatelessTappable.Enabled = true;
      });
      node->SetActive(true);
      return made;
    };
    const Ref<Node> desk = Asleep("Judge");
    judge = desk->AddComponent<CourtroomJudgeButtons>([&](CourtroomJudgeButtons& made) {
      made.TV = tv;
      made.ButtonRed = effect("Red button");
      made.ButtonBlue = effect("Blue button");
      made.LampRed = effect("Red lamp");
      made.LampBlue = effect("Blue lamp");
      made.VideoPathDefault = Clip("room");
      made.VideoPathGavel = Clip("gavel");
      made.VideoPathRed = Clip("red");
      made.VideoPathBlue = Clip("blue");
    });
    desk->SetActive(true);
    // Half a second puts the later checks in the middle of the one-second clips, away from the
    // moment one gives way to the next.
    Frame::StepSeconds(0.5f);
  }

  static std::string Clip(const std::string& name) { return "TvAnimations/" + name + ".mp4"; }

  /// The room's lamps, the red and the blue lamp, and the clip: "10 00 room".
  std::string Shows() const {
    std::string shows;
    for (const Ref<SceneLamp>& lamp : lamps) shows += lamp->Tappable.IsOn() ? "1" : "0";
    shows += std::string(" ") + (judge->LampRed->Tappable.IsOn() ? "1" : "0") +
             (judge->LampBlue->Tappable.IsOn() ? "1" : "0");
    const std::string& file = tv->MediaPlayer->FileName;
    // A hidden or halted television adds no clip name, which is why some checks expect just "00
    // 10".
    if (tv->node()->IsActiveSelf() && tv->MediaPlayer->IsPlaying()) {
      // The 17 is the 13 characters of "TvAnimations/" plus the 4 of ".mp4".
      // "TvAnimations/gavel.mp4" is 22 long, which leaves the 5 of "gavel".
      shows += " " + file.substr(std::string("TvAnimations/").size(), file.size() - 17);
    }
    return shows;
  }

  List<Ref<SceneLamp>> lamps;
  Ref<TvAnimation> tv;
  Ref<CourtroomJudgeButtons> judge;
};

TEST_F(Courtroom, AVerdictDarkensTheRoomPlaysTheGavelAndItsColourAndThenTheRoomReturns) {
  EXPECT_EQ(Shows(), "10 00 room");
  judge->ButtonRed->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Shows(), "00 10 gavel");
  Frame::StepSeconds(1);
  EXPECT_EQ(Shows(), "00 10 red");
  // The second verdict falls while the room is already dark. Remembering the lamps afresh here
  // would store "00" and lose the "10" to return to.
  judge->ButtonBlue->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Shows(), "00 01 gavel");
  Frame::StepSeconds(1);
  EXPECT_EQ(Shows(), "00 01 blue");
  Frame::StepSeconds(1);
  EXPECT_EQ(Shows(), "10 00 room") << "the lamps as they were before the first verdict";
  // Two seconds is longer than the room's clip, so it must have begun again to be still playing.
  Frame::StepSeconds(2);
  EXPECT_EQ(Shows(), "10 00 room") << "the room's clip loops again";
}

TEST_F(Courtroom, ASaveDuringAVerdictStoresTheRoomAsItWas) {
  lamps[1]->Tappable.TurnOn();
  judge->ButtonBlue->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Shows(), "00 01 gavel");
  // No frame follows, so the lamps have to be put back within this call. "11" includes the desk
  // lamp lit just before the verdict, and the gavel plays on.
  VimoSerialization::GoingToSaveVudizOutOfPlay.Raise(false);
  EXPECT_EQ(Shows(), "11 00 gavel");
}

TEST_F(Courtroom, WithoutTheTelevisionTheRoomReturnsAfterTheWaitsAndHidingItMidwayStartsThem) {
  tv->node()->SetActive(false);
  judge->ButtonRed->StatelessTappable.OnTapped.Raise();
  // With no television to follow, the return is timed: the room is still dark after 4.9 seconds
  // and restored by 5.1.
  Frame::StepSeconds(4.9f);
  EXPECT_EQ(Shows(), "00 10");
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Shows(), "10 00");

  tv->node()->SetActive(true);
  Frame::StepSeconds(0.2f);
  judge->ButtonRed->StatelessTappable.OnTapped.Raise();
  Frame::StepSeconds(0.5f);
  tv->node()->SetActive(false);
  // At the end of this step 5.4 seconds have passed since the tap and the room is still dark, so
  // the waits count from the hiding and not from the tap.
  Frame::StepSeconds(4.9f);
  EXPECT_EQ(Shows(), "00 10") << "the waits start again when it goes";
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Shows(), "10 00");
}

}  // namespace
