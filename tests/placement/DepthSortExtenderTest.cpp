/*
 * Compares two sources for the list of things a carrier holds: what its save left there, and a
 * count made from the scene at the first frame. Two boats with the same load are built in one
 * scene, alike except for the component that asks for the count. One frame then runs, and the two
 * lists are compared whole, order included.
 */
#include "engine/render/Camera.h"
#include "frame/BehaviourUpdater.h"
#include "objects/ComponentContainer.h"
#include "placement/CollisionArea.h"
#include "placement/DepthSortExtender.h"
#include "tests/support/Support.h"

namespace {

Ref<ComponentContainer> Thing(const std::string& name, Ref<Node> parent, DepthSort::SortType type) {
  const Ref<Node> node = Node::Create(name, parent);
  const Ref<CollisionArea> area = node->AddComponent<CollisionArea>();
  return node->AddComponent<ComponentContainer>([&](ComponentContainer& made) {
    made.DepthSorting.SortingType = type;
    made.DepthSorting.SortArea = area;
  });
}

// A boat that counts what it carries afresh takes the things standing on it as the scene has them, whatever its save
// said; a boat without it keeps what its save said.
TEST(DepthSortExtender, ACarrierCountsWhatStandsOnItAtTheFirstFrameInPlaceOfItsSave) {
  Scenes::LoadNow("Boats", Data::Array());
  Node::Create("Camera")->AddComponent<BehaviourUpdater>();
  const Ref<ComponentContainer> stranger = Thing("Stranger", nullptr, DepthSort::SortType::Base);
  Ref<ComponentContainer> boats[2], oars[2];
  // Round 0 builds the boat without the extender and round 1 with it, so `fresh` is also the index
  // into both arrays.
  for (int fresh : {0, 1}) {
    const Ref<ComponentContainer> boat = Thing("Boat", nullptr, DepthSort::SortType::Base);
    if (fresh) {
      boat->node()->AddComponent<DepthSortExtender>(
          [](DepthSortExtender& made) { made.forceUpdateAttachableBasesOnStart = true; });
    }
    const Ref<ComponentContainer> deck = Thing("Deck", boat->node(), DepthSort::SortType::Internal);
    oars[fresh] = Thing("Oars", deck->node(), DepthSort::SortType::Base);
    Thing("Hidden", deck->node(), DepthSort::SortType::Base)->node()->SetActive(false);
    // The stranger stands on neither boat, so finding it in a list later shows that the list was
    // not counted from the scene.
    boat->DepthSorting.AttachedBases = {stranger};
    if (fresh) {
      DepthSort::SerializableDepthSort saved;
      saved.LateLoadAttachedBases(boat->DepthSorting);
      EXPECT_EQ(boat->DepthSorting.AttachedBases.Count(), 1) << "the save is not read for it";
    }
    boats[fresh] = boat;
  }
  Frame::Step();
  EXPECT_EQ(boats[0]->DepthSorting.AttachedBases, (List<Ref<ComponentContainer>>{stranger}));
  // The count starts with the boat itself and reaches the oars through the deck, but lists neither
  // the Internal deck nor the inactive Hidden.
  EXPECT_EQ(boats[1]->DepthSorting.AttachedBases, (List<Ref<ComponentContainer>>{boats[1], oars[1]}));
}

}  // namespace
