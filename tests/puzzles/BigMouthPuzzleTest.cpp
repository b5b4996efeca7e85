/*
 * Strokes toothbrushes over a mouth of three teeth and checks the sparkles, the tongue and the
 * sounds of a stroke. Mouth and brushes meet through the static BigMouthPuzzle::brushes list, so a
 * brush may wake before the mouth, and a destroyed one has to leave the list. The mouth is built
 * asleep and does nothing until Wake(). After that BrushOver() places a brush and steps a single
 * frame, which is the pace at which the phases of a stroke advance.
 */
#include "puzzles/BigMouthPuzzle.h"
#include "rides/GiantToothbrush.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A mouth of three teeth, two units apart, with a tongue and the three sounds of a stroke.
class BigMouth : public Yard {
 protected:
  BigMouth() {
    // Brushes left over from an earlier test would otherwise still be counted in this one.
    BigMouthPuzzle::brushes.Clear();  // The list lives as long as the program.
    sparkle = Node::Create("Sparkle");
    mouthNode = Asleep("Mouth");
    tongue = Node::Create("Tongue", mouthNode)->AddComponent<EffectObject>([](EffectObject& made) {
      made.Tappable.Enabled = true;
    });
    mouth = mouthNode->AddComponent<BigMouthPuzzle>([&](BigMouthPuzzle& made) {
      made.particle = sparkle;
      for (int i = 0; i < 3; ++i) {
        const Ref<Node> tooth = Node::Create(fmt::format("Tooth{}", i), mouthNode);
        tooth->SetPosition({2.f * static_cast<float>(i), 0, 0});
        // Each tooth is one unit wide and they are centred at x = 0, 2 and 4, so a brush 0.4 wide
        // laid on one centre cannot touch a neighbour.
        made.teeth.Add(AreaOn(tooth, {-0.5f, -0.5f}, {1, 1}));
      }
      made.tounge = tongue;
      made.brushSoundStart.Enabled = true;
      made.brushSoundStart.AudioClips = {Clip("start")};
      made.brushSoundMoving.Enabled = true;
      made.brushSoundMoving.AudioClip = Clip("loop");
      made.brushSoundEnd.Enabled = true;
      made.brushSoundEnd.AudioClips = {Clip("end")};
    });
  }

  /// A giant toothbrush out of reach of the teeth, its bristles the whole of it.
  static Ref<Item> MakeBrush(const std::string& name) {
    const Ref<Node> node = Asleep(name);
    node->SetPosition({0, 10, 0});
    const Ref<CollisionArea> bristles = AreaOn(node, {-0.2f, -0.2f}, {0.4f, 0.4f});
    const Ref<Item> brush = ItemOn(node, bristles);
    node->AddComponent<GiantToothbrush>([&](GiantToothbrush& made) { made.brushArea = bristles; });
    node->SetActive(true);
    Frame::Step();
    return brush;
  }

  void Wake() {
    mouthNode->SetActive(true);
    Frame::Step();
  }

  /// A stroke over a tooth: a frame there with the brush held, or only lying there.
  static void BrushOver(Ref<Item> brush, int tooth, bool dragged = true) {
    brush->Drag.SetDragging(dragged);
    brush->transform()->SetPosition({2.f * static_cast<float>(tooth), 0, 0});
    Frame::Step();
  }

  int Sparkling() const {
    int count = 0;
    // The teeth are created without children, so a child on a tooth is the sparkle it was given.
    for (const Ref<CollisionArea>& tooth : mouth->teeth) count += tooth->transform()->ChildCount() > 0;
    return count;
  }

  Ref<Node> sparkle, mouthNode;
  Ref<EffectObject> tongue;
  Ref<BigMouthPuzzle> mouth;
};

TEST_F(BigMouth, ABrushThatWokeBeforeTheMouthStillBrushes) {
  // The mouth is still asleep here, so the brush has to register without a mouth there to receive
  // it.
  const Ref<Item> early = MakeBrush("Early");
  Wake();
  BrushOver(early, 0);
  EXPECT_EQ(Sparkling(), 1);
}

TEST_F(BigMouth, OnlyADraggedBrushSparklesATooth_OnceForAllItsStrokes) {
  Wake();
  const Ref<Item> brush = MakeBrush("Brush");
  BrushOver(brush, 1, /*dragged=*/false);
  EXPECT_EQ(Sparkling(), 0);
  EXPECT_EQ(sounds->Heard(), "");
  BrushOver(brush, 1);
  BrushOver(brush, 1);
  EXPECT_EQ(mouth->teeth[1]->transform()->ChildCount(), 1);
}

TEST_F(BigMouth, EveryToothSparklingBringsTheTongueOut) {
  Wake();
  const Ref<Item> brush = MakeBrush("Brush");
  BrushOver(brush, 0);
  BrushOver(brush, 2);
  // Tooth 1 is still missing. The extra frame gives a late reaction time to show before the tongue
  // is checked.
  Frame::Step();
  EXPECT_FALSE(tongue->Tappable.IsOn());
  BrushOver(brush, 1);
  EXPECT_TRUE(tongue->Tappable.IsOn());
}

TEST_F(BigMouth, AStrokeStartsThenLoopsAndEndsWhenTheBrushLeavesTheTeeth) {
  Wake();
  const Ref<Item> brush = MakeBrush("Brush");
  BrushOver(brush, 0);
  // The first frame on the tooth starts the stroke and the second brings it to Brushing.
  BrushOver(brush, 0);
  EXPECT_EQ(mouth->brushPhase, BigMouthPuzzle::BrushPhaseEnum::Brushing);
  brush->transform()->SetPosition({0, 10, 0});
  // The frame in which the brush is off the teeth enters End, and the next one returns to None, so
  // End has to be checked after exactly one frame.
  Frame::Step();
  EXPECT_EQ(mouth->brushPhase, BigMouthPuzzle::BrushPhaseEnum::End);
  Frame::Step();
  EXPECT_EQ(mouth->brushPhase, BigMouthPuzzle::BrushPhaseEnum::None);
  // The stroke was stepped through four frames, yet each clip is heard once.
  EXPECT_EQ(sounds->Heard(), "start loop end");
}

TEST_F(BigMouth, ADestroyedBrushLeavesTheListAndTheOthersBrushOn) {
  Wake();
  const Ref<Item> gone = MakeBrush("Gone");
  const Ref<Item> brush = MakeBrush("Brush");
  // The destroyed brush was registered first, so taking it out must leave the later one in the
  // list and working.
  DestroyNow(gone->node());
  BrushOver(brush, 2);
  EXPECT_EQ(BigMouthPuzzle::brushes.Count(), 1);
  EXPECT_EQ(Sparkling(), 1);
}

}  // namespace
