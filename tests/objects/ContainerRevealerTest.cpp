/*
 * Checks that a container reveals a hidden object only for an item with the required tag, and only
 * once the delay is over. The scene is spawned from text and its parts are found by node name,
 * while landings are simulated by raising the container's event. Whether the crown is hidden is
 * read from its local height.
 */
#include "objects/ContainerRevealer.h"
#include "objects/Item.h"
#include "tests/support/Content.h"

namespace {

/// A lock that brings up a crown, 0.5 s after a thing tagged for it lands inside, and two things to put in.
struct Lock {
  Ref<ContainerRevealer> revealer;
  Ref<Node> crown;
  Ref<Item> key, spoon;

  Lock() {
    Scenes::LoadNow("Lock", Data::Array());
    SpawnYaml(R"(
Main Camera: {at: [0, 0, -1000], Camera: {IsMain: true}, BehaviourUpdater: {}}
Chest:
  from: fixture
  art: farm_treasure_chest
  children:
    Lock:
      CollisionArea: {box: [-0.6, -0.6, 1.2, 1.2]}
      BoxCollider: {box: [-0.6, -0.4, 1.2, 0.1]}
      ContainerRevealer: {Owner: .., ContainerArea: ., objectToReveal: Crown, requiredTag: CodeCracker, revealDelay: 0.5}
    Crown: {art: farm_treasure_crown, at: [0, 1.5]}
Key: {from: farm_chest_key, at: [4, 0]}
Spoon: {from: item, art: farm_chest_key, at: [8, 0]}
)");
    revealer = Scenes::FindNode("Lock")->GetComponent<ContainerRevealer>();
    crown = Scenes::FindNode("Crown");
    // This node is found as ChestKey, although its entry in the text above is headed Key.
    key = Scenes::FindNode("ChestKey")->GetComponent<Item>();
    spoon = Scenes::FindNode("Spoon")->GetComponent<Item>();
    Frame::Step();
  }

  // Raises the event directly, so the item need not move: the key and the spoon stay where they
  // were spawned, outside the chest.
  void Land(Ref<Item> item) const { revealer->OnObjectLandedOnThis.Raise(item); }
};

TEST(ContainerRevealer, OnlyAThingWithItsTagBringsUpTheHiddenObjectAndOnlyAfterTheDelay) {
  Lock lock;
  ASSERT_EQ(lock.crown->LocalPosition().y, ContainerRevealer::HIDE_POS_Y) << "hidden at the first frame";

  lock.Land(lock.spoon);
  // Twice the delay of 0.5 s, so a reveal begun by the spoon would have shown by now.
  Frame::StepSeconds(1);
  EXPECT_EQ(lock.crown->LocalPosition().y, ContainerRevealer::HIDE_POS_Y) << "untagged";
  EXPECT_FALSE(lock.revealer->hasRevealedObject);

  lock.Land(lock.key);
  // The two waits bracket the delay: 0.4 s is short of 0.5 s, and 0.4 + 0.2 = 0.6 s is past it.
  Frame::StepSeconds(0.4f);
  EXPECT_EQ(lock.crown->LocalPosition().y, ContainerRevealer::HIDE_POS_Y) << "still waiting";
  Frame::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(lock.crown->LocalPosition().y, 1.5f) << "where the scene put it";
  EXPECT_TRUE(lock.revealer->hasRevealedObject);
}

}  // namespace
