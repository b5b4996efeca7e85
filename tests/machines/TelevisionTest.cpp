/*
 * Runs televisions on real, short movie files and checks which clip is on the screen after taps,
 * sounds, power-downs, reactivation and things put on a stage. The tests build a television with
 * MakeTv, act on it, step time and read the result through Showing, which gives the clip's name or
 * nothing for a dark screen. A second fixture adds a disc player on top, which drives the same
 * kind of television as discs go in and out. The step lengths matter throughout, because a clip
 * lasts one second.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoPlayer.h"
#include "machines/DiscSpot.h"
#include "machines/ToggleTvOnAttachToSurface.h"
#include "machines/TvAnimation.h"
#include "objects/Item.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "placement/VudizSurface.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/TestMovie.h"

namespace {

/// Televisions, with clips of a second each in the package.
class Television : public Yard {
 protected:
  // The clips are written to a temporary package folder before a television is made, so the video
  // player finds files to open. No test hands over the static clip by name; the disc player picks
  // it by itself.
  Television() {
    Files::SetPackageFolder(MakeTemporaryFolder());
    for (const char* clip :
         {"news", "cartoon", "once", "disc1", "disc2", "static/static", "PowerOffScreen/PowerOffTVScreen"}) {
      const std::filesystem::path path = Files::PackageFolder() / "TvAnimations" / (std::string(clip) + ".mp4");
      // Some names hold a subfolder, so the parent folder is made for each clip.
      std::filesystem::create_directories(path.parent_path());
      WriteMovie(path);
    }
  }

  // configure runs after the paths are set and before the node is activated, so a test can change
  // what the television reads as it starts. The 0.1 seconds at the end give the default clip time
  // to get going.
  static Ref<TvAnimation> MakeTv(const std::string& defaultClip, const std::string& tapClip = "",
                                 const std::function<void(TvAnimation&)>& configure = {}) {
    const Ref<Node> node = Asleep("Tv");
    node->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default(Shader::kOpaque));
    node->AddComponent<TouchInputParser>();
    const Ref<TvAnimation> tv = node->AddComponent<TvAnimation>([&](TvAnimation& made) {
      made.DefaultVideoFilePath = Clip(defaultClip);
      made.TapVideoFilePath = Clip(tapClip);
      if (configure) configure(made);
    });
    node->SetActive(true);
    Frame::StepSeconds(0.1f);
    return tv;
  }

  // An empty name gives an empty path rather than one ending in a nameless .mp4, so a test can ask
  // for a television that lacks a clip.
  static std::string Clip(const std::string& name) { return name.empty() ? "" : "TvAnimations/" + name + ".mp4"; }

  /// What the screen shows: its clip while it plays, else nothing.
  static std::string Showing(Ref<TvAnimation> tv) {
    // Both must hold: a clip running behind a disabled renderer counts as dark, and so does an
    // enabled renderer whose player stands still.
    const bool lit = tv->targetRenderer->IsEnabled() && tv->MediaPlayer->IsPlaying();
    // Cuts 13 characters, so TvAnimations/static/static.mp4 reads static/static.mp4. The file name
    // has to begin with that folder, as those made by Clip do.
    return lit ? tv->MediaPlayer->FileName.substr(std::string("TvAnimations/").size()) : "";
  }

  // Raises the release event directly instead of sending a touch through the parser. Its 0.2
  // seconds count towards the timing in the tests.
  static void Tap(Ref<TvAnimation> tv) {
    tv->GetComponent<TouchInputParser>()->OnRelease.Raise(VTouch(), true);
    Frame::StepSeconds(0.2f);
  }

  /// A sound as long as this.
  static Ref<SoundClip> Sound(float seconds) {
    Waveform wave;
    wave.Samples.resize(static_cast<size_t>(seconds * wave.Rate));
    return Assets::Create<SoundClip>(std::move(wave));
  }
};

TEST_F(Television, ItPlaysItsDefaultClipAndATapTurnsToTheTapClipOrDarkAndBack) {
  // shows joins three readings with spaces: at the start, after one tap and after two. A dark
  // screen adds an empty reading, so news, dark, news has two spaces in a row, and a television
  // with no clips yields just two spaces.
  const struct {
    std::string defaultClip, tapClip, shows;
  } kCases[] = {
      {"news", "cartoon", "news.mp4 cartoon.mp4 news.mp4"},
      {"news", "", "news.mp4  news.mp4"},
      {"", "", "  "},
  };
  for (const auto& c : kCases) {
    const Ref<TvAnimation> tv = MakeTv(c.defaultClip, c.tapClip);
    std::string shows = Showing(tv);
    for (int tap = 0; tap < 2; ++tap) {
      Tap(tv);
      shows += " " + Showing(tv);
    }
    EXPECT_EQ(shows, c.shows) << c.defaultClip << "/" << c.tapClip;
    // Removed at once, so the next case does not share the scene with this television.
    DestroyNow(tv->node());
  }
}

TEST_F(Television, ATapWhileTheTurnOnSoundPlaysChangesNothing) {
  const Ref<TvAnimation> tv = MakeTv("news", "cartoon", [](TvAnimation& made) {
    made.TurnOnSound.Enabled = true;
    made.TurnOnSound.AudioClips = {Sound(0.5f)};
  });
  Tap(tv);  // To the cartoon, once the sound has played.
  EXPECT_EQ(Showing(tv), "news.mp4");
  // This tap comes 0.2 seconds into a sound of 0.5. If it counted, it would send the television
  // back from the cartoon, and the check at 0.9 seconds would find something else.
  Tap(tv);
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Showing(tv), "cartoon.mp4");
}

TEST_F(Television, AClipThatCutsAPowerDownShortPlaysOnPastItsEnd) {
  const Ref<TvAnimation> tv = MakeTv("news", "", [](TvAnimation& made) { made.playTurnOffClip = true; });
  tv->StopDisc();
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(tv->MediaPlayer->FileName, TvAnimation::POWER_OFF_VIDEO);
  // The power-down is 0.3 seconds into its one second here. After 2.5 more its end is long past
  // and the cartoon has gone round twice, so the screen must survive both the end of the old clip
  // and that of the new one.
  tv->PlayDisc(Clip("cartoon"), false);
  Frame::StepSeconds(2.5f);
  EXPECT_EQ(Showing(tv), "cartoon.mp4");
}

TEST_F(Television, AClipPlayedOnceGivesWayToTheOneBeforeItWhichLoopsAgain) {
  const Ref<TvAnimation> tv = MakeTv("news");
  tv->PlayOnceVideoAndReturnToNormal(Clip("once"));
  Frame::StepSeconds(0.5f);
  EXPECT_EQ(Showing(tv), "once.mp4");
  // 1.5 seconds after its start the one-second clip is over.
  Frame::StepSeconds(1);
  EXPECT_EQ(Showing(tv), "news.mp4");
  // Longer than one round of the news, which would have run out by now if it did not loop.
  Frame::StepSeconds(2);
  EXPECT_EQ(Showing(tv), "news.mp4");
}

TEST_F(Television, ItStartsItsDefaultClipAgainOnEachActivation) {
  const Ref<TvAnimation> tv = MakeTv("news");
  // Puts on another clip first, so that the news after the reactivation cannot be a leftover.
  tv->PlayDisc(Clip("cartoon"), false);
  Frame::Step();
  tv->node()->SetActive(false);
  tv->node()->SetActive(true);
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Showing(tv), "news.mp4");
}

TEST_F(Television, ThingsPutOnAStageSwitchItsClipOnceTheLocationHasLoaded) {
  const Ref<TvAnimation> tv = MakeTv("news");
  const Ref<VudizSurface> stage = Asleep("Stage")->AddComponent<VudizSurface>();
  const Ref<Node> node = Asleep("Stage lights");
  // Something tagged Crumpet brings the special clip, other things the standard one, and a detach
  // brings back the television's default.
  node->AddComponent<ToggleTvOnAttachToSurface>([&](ToggleTvOnAttachToSurface& toggle) {
    toggle.surfaces = {stage};
    toggle.tv = tv;
    toggle.specialBehaviorTag = Tag::Crumpet;
    toggle.specialBehaviorVideoPath = Clip("cartoon");
    toggle.standardVideoPath = Clip("once");
  });
  node->SetActive(true);
  const Ref<ComponentContainer> plain = Asleep("Box")->AddComponent<ComponentContainer>();
  const Ref<ComponentContainer> crumpet = Asleep("Crumpet")->AddComponent<ComponentContainer>();
  crumpet->TagBehaviour = crumpet->node()->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& tags) {
    tags.Tags = {Tag::Crumpet};
    tags.Owner = crumpet;
  });
  const auto put = [&](Ref<ComponentContainer> thing) {
    stage->OnAttachPost.Raise(thing);
    Frame::StepSeconds(0.2f);
    return Showing(tv);
  };

  EXPECT_EQ(put(plain), "news.mp4");  // Restored with the location.
  // The load state is set by hand so that the same box can be tried on both sides of it: the
  // attach before this line leaves the news on, the one after it switches the clip.
  tv->LoadedThis = ComponentContainer::LoadType::LOADED;
  EXPECT_EQ(put(plain), "once.mp4");
  EXPECT_EQ(put(crumpet), "cartoon.mp4");
  stage->OnDetachPost.Raise(crumpet);
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Showing(tv), "news.mp4");
}

/// A disc player on a television that shows the news.
class DiscPlayer : public Television {
 protected:
  // The eject spot lies 2 to the right of the player, while Disc starts new discs at -3, so the x
  // of a disc tells whether it was pushed out.
  DiscPlayer() {
    const Ref<Node> node = Asleep("Player");
    eject = Node::Create("Eject", node);
    eject->SetLocalPosition({2, 0, 0});
    const Ref<CollisionArea> area = AreaOn(node, {-0.5f, 0}, {1, 0.2f});
    const Ref<TvAnimation> tv = MakeTv("news");
    player = node->AddComponent<DiscSpot>([&](DiscSpot& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = area;
      made.TappableObject.Enabled = true;
      made.TappableObject.State = TappableObject::StateEnum::Off;
      made.DiscArea = area;
      made.EjectSpot = eject;
      made.Screen = tv;
    });
    node->SetActive(true);
    Frame::Step();
    // Ends the news, so the screen stays dark until the player lights it.
    tv->StopDisc();
  }

  Ref<Item> Disc(const std::string& clip) {
    const Ref<Node> node = Asleep(clip);
    node->SetPosition({-3, 0, 0});
    node->AddComponent<MeshRenderer>();
    const Ref<CollisionArea> area = AreaOn(node, {-0.2f, 0}, {0.4f, 0.1f});
    const Ref<Item> disc = ItemOn(node, area, [&](Item& item) { item.Attachable.VideoFileName = Clip(clip); });
    node->AddComponent<TouchInputParser>();
    node->SetActive(true);
    Frame::Step();
    return disc;
  }

  // Attaches the disc through the depth sorter, without a drag, then gives the player time to
  // react.
  void Insert(Ref<Item> disc) {
    disc->DepthSorting.AttachToParentDepthSorter(player->transform());
    Frame::StepSeconds(0.2f);
  }

  // The player hides a disc by switching off its renderer, so this is what tells whether the disc
  // is in sight.
  static bool Shown(Ref<Item> disc) { return disc->GetComponent<MeshRenderer>()->IsEnabled(); }

  Ref<DiscSpot> player;
  Ref<Node> eject;
};

TEST_F(DiscPlayer, ADiscSwitchesItOnAndTheNextPushesItOut) {
  Frame::StepSeconds(0.5f);  // Past the settling of a location that loads.
  const Ref<Item> first = Disc("disc1"), second = Disc("disc2");
  Insert(first);
  EXPECT_TRUE(player->TappableObject.IsOn());
  EXPECT_FALSE(Shown(first));
  EXPECT_EQ(Showing(player->Screen), "disc1.mp4");

  // Nobody takes the first disc out. The player has to let go of it, show it at the eject spot and
  // make it touchable again while it starts the second.
  Insert(second);
  EXPECT_EQ(Showing(player->Screen), "disc2.mp4");
  EXPECT_TRUE(Shown(first));
  EXPECT_FALSE(first->TouchParser->TouchBusy);
  EXPECT_NEAR(first->transform()->Position().x, eject->Position().x, 1e-4f);
  EXPECT_EQ(player->containedDvd, second);

  player->TappableObject.SwitchState();
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(Shown(second));
  EXPECT_EQ(Showing(player->Screen), "");
}

TEST_F(DiscPlayer, SwitchedOnWithoutADiscItShowsNoiseAndTakingTheDiscOutLeavesItOn) {
  Frame::StepSeconds(0.5f);
  player->TappableObject.SwitchState();
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(Showing(player->Screen), "static/static.mp4");

  const Ref<Item> disc = Disc("disc1");
  Insert(disc);
  // The player stays on but its screen goes dark: the noise shown before the disc went in does not
  // come back.
  disc->DepthSorting.DetachFromParentDepthSorter();
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(Shown(disc));
  EXPECT_TRUE(player->TappableObject.IsOn());
  EXPECT_FALSE(player->containedDvd);
  EXPECT_EQ(Showing(player->Screen), "");
}

TEST_F(DiscPlayer, ADiscRestoredIntoASwitchedOffPlayerStaysInSight) {
  // Unlike the other tests, this one does not wait half a second first, so the disc arrives while
  // the location still settles. The player takes it as restored, and neither switches on nor hides
  // it.
  Insert(Disc("disc1"));
  EXPECT_FALSE(player->TappableObject.IsOn());
  EXPECT_TRUE(Shown(player->containedDvd));
  EXPECT_EQ(Showing(player->Screen), "");
}

}  // namespace
