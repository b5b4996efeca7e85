/*
 * Checks two fairground oracles: a ball that draws weighted fortunes, and a spirit board whose tap
 * has an effect that depends on a planchette. Each maker wires its ride on a sleeping node, wakes
 * it and steps a frame before handing it over. Taps then start timed effects, so the tests run the
 * clock either into the middle of an effect or past its end before they look. The last test raises
 * the save event while a change of the lights is still waiting.
 */
#include "behaviours/MeshFader.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "presentation/light/SceneLamp.h"
#include "rides/FortuneTellerGame.h"
#include "rides/OuijaBoard.h"
#include "tests/rides/Fairground.h"

namespace {

class Fortunes : public Fairground {
 protected:
  /// A fortune teller whose tap area is a plain switch, with fortunes of these weights and a second of reveal each.
  Ref<FortuneTellerGame> MakeTeller(std::initializer_list<int> weights) {
    const Ref<EffectObject> area = MakeSwitch("Ball");
    const Ref<Node> node = Asleep("Booth");
    List<FortuneTellerGame::Fortune> fortunes;
    // The faders hang under the booth's node while it still sleeps, so they wake together with the
    // teller that uses them.
    for (int weight : weights) fortunes.Add({.Weight = weight, .Fader = Make<MeshFader>("Fortune", node)});
    const Ref<FortuneTellerGame> teller = node->AddComponent<FortuneTellerGame>([&](FortuneTellerGame& made) {
      made.tapArea = area;
      made.defaultMesh = Make<MeshFader>("Default", node);
      made.fortunes = fortunes;
      made.revealDelay = 0.5f;
      made.revealDuration = 1;
    });
    node->SetActive(true);
    Frame::Step();
    return teller;
  }

  /// A board whose effects last a tenth of a second, and a planchette beside it unless told otherwise.
  Ref<OuijaBoard> MakeBoard() {
    const Ref<Node> node = Asleep("Board");
    const Ref<CollisionArea> area = AreaOn(node, {-1, 0}, {2, 1});
    node->AddComponent<Item>([&](Item& item) {
      item.DepthSorting.SortingType = DepthSort::SortType::Base;
      item.DepthSorting.SortArea = area;
      item.VudizCollisionDetector.GroundCollisionBox = area;
      item.StatelessTappable.Enabled = true;
      item.ScaleComponent.ScaleTransform = Node::Create("Look", node);
    });
    ghost = Node::Create("Ghost", node);
    const Ref<OuijaBoard> board = node->AddComponent<OuijaBoard>([&](OuijaBoard& made) {
      made.TriggerArea = area;
      made.hideTransform = ghost;
      // The three effects share one short delay, which lets `Tap` outlast whichever of them the
      // board picks.
      for (OuijaBoard::StateEffect* effect : {&made.effectOnFail, &made.effectOnReveal, &made.effectOnHide})
        effect->Delay = 0.1f;
      made.effectOnReveal.ShouldRevealHideTransform = true;
    });
    node->SetActive(true);
    Frame::Step();
    return board;
  }

  static Ref<ObjectTrigger> MakePlanchette(Vec2 at) {
    const Ref<Node> node = Asleep("Planchette");
    node->SetPosition({at.x, at.y, 0});
    const Ref<CollisionArea> area = AreaOn(node, {-0.3f, 0}, {0.6f, 0.4f});
    const Ref<ObjectTrigger> trigger =
        node->AddComponent<ObjectTrigger>([&](ObjectTrigger& made) { made.TriggerArea = area; });
    node->SetActive(true);
    Frame::Step(2);
    return trigger;
  }

  // Half a second is well over the delay of 0.1, so the effect is done when this returns and the
  // board can be tapped again.
  static void Tap(Ref<OuijaBoard> board) {
    board->item->StatelessTappable.OnTap();
    Frame::StepSeconds(0.5f);
  }

  // The ghost is told by its height under the board: 0 is shown, and anything else is hidden.
  bool GhostShown() const { return ghost->LocalPosition().y == 0; }

