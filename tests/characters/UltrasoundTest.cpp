/*
 * Seats patients in an ultrasound machine built from bare nodes and collects the pictures its
 * screen stops at. The fixture wires chair, screen and machine together, Patient makes a character
 * of a given age, kind and dress, and Frames raises the chair's attach and detach events and reads
 * the screen's CurrentFrame in between. The choice of picture can vary from one sitting to the
 * next, so the test compares whole sets gathered over many sittings.
 */
#include "characters/ClothingSpot.h"
#include "machines/UltraSoundMachine.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "tests/characters/Faces.h"

namespace {

/// The ultrasound's chair and its screen of ten pictures.
class UltrasoundTest : public Faces {
 protected:
  UltrasoundTest() {
    const Ref<Node> node = Node::Create("Ultrasound", props);
    // The node sleeps while its parts are added, so the machine wakes with its chair and animator
    // already set.
    node->SetActive(false);
    chair = Node::Create("Chair", node)->AddComponent<VudizSurface>();
    const Ref<MeshAnimationAsset> pictures = Assets::Create<MeshAnimationAsset>();
    for (int i = 0; i < 10; ++i) pictures->frameReferences.Add(Drawing(fmt::format("mouth#{}", i)));
    screen = Node::Create("Screen", node)->AddComponent<MeshAnimator>([&](MeshAnimator& made) {
      made.AnimationAsset = pictures;
    });
    node->AddComponent<UltraSoundMachine>([&](UltraSoundMachine& made) {
      made.ConnectedChair = chair;
      made.Animator = screen;
    });
    node->SetActive(true);
    Frame::Step();
  }
  ~UltrasoundTest() override { DestroyNow(props); }

  /// The pictures that `patient` brings up, sitting down again and again.
  std::set<int> Frames(Ref<ComponentContainer> patient) const {
    std::set<int> frames;
    // One sitting shows one picture, so a rare one needs many tries: with a chance of 1 in 20,
    // say, it would be missed in all 200 with a probability of about 0.00004.
    for (int i = 0; i < 200; ++i) {
      chair->OnAttachPost.Raise(patient);
      // Read before the detach, which puts the screen back to frame 0.
      frames.insert(screen->CurrentFrame);
      chair->OnDetachPost.Raise(patient);
    }
    return frames;
  }

  Ref<Character> Patient(AgeSetting age, bool fantasy = false, Clothing::ClothesTagEnum wearing = {}) {
    const Ref<Character> character = MakeCharacter(fmt::format("Patient {}", ++patients));
    character->FeatureSet.Age = age;
    if (fantasy) character->MySaveState.SideWalkCategory = SidewalkCategoryID::FantasyCharacters;
    character->MyClothingSpot = Node::Create("Clothes", character->node())->AddComponent<ClothingSpot>();
    if (wearing != Clothing::ClothesTagEnum::None) {
      const Ref<Node> dress = Node::Create("Dress", props);
      dress->SetActive(false);
      dress->AddComponent<Item>()->ClothingComponent.ClothesTag = wearing;
      character->MyClothingSpot->CurrentClothingObject = dress;
    }
    return character;
  }

  LogCapture log;
  Ref<Node> props = Node::Create("Props");
  Ref<VudizSurface> chair;
  Ref<MeshAnimator> screen;
  int patients = 0;
};

TEST_F(UltrasoundTest, TheScreenShowsABabyOnlyForThoseExpectingOneAndNowAndThenARareLookForBabiesAndFantasyFolk) {
  using enum Clothing::ClothesTagEnum;
  // The sets must match exactly, so a picture too many fails as well as one too few: an expecting
  // fantasy character must never bring up the 7 that a fantasy kid sometimes does.
  const struct {
    AgeSetting age;
    bool fantasy;
    Clothing::ClothesTagEnum wearing;
    std::set<int> frames;
  } kPatients[] = {
      {AgeSetting::Adult, false, Pregnant, {1, 2, 3, 4, 5}},
      {AgeSetting::Adult, true, Pregnant, {1, 2, 3, 4, 5}},
      {AgeSetting::Adult, false, Skeleton, {9}},
      {AgeSetting::Old, false, None, {9}},
      {AgeSetting::Baby, false, None, {8, 9}},
      {AgeSetting::Kid, true, None, {7, 9}},
  };
  for (const auto& [age, fantasy, wearing, frames] : kPatients) {
    EXPECT_EQ(Frames(Patient(age, fantasy, wearing)), frames) << static_cast<int>(age) << (fantasy ? " fantasy" : "");
  }
  EXPECT_EQ(screen->CurrentFrame, 0) << "dark once the chair is empty";
  const Ref<Node> bag = Node::Create("Bag", props);
  bag->SetActive(false);
  EXPECT_EQ(Frames(bag->AddComponent<Item>()), std::set<int>{0}) << "only people are looked into";
  EXPECT_TRUE(OnlyExpectedErrors(log));
}

}  // namespace
