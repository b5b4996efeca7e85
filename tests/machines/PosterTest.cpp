/*
 * Spawns a clinic board with one poster pinned and one loose, and checks how a poster's look and
 * its place on a hook bind each other. The look decides whether a poster may hang, and hanging
 * locks the look. Attaching and detaching are raised as events, so no poster is really moved.
 */
#include "objects/Hook.h"
#include "objects/Item.h"
#include "tests/support/Content.h"

namespace {

/// The clinic's board with a poster pinned on it from the start, and another poster lying on the floor.
struct Board {
  Board() {
    Scenes::LoadNow("Waiting", Data::Array());
    SpawnYaml(R"(
Main Camera: {at: [0, 0, -1000], Camera: {IsMain: true}, BehaviourUpdater: {}}
Board:
  from: clinic_poster_board
  children: {Cork: {children: {Pinned: {from: clinic_poster_hands, Item: {Tappable: {State: On}}}}}}
Loose: {from: clinic_poster_apple, at: [8, -4]}
)");
    hook = Scenes::FindNode("Board/Cork")->GetComponent<Hook>();
    // Spawned posters go by the names HandsPoster and ApplePoster, not by the keys Pinned and
    // Loose.
    pinned = Scenes::FindNode("Board/Cork/HandsPoster")->GetComponent<Item>();
    loose = Scenes::FindNode("ApplePoster")->GetComponent<Item>();
    Frame::StepSeconds(0.5f);
  }

  Ref<Hook> hook;
  Ref<Item> pinned, loose;
};

TEST(PosterTemplate, APosterThatStartsOnTheBoardShowsTheLookThatHangsAndIgnoresTapsUntilTakenOff) {
  Board board;
  // The YAML starts this poster with its state On, so being off here shows that the board has
  // switched it.
  EXPECT_FALSE(board.pinned->Tappable.IsOn()) << "switched to the look that hangs";
  EXPECT_TRUE(board.pinned->Attachable.Hangable);
  board.pinned->OnAttachedTo.Raise(board.hook);  // As the game's load of the board does.
  EXPECT_FALSE(board.pinned->Tappable.MyEnabled) << "a hanging poster keeps its look";
  board.pinned->OnDetachedTo.Raise(board.hook);
  EXPECT_TRUE(board.pinned->Tappable.MyEnabled);
  // The event is the same but the parent is another poster, which must not lock the look.
  board.loose->OnAttachedTo.Raise(board.pinned);
  EXPECT_TRUE(board.loose->Tappable.MyEnabled) << "only a hook holds its look";
}

TEST(PosterTemplate, APosterHangsOnlyInItsFirstLook) {
  Board board;
  ASSERT_TRUE(board.loose->Attachable.Hangable);
  board.loose->Tappable.TurnOn();
  EXPECT_FALSE(board.loose->Attachable.Hangable);
  board.loose->Tappable.TurnOff();
  EXPECT_TRUE(board.loose->Attachable.Hangable);
}

}  // namespace