  Ref<Node> ghost;
};

TEST_F(Fortunes, AFortuneIsDrawnByItsWeightAndOneOfNoWeightNever) {
  // The second argument of `GetFortune` is the sum of the weights, here 0 + 1 + 3 = 4. Of 4000
  // draws about 1000 fall on the second fortune and 3000 on the third, a ratio of 3. With a sum of
  // 0 there is nothing to draw and the result is empty.
  const List<FortuneTellerGame::Fortune> fortunes{{.Weight = 0}, {.Weight = 1}, {.Weight = 3}};
  int drawn[3] = {};
  for (int i = 0; i < 4000; ++i) ++drawn[*FortuneTellerGame::GetFortune(fortunes, 4)];
  EXPECT_EQ(drawn[0], 0);
  EXPECT_NEAR(drawn[2] / static_cast<float>(drawn[1]), 3, 0.3f);
  EXPECT_FALSE(FortuneTellerGame::GetFortune({{.Weight = 0}}, 0));
}

TEST_F(Fortunes, ATapDuringARevealBringsAnotherFortuneAndTheBallClearsAfterwards) {
  const Ref<FortuneTellerGame> teller = MakeTeller({1, 1, 1});
  teller->Tapped();
  // A reveal takes 0.5 seconds of delay and 1 of fading, so a tap after 0.7 lands in the middle of
  // it. If a draw among three could repeat the last one, twenty taps would all differ with a
  // chance of only about 0.0003.
  for (int tap = 0; tap < 20; ++tap) {
    const std::optional<int> shown = teller->currentFortune;
    ASSERT_TRUE(shown);
    Run(0.7f);
    teller->Tapped();
    EXPECT_NE(teller->currentFortune, shown);
  }
  Run(3);
  EXPECT_FALSE(teller->currentFortune);
}

TEST_F(Fortunes, TheBoardOnlySighsWithoutItsPlanchetteAndShowsOrHidesItsGhostWithIt) {
  const Ref<OuijaBoard> board = MakeBoard();
  EXPECT_FALSE(GhostShown());
  const Ref<ObjectTrigger> planchette = MakePlanchette({5, 0});
  Tap(board);
  EXPECT_EQ(board->currentEffect, &board->effectOnFail);
  EXPECT_FALSE(GhostShown());
  EXPECT_TRUE(board->canBeTapped);

  // The planchette's area now spans 0.2 to 0.8 across and 0.5 to 0.9 up, inside the board's own
  // area. At x = 5 it was far outside.
  planchette->transform()->SetPosition({0.5f, 0.5f, 0});
  Frame::Step(2);
  Tap(board);
  EXPECT_TRUE(GhostShown());
  EXPECT_EQ(board->item->Tappable.State, TappableObject::StateEnum::Off);  // Off while it shows.
  Tap(board);
  EXPECT_FALSE(GhostShown());

  planchette->transform()->SetPosition({5, 0, 0});
  planchette->transform()->SetParent(board->transform());  // Lying on it counts, wherever its area is.
  Frame::Step(2);
  Tap(board);
  EXPECT_TRUE(GhostShown());
}

TEST_F(Fortunes, ASaveJustAfterATapThatPutsTheLightsOutKeepsThemOnForGood) {
  const Ref<SceneLamp> lamp = Node::Create("Lamp")->AddComponent<SceneLamp>([](SceneLamp& made) {
    made.Tappable.Enabled = true;
    made.lightSource.Enabled = true;
  });
  Frame::Step();
  lamp->Tappable.TurnOn(true);
  const Ref<OuijaBoard> board = MakeBoard();
  board->effectOnFail.ShouldSetAllLightsStates = true;
  // The lights change 0.3 to 0.4 seconds after the tap, so the save comes while the change is
  // pending. The second that follows is long enough for a change that was not cancelled to show.
  board->effectOnFail.LightChangeDelayRange = {0.3f, 0.4f};
  // No planchette was made, so the tap takes the failing effect, the one set up to change the
  // lights.
  board->item->StatelessTappable.OnTap();
  VimoSerialization::GoingToSaveVudizOutOfPlay.Raise(false);
  EXPECT_TRUE(lamp->Tappable.IsOn()) << "saved as the child left it";
  Run(1);
  EXPECT_TRUE(board->canBeTapped);
  EXPECT_TRUE(lamp->Tappable.IsOn()) << "and not put out after the save";
}

}  // namespace
