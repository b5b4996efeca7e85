/*
 * Hangs pictures on a row of two hooks and checks which candles light and when the passage opens.
 * Hanging and unhanging go through the hooks' events, to which the puzzle answers by switching
 * candles and passage. With the activation switch on, a full row opens the passage at once; with
 * it off, the camera scrolls there first, and the row has to be still complete on its arrival.
 */
#include "objects/Hook.h"
#include "objects/TagBehaviour.h"
#include "puzzles/HauntedHouseCandlePuzzle.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"
#include "tests/support/Scrolling.h"

namespace {

/// A row of two hooks, for the first two pictures, and a passage that opens at once when the row is complete.
class CandleRow : public Yard {
 protected:
  CandleRow() {
    package->Sfx_Sparkle = Clip("sparkle");
    const Ref<Node> node = Asleep("Shelf");
    // Makes a tappable child of the shelf with a given starting state. The shelf is still asleep,
    // so the state is set before anything wakes.
    const auto effect = [&](const std::string& name, bool on = false) {
      return Node::Create(name, node)->AddComponent<EffectObject>([&](EffectObject& made) {
        made.Tappable.Enabled = true;
        made.Tappable.State = TappableObject::StateOf(on);
      });
    };
    passage = effect("Passage");
    puzzle = node->AddComponent<HauntedHouseCandlePuzzle>([&](HauntedHouseCandlePuzzle& made) {
      const Tag tags[] = {Tag::HH_AtticCandlePuzzlePainting_00, Tag::HH_AtticCandlePuzzlePainting_01};
      for (int i = 0; i < 2; ++i) {
        // The leading :: is needed because the fixture has a method named Hook, which hides the
        // class of that name.
        const Ref<::Hook> hook = Make<::Hook>(fmt::format("Hook{}", i), node);
        HauntedHouseCandlePuzzle::CandleHookPair pair;
        pair.Hook = hook;
        pair.Candle = effect(fmt::format("Candle{}", i));
        pair.Tag = tags[i];
        made.candleHookPairs.Add(pair);
      }
      made.objectToTapOnSuccess = passage;
      // Starts on, which lets a full row open the passage without a camera trip; the derived
      // fixture turns it off.
      made.activationSwitch = effect("Switch", /*on=*/true);
    });
    node->SetActive(true);
    Frame::Step();
  }

  // The tag is what ties a picture to its hook, and it is in place before the node wakes.
  static Ref<Item> Picture(Tag tag) {
    const Ref<Node> node = Asleep("Picture");
    const Ref<Item> picture = ItemOn(node, AreaOn(node, {0, 0}, {1, 1}));
    node->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& made) { made.Tags = {tag}; });
    node->SetActive(true);
    return picture;
  }

  // The parent is set before the event is raised, so whoever listens finds the picture already
  // below the hook. The frame afterwards lets the puzzle react before a test looks.
  void Hang(int hook, Ref<Item> picture) {
    picture->node()->SetParent(Hook(hook)->node());
    Hook(hook)->OnHangObject.Raise(picture);
    Frame::Step();
  }

  void Unhang(int hook, Ref<Item> picture) {
    picture->node()->SetParent(nullptr);
    Hook(hook)->OnUnhangObject.Raise(picture);
    Frame::Step();
  }

  Ref<::Hook> Hook(int index) const { return puzzle->candleHookPairs[index].Hook; }
  bool Lit(int index) const { return puzzle->candleHookPairs[index].Candle->Tappable.IsOn(); }

  Ref<HauntedHouseCandlePuzzle> puzzle;
  Ref<EffectObject> passage;
};

/// The same row in a location that scrolls, with the switch that shows the passage at once off: the camera goes to the
/// passage first.
class CandleRowFarFromThePassage : public CandleRow {
 protected:
  // The base constructor has already built and woken the puzzle with its switch on, so the change
  // to the scrolling case is made afterwards and silently.
  CandleRowFarFromThePassage() {
    scroller = MakeScrollingBackground();
    puzzle->onSuccessScrollPosX = 30;
    puzzle->activationSwitch->Tappable.TurnOff(/*silently=*/true);
    Frame::Step();
  }

