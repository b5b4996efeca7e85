#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "frame/BehaviourUpdater.h"
#include "frame/Onboarding.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/AudioManagerHomeDesigner.h"
#include "homedesigner/interior/HDDraggableComponent.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "homedesigner/interior/HomeDesignerInteriorOnboardingBehaviour.h"
#include "presentation/sound/AudioParams.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

Ref<SoundClip> Loop(const char* name) {
  const Ref<SoundClip> clip = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(44100)});
  clip->Name = name;
  return clip;
}

// A catalog tap looks for a place only in what the catalog's list and the top bar leave of the screen: each cover is
// cut away on the side that keeps the most, and what lies clear of the screen takes nothing.
TEST(HDSceneManager, TheOpenViewIsTheScreenLessTheLargestCutAroundEachCover) {
  const Rect screen{0, 0, 1024, 768};
  const Rect list{678, 20, 346, 600}, topBar{234, 658, 790, 110}, offScreen{1100, 0, 200, 768};
  const struct {
    List<Rect> covers;
    Rect open;
  } cases[] = {
      {{}, screen},
      {{list}, {0, 0, 678, 768}},
      {{list, topBar}, {0, 0, 678, 658}},
      {{topBar}, {0, 0, 1024, 658}},
      {{offScreen}, screen},
      {{Rect{0, 0, 1024, 768}}, {0, 0, 0, 0}},
  };
  for (const auto& each : cases) EXPECT_EQ(UncoveredPart(screen, each.covers), each.open);
}

// The room's loops fade out as its music fades in, each at most one full volume in 0.7 s, and back.
TEST(AudioManagerHomeDesigner, FurnishingFadesTheRoomsLoopsIntoItsOwnMusic) {
  Scenes::LoadNow("Room", Data::Array());
  const Ref<HDSceneManager> room = Make<HDSceneManager>("Designer");
  const Ref<AudioManagerHomeDesigner> audio = Make<AudioManagerHomeDesigner>("Audio");
  audio->editMusic.Clip = Loop("music");
  audio->editMusic.Loop = true;
  audio->editMusic.Volume = 0.8f;
  Frame::Step();
  const Ref<AudioParams> rain = AudioParams::Create(Loop("rain"), {}, 0.6f, true, true);
  AudioManager::Play(rain);
  Frame::Step();
  ASSERT_TRUE(rain->Source);
  EXPECT_NEAR(rain->Source->Volume, 0.6f, 1e-4f);

  room->SetEditMode(true);
  Frame::StepSeconds(0.35f);
  EXPECT_NEAR(rain->Source->Volume, 0.1f, 0.02f);
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(rain->Source->Volume, 0, 1e-4f);
  ASSERT_EQ(audio->EnvironmentLoops().Count(), 1);

  room->SetEditMode(false);
  Frame::StepSeconds(0.2f);
  EXPECT_NEAR(rain->Source->Volume, 0.2f / 0.7f, 0.03f);
  Frame::StepSeconds(1);
  EXPECT_NEAR(rain->Source->Volume, 0.6f, 1e-4f);

  // A loop begun while furnishing starts silent, and rises when furnishing ends.
  room->SetEditMode(true);
  Frame::StepSeconds(1);
  const Ref<AudioParams> tap = AudioParams::Create(Loop("tap"), {}, 0.5f, true, true);
  AudioManager::Play(tap);
  Frame::Step();
  EXPECT_NEAR(tap->Source->Volume, 0, 1e-4f);
  room->SetEditMode(false);
  Frame::StepSeconds(1.5f);
  EXPECT_NEAR(tap->Source->Volume, 0.5f, 1e-4f);
}

}  // namespace

