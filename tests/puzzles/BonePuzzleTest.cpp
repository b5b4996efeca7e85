/*
 * Hangs two numbered bones on the hooks of a wall and checks whether the wall goes, when it goes,
 * and what a bone on the wrong hook does. The wall and the puzzle are built asleep, so a test can
 * set the wall's state as a load would before Wake() starts them. Hang() attaches a bone to a
 * hook's node, which is how the puzzle comes to hear of it.
 */
#include "objects/Hook.h"
#include "puzzles/BonePuzzle.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

/// A wall of two hooks, for the bones numbered 60 and 61 of the yard, which stands until both hang.
class BoneWall : public Yard {
 protected:
  BoneWall() {
    wallNode = Asleep("Wall");
    wall = wallNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.Tappable.Enabled = true;
      // On means that the wall stands, Off that it has gone.
      made.Tappable.State = TappableObject::StateEnum::On;
    });
    const Ref<Node> node = Asleep("Puzzle");
    puzzle = node->AddComponent<BonePuzzle>([&](BonePuzzle& made) {
      for (int i = 0; i < 2; ++i) {
        // Slot i expects the ID 60 + i, and bone i gets that same ID below. So Hang(0, 0) is
        // right, while Hang(0, 1) puts bone 60 where 61 belongs.
        made.boneSlots.Add({Make<Hook>(fmt::format("Hook{}", i), wallNode), {"Yard", static_cast<uint32_t>(60 + i)}});
      }
      made.wall = wall;
      made.activateSound.Enabled = true;
      made.activateSound.AudioClips = {Clip("crumble")};
    });
    for (int i = 0; i < 2; ++i) {
      const Ref<Node> boneNode = Asleep(fmt::format("Bone{}", i));
      bones.Add(ItemOn(boneNode, AreaOn(boneNode, {0, 0}, {0.3f, 1}), [&](Item& made) {
        made.MySaveState.MyID = IDcomponent("Yard", static_cast<uint32_t>(60 + i));
      }));
      boneNode->SetActive(true);
    }
  }

  void Wake() {
    wallNode->SetActive(true);
    puzzle->node()->SetActive(true);
    Frame::Step();
  }

  void Hang(int bone, int slot) {
    const Ref<Hook> hook = puzzle->boneSlots[slot].Slot;
    bones[bone]->DepthSorting.AttachToParentDepthSorter(hook->node());  // The hook hears of it.
  }

  Ref<Node> wallNode;
  Ref<EffectObject> wall;
  Ref<BonePuzzle> puzzle;
  List<Ref<Item>> bones;
};

TEST_F(BoneWall, EachBoneOnItsOwnHookTakesTheWallAwayHalfASecondLaterAndDropsTheBones) {
  Wake();
  // The second hook is filled first, so the order of hanging plays no part.
  Hang(1, 1);
  Hang(0, 0);
  // The checks at 0.4 s and 0.6 s lie on either side of the half-second delay. The sound does not
  // wait for it.
  Frame::StepSeconds(0.4f);
  EXPECT_TRUE(wall->Tappable.IsOn());
  EXPECT_EQ(sounds->Heard(), "crumble");
  Frame::StepSeconds(0.2f);
  EXPECT_FALSE(wall->Tappable.IsOn());
  EXPECT_FALSE(wallNode->IsActiveSelf());
  // The hooks are children of the wall, so a bone still attached would disappear along with it.
  EXPECT_NE(bones[0]->transform()->Parent(), puzzle->boneSlots[0].Slot->node());
}

TEST_F(BoneWall, ABoneOnAnothersHookIsReportedAndTheWallStands) {
  Wake();
  LogCapture log;
  // Both hooks get a bone, so a puzzle that merely counted filled hooks would take the wall away
  // here.
  Hang(0, 1);
  Hang(1, 0);
  Frame::StepSeconds(1);
  EXPECT_TRUE(log.Contains("Bone1 is in incorrect slot"));
  EXPECT_TRUE(wall->Tappable.IsOn());
}

TEST_F(BoneWall, AWallThatWentIsGoneAtTheNextVisit) {
  wall->Tappable.State = TappableObject::StateEnum::Off;
  Wake();
  EXPECT_FALSE(wallNode->IsActiveSelf());
}

}  // namespace