  Ref<ScrollingBackground> scroller;
};

TEST_F(CandleRow, OnlyItsOwnPictureLightsACandle) {
  // This picture belongs to the second hook, so on the first it must leave the candle dark.
  const Ref<Item> wrong = Picture(Tag::HH_AtticCandlePuzzlePainting_01);
  Hang(0, wrong);
  EXPECT_FALSE(Lit(0));
  Unhang(0, wrong);
  const Ref<Item> right = Picture(Tag::HH_AtticCandlePuzzlePainting_00);
  Hang(0, right);
  EXPECT_TRUE(Lit(0));
  Unhang(0, right);
  EXPECT_FALSE(Lit(0));
}

TEST_F(CandleRow, AFullRowOpensThePassageWithASparkleAndABrokenOneShutsIt) {
  const Ref<Item> first = Picture(Tag::HH_AtticCandlePuzzlePainting_00);
  Hang(0, first);
  Hang(1, Picture(Tag::HH_AtticCandlePuzzlePainting_01));
  EXPECT_TRUE(passage->Tappable.IsOn());
  EXPECT_EQ(sounds->Heard(), "sparkle");
  Unhang(0, first);
  EXPECT_FALSE(passage->Tappable.IsOn());
}

TEST_F(CandleRow, ARowRestoredCompleteLeavesAnOpenPassageAlone) {
  // Opened silently before the pictures are hung, as a restored scene would have it, so a sparkle
  // heard later could come from the puzzle alone.
  passage->Tappable.TurnOn(true);
  Hang(0, Picture(Tag::HH_AtticCandlePuzzlePainting_00));
  Hang(1, Picture(Tag::HH_AtticCandlePuzzlePainting_01));
  EXPECT_TRUE(passage->Tappable.IsOn());
  EXPECT_EQ(sounds->Heard(), "") << "no second puff";
}

TEST_F(CandleRowFarFromThePassage, TheCameraGoesFirstAndARowBrokenOnTheWayOpensNothing) {
  const Ref<Item> first = Picture(Tag::HH_AtticCandlePuzzlePainting_00);
  Hang(0, first);
  Hang(1, Picture(Tag::HH_AtticCandlePuzzlePainting_01));
  ASSERT_TRUE(scroller->IsForceMovingCamera);
  EXPECT_FALSE(passage->Tappable.IsOn()) << "not before the camera is there";
  // Breaks the row while the camera is moving. The 1.5 seconds that follow cover the whole trip,
  // so the arrival is tested with a picture missing.
  Unhang(0, first);
  Frame::StepSeconds(1.5f);
  EXPECT_FALSE(scroller->IsForceMovingCamera);
  EXPECT_FALSE(passage->Tappable.IsOn());

  // Completing the row again starts a new trip, and this one ends with the passage open.
  Hang(0, first);
  Frame::StepSeconds(1.5f);
  EXPECT_TRUE(passage->Tappable.IsOn());
  // One sparkle in all: the first trip, which found the row broken, made no sound.
  EXPECT_EQ(sounds->Heard(), "sparkle");
}

TEST_F(CandleRowFarFromThePassage, ARowCompletedTwiceOnTheCamerasWayOpensThePassageOnce) {
  const Ref<Item> first = Picture(Tag::HH_AtticCandlePuzzlePainting_00);
  Hang(0, first);
  Hang(1, Picture(Tag::HH_AtticCandlePuzzlePainting_01));
  // Broken and completed again during one trip, the row is whole on arrival. Two completions must
  // still give a single opening, as the one sparkle below shows.
  Unhang(0, first);
  Hang(0, first);
  ASSERT_TRUE(scroller->IsForceMovingCamera);
  Frame::StepSeconds(1.5f);
  EXPECT_TRUE(passage->Tappable.IsOn());
  EXPECT_EQ(sounds->Heard(), "sparkle") << "one puff";
}

}  // namespace