namespace {

/// The bin of a room, with its icon, the marker of where the icon goes when open, and the house-full tooltip.
Ref<HDTrashArea> MakeTrash() {
  const Ref<Node> node = Node::Create("Trash");
  const Ref<Node> icon = Node::Create("Icon", node);
  const Ref<Node> hover = Node::Create("Hover", node);
  hover->SetLocalPosition({1, 0.5f, 0});
  const Ref<Node> tooltip = Node::Create("Tooltip", node);
  return node->AddComponent<HDTrashArea>([&](HDTrashArea& made) {
    made.trashcanIconTransform = icon;
    made.trashcanHoverPosTransform = hover;
    made.houseFullTooltipTransform = tooltip;
    made.TrashSpot = icon;
  });
}

TEST(HDTrashArea, OpensOnlyInEditModeAfterBeingHeldOpenLongEnough) {
  Scenes::LoadNow("Room", Data::Array());
  Node::Create("Updater")->AddComponent<BehaviourUpdater>();
  const Ref<HDSceneManager> room = Make<HDSceneManager>("Designer");
  const Ref<HDTrashArea> trash = MakeTrash();
  const Ref<Node> icon = trash->trashcanIconTransform;
  Frame::Step();
  EXPECT_EQ(icon->LocalScale(), Vec3(0)) << "nothing shows before the bin first opens";

  trash->ShowHouseFullTooltip();
  Frame::StepSeconds(1);
  EXPECT_FALSE(trash->IsVisible() && icon->LocalScale().x > 0.1f) << "outside edit mode it stays away";
  EXPECT_NEAR(trash->houseFullTooltipTransform->LocalScale().x, 1, 0.05f);

  room->SetEditMode(true);
  trash->KeepItOpenFor(0.5f);
  Frame::StepSeconds(0.3f);
  EXPECT_TRUE(trash->IsVisible());
  Frame::StepSeconds(0.3f);
  EXPECT_NEAR(icon->LocalScale().x, 1.2f, 0.01f) << "held open, it is as large as when something is over it";
  EXPECT_NEAR(icon->LocalPosition().x, 1.4f, 0.01f);
  Frame::StepSeconds(5);
  EXPECT_FALSE(trash->IsVisible());
  EXPECT_NEAR(trash->houseFullTooltipTransform->LocalScale().x, 0, 0.01f);
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(icon->LocalPosition().x, -2.5f, 0.01f) << "closed, it slides out to the left";
}

// The bin reacts to the nearest drag only once something has been carried for 0.8 s; its reaction grows with the cube
// of the approach, and a drag counts as over it when its finger or its middle is within the radius.
TEST(HDTrashArea, ReactsInTheCubeOfTheApproachOnceADragHasLasted) {
  Scenes::LoadNow("Room", Data::Array());
  Node::Create("Updater")->AddComponent<BehaviourUpdater>();
  const Ref<HDSceneManager> room = Make<HDSceneManager>("Designer");
  const Ref<HDTrashArea> trash = MakeTrash();
  const Ref<Node> icon = trash->trashcanIconTransform;
  room->SetEditMode(true);
  Frame::Step();
  HDDraggableComponent drag;
  drag.Init(Node::Create("Chair"), nullptr);
  drag.Pick({0, std::sqrt(18.5f)}, false);  // Halfway between the squared distances of 25 and 12.
  Frame::StepSeconds(0.7f);
  EXPECT_FALSE(trash->IsVisible()) << "a quick flick opens nothing";
  Frame::StepSeconds(1);
  EXPECT_TRUE(trash->IsVisible());
  EXPECT_NEAR(icon->LocalScale().x, 1 + 0.2f / 8, 1e-3f);
  EXPECT_NEAR(icon->LocalPosition().x, 1.4f / 8, 1e-3f);
  EXPECT_FALSE(trash->IsInsideArea(drag));

  drag.OffsetFromFinger = {0, -std::sqrt(18.5f) + 1};  // The middle is a unit from the bin, the finger far.
  EXPECT_TRUE(trash->IsInsideArea(drag));
  Frame::StepSeconds(0.5f);
  EXPECT_NEAR(icon->LocalScale().x, 1.2f, 1e-3f);

  drag.Release();
  Frame::Step();
  EXPECT_FALSE(trash->IsVisible()) << "it closes as the last drag ends";
}

}  // namespace

