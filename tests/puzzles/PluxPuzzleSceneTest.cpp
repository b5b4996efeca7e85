/*
 * Plays the lodge's puzzle through characters' hands and table surfaces and looks at where the
 * rewards end up. Rewards begin as children of a holder high above the scene, and one counts as
 * given once it has left that holder. Rewards must exist, and any saved state must be applied to
 * them, before Wake builds the puzzle, because it takes them as it finds them. After that, Hold
 * and LayOn each change one thing and step a frame, in which the puzzle does its check.
 */
#include "puzzles/CombinationPuzzleItem.h"
#include "puzzles/PluxPuzzleScene.h"
#include "tests/characters/Bodies.h"

namespace {

using Plux::BasePuzzleItem;
using Plux::PluxPuzzleScene;
using ID = BasePuzzleItem::ID;

/// The lodge with Tamsa, who wants binoculars and a green diamond for her fox, and Dorro, who wants a trophy and a
/// gold controller for his owl; a subscription box gives Tamsa a bear for a rose and a carrot. Two combination tables
/// and three final rewards.
class PluxPuzzle : public Bodies {
 protected:
  PluxPuzzle() {
    holder = MakeSurface("Holder", SurfaceCollider::SurfaceType::Normal, {0, 50, 0}, {20, 1});
    for (const char* name : {"PluxFox", "PluxOwl", "PluxBear", "PluxDragon", "PluxCat", "PluxSprout"}) Reward(name);
    MakeSurface("Floor", SurfaceCollider::SurfaceType::Normal, {-30, -8, 0}, {60, 6});
    tables = {MakeSurface("TableLeft", SurfaceCollider::SurfaceType::Normal, {-10, 0, 0}, {4, 1}),
              MakeSurface("TableRight", SurfaceCollider::SurfaceType::Normal, {10, 0, 0}, {4, 1})};
  }

  // ActiveScene is static and would outlive this fixture, leaving the next test with a pointer to
  // a scene that is gone.
  ~PluxPuzzle() override { PluxPuzzleScene::ActiveScene = nullptr; }

  Ref<Item> Reward(const std::string& name) {
    const Ref<Item> reward = MakeItem(name, {0, 51});
    reward->node()->SetParent(holder->node());
    return reward;
  }

  /// The puzzle wakes after its rewards, as a location's loading puts them back first.
  Ref<PluxPuzzleScene> Wake() {
    const Ref<Node> node = Asleep("Puzzle");
    scene = node->AddComponent<PluxPuzzleScene>([&](PluxPuzzleScene& made) {
      made.rewardHolder = holder;
      made.allBasePuzzles.Add(
          {.CharacterName = "Tamsa", .ItemIDs = {ID::Binoculars, ID::GreenDiamond}, .RewardName = "PluxFox"});
      made.allBasePuzzles.Add(
          {.CharacterName = "Dorro", .ItemIDs = {ID::Trophy, ID::GoldController}, .RewardName = "PluxOwl"});
      // Tamsa stands in both lists with different items, which lets a test tell the first list
      // from the subscription box.
      made.subscriptionBoxPuzzles.Add(
          {.CharacterName = "Tamsa", .ItemIDs = {ID::RedRose, ID::Carrot}, .RewardName = "PluxBear"});
      made.combinationAttachListeners = tables;
      for (const char* name : {"PluxDragon", "PluxCat", "PluxSprout"}) made.combinationPuzzles.Add({.ItemName = name});
      made.rewardSound.Enabled = true;
      made.rewardSound.AudioClips = {Clip("reward")};
    });
    node->SetActive(true);
    Frame::Step(2);
    return scene;
  }

  Ref<Item> PairItem(ID id) {
    return MakeItem(fmt::format("Item{}", static_cast<int>(id)), {3, 0}, [id](Item& item) {
      item.node()->AddComponent<BasePuzzleItem>([id](BasePuzzleItem& made) { made.ItemID = id; });
    });
  }

  /// Puts the two in her hands and lets the frame's check run.
  static void Hold(Ref<Character> character, Ref<Item> left, Ref<Item> right) {
    // A null item leaves that hand as it was, so what an earlier call put there is still held.
    if (left) GiveTo(character->LeftHand, left);
    if (right) GiveTo(character->RightHand, right);
    Frame::Step(1);
  }