namespace {

/// A house's room on its first visit, with a sign hidden for the whole visit and a shelf hidden until furnishing
/// ends, and a catalog with a button for books and one for chairs.
class InteriorOnboarding : public testing::Test {
 protected:
  InteriorOnboarding() {
    Onboarding::SetEnabled(true);
    world.AddLocation("HDTestHouse", Data::Array());
    TestWorld::Enter("HDTestHouse");
    room = Make<HDSceneManager>("Designer");
    sign = Node::Create("Sign");
    shelf = Node::Create("Shelf");
    const Ref<Node> catalog = Node::Create("Catalog");
    for (const CatalogCategory category : {CatalogCategory::Books, CatalogCategory::Chairs, CatalogCategory::Food}) {
      buttons.Add(Node::Create(std::string(EnumName(category)), catalog)
                      ->AddComponent<CategoryButton>([&](CategoryButton& button) { button._category = category; }));
    }
    catalog->AddComponent<CatalogView>();
    notice = Node::Create("Notice", Node::Create("EditButton"));
    notice->Parent()->AddComponent<EditModeButton>([&](EditModeButton& button) { button.NewPONotification = notice; });
    notice->SetActive(false);
  }

  Ref<HomeDesignerInteriorOnboardingBehaviour> Introduce() {
    const Ref<HomeDesignerInteriorOnboardingBehaviour> onboarding =
        Node::Create("Onboarding")->AddComponent<HomeDesignerInteriorOnboardingBehaviour>([&](auto& made) {
          made.DisableForOnboardingSession = {sign};
          made.DisableUntilEditModeClosed = {shelf};
        });
    Frame::Step();
    return onboarding;
  }

  TestWorld world;
  Ref<HDSceneManager> room;
  Ref<Node> sign, shelf, notice;
  List<Ref<CategoryButton>> buttons;
};

TEST_F(InteriorOnboarding, TheFirstVisitHidesUntilFurnishingHasEndedOnce) {
  Introduce();
  EXPECT_FALSE(sign->IsActiveSelf());
  EXPECT_FALSE(shelf->IsActiveSelf());
  room->SetEditMode(true);
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(shelf->IsActiveSelf()) << "entering edit mode changes nothing";
  room->SetEditMode(false);
  Frame::StepSeconds(1.5f);
  EXPECT_TRUE(shelf->IsActiveSelf());
  EXPECT_FALSE(sign->IsActiveSelf()) << "for the whole visit";
  EXPECT_FALSE(Onboarding::ShouldIntroduceHomeDesignerInterior());

  sign->SetActive(true);
  shelf->SetActive(true);
  DestroyNow(Scenes::FindNode("Onboarding"));
  Introduce();
  EXPECT_TRUE(sign->IsActiveSelf() && shelf->IsActiveSelf()) << "a later visit hides nothing";
}

// The things to play with are pointed out by a notice on the edit button and the bounce of their categories'
// buttons; opening one of them ends the notice, and the other buttons go on bouncing.
TEST_F(InteriorOnboarding, OpeningACategoryOfThingsEndsTheNoticeAndItsOwnBounce) {
  Onboarding::SetHomeDesignerAsIntroduced();
  Introduce();
  EXPECT_TRUE(notice->IsActiveSelf());
  const Vec3 rest = buttons[2]->node()->LocalPosition();
  Frame::StepSeconds(0.5f);
  EXPECT_NE(buttons[2]->node()->LocalPosition(), rest) << "food bounces";
  EXPECT_EQ(buttons[1]->node()->LocalPosition(), Vec3(0)) << "chairs are furniture";

  buttons[2]->OnPointerClick({});
  EXPECT_FALSE(notice->IsActiveSelf());
  EXPECT_FALSE(Onboarding::ShouldIntroduceHomeDesignerPlaysetObjects());
  EXPECT_EQ(buttons[2]->node()->LocalPosition(), rest) << "back at rest";
  const Vec3 books = buttons[0]->node()->LocalPosition();
  Frame::StepSeconds(0.3f);
  EXPECT_NE(buttons[0]->node()->LocalPosition(), books) << "books bounce on";
}

}  // namespace