  Ref<Item> Toy(int i) {
    return MakeItem(fmt::format("Toy{}", i), {-10, 2},
                    [](Item& item) { item.node()->AddComponent<Plux::CombinationPuzzleItem>(); });
  }

  /// Lays a toy on a table, as the surface tells of it.
  void LayOn(Ref<VudizSurface> table, Ref<Item> toy) {
    toy->node()->SetParent(table->node());
    table->AttachThing(toy);
    Frame::Step(1);
  }

  bool Given(const std::string& name) const {
    // Inactive nodes are searched as well, since a reward still waiting may be hidden. The name
    // must exist in the scene, as the result is used without a check.
    return !Scenes::FindNode(name, Search::IncludeInactive)->IsChildOf(holder->node());
  }

  Ref<VudizSurface> holder;
  List<Ref<VudizSurface>> tables;
  Ref<PluxPuzzleScene> scene;
};

TEST_F(PluxPuzzle, APairInEitherHandOrderGivesItsRewardAtTheHoldersFeetOnce) {
  Wake();
  const Ref<Character> tamsa = MakeCharacter("Tamsa", {.at = {5, -3}});
  const Ref<Character> dorro = MakeCharacter("Dorro", {.at = {-5, -3}});
  const Ref<Item> binoculars = PairItem(ID::Binoculars);
  // Sounds from building the scene and the characters are dropped, so the later comparison sees
  // only the two rewards.
  sounds->requests.Clear();
  Hold(tamsa, binoculars, PairItem(ID::GreenDiamond));
  Hold(dorro, PairItem(ID::GoldController), PairItem(ID::Trophy));  // The other way round from his pair.
  for (const auto& [reward, x] : {std::pair{"PluxFox", 5.f}, std::pair{"PluxOwl", -5.f}}) {
    const Ref<Node> given = Scenes::FindNode(reward, Search::IncludeInactive);
    EXPECT_TRUE(given->IsActiveSelf()) << reward;
    EXPECT_TRUE(Given(reward)) << reward;
    // Tamsa stands at x 5 and Dorro at -5, so each reward must come out at its own character and
    // not at a fixed place.
    EXPECT_NEAR(given->Position().x, x, 1e-3f) << reward;
  }
  EXPECT_EQ(sounds->Heard(), "reward reward");

  TakeFrom(binoculars);
  sounds->requests.Clear();
  // The green diamond never left her right hand, so taking the binoculars out and giving them back
  // completes the pair a second time. The fox has left the holder by then and nothing more may
  // sound.
  Hold(tamsa, binoculars, nullptr);
  EXPECT_EQ(sounds->Heard().find("reward"), std::string::npos) << "given once";
}

TEST_F(PluxPuzzle, NothingIsGivenForLessThanHerPairOrToAnyoneElse) {
  struct Case {
    const char* what;
    const char* who;
    ID left, right;
    bool bothHands, onSidewalk;
  };
  // When bothHands is false the right item is not made, so its value in the first row is only a
  // filler. "Tamsin" shares four letters with "Tamsa", which shows that a name that is merely
  // similar is not enough.
  const Case cases[] = {
      {"one item", "Tamsa", ID::Binoculars, ID::Binoculars, false, false},
      {"the same kind twice", "Tamsa", ID::Binoculars, ID::Binoculars, true, false},
      {"half her pair", "Tamsa", ID::Binoculars, ID::Trophy, true, false},
      {"her pair, but not her", "Tamsin", ID::Binoculars, ID::GreenDiamond, true, false},
      {"her pair, on the sidewalk", "Tamsa", ID::Binoculars, ID::GreenDiamond, true, true},
  };
  Wake();
  for (const Case& each : cases) {
    const Ref<Character> who = MakeCharacter(each.who);
    // The flag has to be set before Hold, because the check runs in the frame that Hold steps.
    who->IsOnSideWalk = each.onSidewalk;
    Hold(who, PairItem(each.left), each.bothHands ? PairItem(each.right) : nullptr);
    EXPECT_FALSE(Given("PluxFox")) << each.what;
    // The character goes before the next row, so that two of the same name never stand in the
    // scene together.
    DestroyNow(who->node());
  }
}

TEST_F(PluxPuzzle, TheSubscriptionBoxIsTriedOnlyWhenNoPairOfTheFirstListMatches) {
  Wake();
  const Ref<Character> tamsa = MakeCharacter("Tamsa");
  // Both items belong to the subscription box and neither to her pair in the first list; they are
  // also held in the opposite order to the one listed.
  Hold(tamsa, PairItem(ID::Carrot), PairItem(ID::RedRose));
  EXPECT_TRUE(Given("PluxBear"));
  EXPECT_FALSE(Given("PluxFox"));
}

TEST_F(PluxPuzzle, CarriedInWithHerPairSheIsCheckedWhereSheIsPutDown) {
  Wake();
  const Ref<Character> tamsa = MakeCharacter("Tamsa");
  tamsa->IsOnSideWalk = true;
  Hold(tamsa, PairItem(ID::Binoculars), PairItem(ID::GreenDiamond));
  ASSERT_FALSE(Given("PluxFox"));
  tamsa->IsOnSideWalk = false;
  // Her hands do not change here, so the landing is what has to bring about a new check; the one
  // made on the sidewalk gave nothing.
  tamsa->OnObjectLandedOnSurface.Raise(tables[0]);
  Frame::Step(1);
  EXPECT_TRUE(Given("PluxFox"));
}

TEST_F(PluxPuzzle, ARewardThatASaveLeftHiddenInTheHolderIsStillGivenAndOneThatLeftItIsNot) {
  Scenes::FindNode("PluxFox", Search::IncludeInactive)
      ->SetActive(false);  // As the load restores a reward waiting in the holder.
  Scenes::FindNode("PluxBear", Search::IncludeInactive)
      ->SetParent({});  // Given before the save: it lies in the place now.
  Wake();
  const Ref<Character> tamsa = MakeCharacter("Tamsa");
  const Ref<Item> rose = PairItem(ID::RedRose), carrot = PairItem(ID::Carrot);
  Hold(tamsa, rose, carrot);
  EXPECT_EQ(sounds->Heard().find("reward"), std::string::npos) << "the bear was given already";
  // Both hands are emptied first, so that the pair given next is the only thing she holds.
  TakeFrom(rose);
  TakeFrom(carrot);
  Hold(tamsa, PairItem(ID::Binoculars), PairItem(ID::GreenDiamond));
  EXPECT_TRUE(Scenes::FindNode("PluxFox", Search::IncludeInactive)->IsActiveSelf());
  EXPECT_TRUE(Given("PluxFox"));
}

TEST_F(PluxPuzzle, TheEighthToyOnTheTablesBringsTheFinalRewardsThreeQuartersOfASecondApartAndANinthNothing) {
  Scenes::FindNode("PluxCat", Search::IncludeInactive)
      ->SetParent({});  // Given in an earlier visit: the others close up.
  Wake();
  // Toys 0, 2, 4 and 6 go left and 1, 3 and 5 go right: four and three. Neither table reaches
  // eight alone, so the count must run over both.
  for (int i = 0; i < 7; ++i) LayOn(tables[i % 2], Toy(i));
  const Ref<Item> plain = MakeItem("Plain", {-10, 2});
  LayOn(tables[0], plain);
  EXPECT_FALSE(scene->finalRewardsAwarded) << "a thing that is no toy of the lodge";
  LayOn(tables[1], Toy(7));
  EXPECT_TRUE(Scenes::FindNode("PluxDragon", Search::IncludeInactive)->IsActiveSelf());
  EXPECT_FALSE(Scenes::FindNode("PluxSprout", Search::IncludeInactive)->IsActiveSelf());
  // With the cat gone, the sprout is second in line and due after 0.75 seconds, not after 1.5.
  // Looking at 0.7 and again 0.1 later closes in on that moment from both sides.
  Frame::StepSeconds(0.7f);
  EXPECT_FALSE(Scenes::FindNode("PluxSprout", Search::IncludeInactive)->IsActiveSelf());
  Frame::StepSeconds(0.1f);
  EXPECT_TRUE(Scenes::FindNode("PluxSprout", Search::IncludeInactive)->IsActiveSelf());
  EXPECT_FALSE(Scenes::FindNode("PluxSprout", Search::IncludeInactive)->IsChildOf(holder->node()));

  const Vec3 dragon = Scenes::FindNode("PluxDragon", Search::IncludeInactive)->Position();
  LayOn(tables[0], Toy(8));
  Frame::StepSeconds(1);
  // A second award would place the dragon anew, so an unchanged position after a full second shows
  // that the ninth toy started nothing.
  EXPECT_EQ(Scenes::FindNode("PluxDragon", Search::IncludeInactive)->Position(), dragon);
}

}  // namespace
