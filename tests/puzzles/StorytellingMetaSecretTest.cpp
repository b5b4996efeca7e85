/*
 * Puts tagged pieces into a chest and checks when the hat pours out its secret things, and where.
 * The chest's container reports to the secret, which compares the tags inside with its list of
 * pieces and, once each kind is there, drives the hat's spawner. Chest and secret refer to each
 * other, so both are built on sleeping nodes and joined before either wakes. PutIn then steps
 * frames around each piece, and the results are read from the items in the scene.
 */
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "objects/TagBehaviour.h"
#include "puzzles/StorytellingMetaSecret.h"
#include "tests/puzzles/Yard.h"

namespace {

constexpr Tag kGem = Tag::StoryTellingMetaPuzzlePieceGem, kFrame = Tag::StoryTellingMetaPuzzlePieceFrame,
              kController = Tag::StoryTellingMetaPuzzlePieceController;

/// A chest for the three pieces, and a hat with three secret templates but two things left in it.
class StoryChest : public Yard {
 protected:
  StoryChest() {
    List<KeloTemplateReference> secrets;
    for (const char* name : {"Ghost", "Wand", "Pumpkin"}) {
      // The text goes through fmt::format, so doubled braces come out as single ones and only the
      // bare {} takes the name.
      const Data node = Data::FromJson(fmt::format(R"({{"name": "{}", "components": [
        {{"class": "CollisionArea", "BoxTestRect": {{"BlPos": [-0.5, 0], "Size": [1, 1]}}}},
        {{"class": "Item", "DepthSorting": {{"SortingType": "Base", "SortArea": "."}},
         "ScaleComponent": {{"ScaleTransform": "Look"}}, "VudizCollisionDetector": {{"GroundCollisionBox": "."}}}}],
        "children": [{{"name": "Look"}}]}})",
                                                   name));
      secrets.Add(KeloTemplateReference(world.AddTemplate(fmt::format("Secrets/{}", name), node)));
    }
    const Ref<Node> hatNode = Asleep("Hat");
    hatNode->SetPosition({5, 0, 0});
    spawnPoint = Node::Create("Spawn", hatNode);
    hat = ItemOn(hatNode, AreaOn(hatNode, {-0.5f, 0}, {1, 1}), [&](Item& made) {
      made.SpawnerComponent.Enabled = true;
      // A tap gives nothing, so whatever comes out of the hat was asked for by the secret.
      made.SpawnerComponent.SpawnOnTap = false;
      made.SpawnerComponent.SpawnTransform = spawnPoint;
      made.SpawnerComponent.SpawnObjectTemplateReferences = secrets;
      // Fewer objects than templates: two come out of three possible kinds, so a test can know how
      // many there are but not which.
      made.SpawnerComponent.NumberOfObjects = 2;
    });
    const Ref<Node> node = Asleep("Chest");
    const Ref<Node> inside = Node::Create("Inside", node);
    inside->AddComponent<BoxCollider>([](BoxCollider& box) { box.Size = {2, 0.2f}; });
    secret = node->AddComponent<StorytellingMetaSecret>([&](StorytellingMetaSecret& made) {
      made.spawner = hat;
      made.puzzlePieces = {kGem, kFrame, kController};
      made.spawnSound.Enabled = true;
      // The samples are all zero: the clip has a length but is silent.
      const Ref<SoundClip> chime = Assets::Create<SoundClip>(Waveform{.Samples = std::vector<int16_t>(22050)});
      chime->Name = "chime";
      made.spawnSound.AudioClips = {chime};
    });
    chest = inside->AddComponent<Container>([&](Container& made) {
      made.Owner = secret;
      made.ContainerArea = AreaOn(inside, {-1, 0}, {2, 1});
    });
    // The container needed the secret as its owner, so the link back can only be made now, while
    // the chest still sleeps.
    secret->container = chest;
    hatNode->SetActive(true);
    node->SetActive(true);
    Frame::Step();
  }

  // One piece may carry several tags and then stands for several kinds at once. It wakes and lives
  // for a frame before it goes in.
  void PutIn(List<Tag> tags) {
    const Ref<Node> node = Asleep("Piece");
    const Ref<Item> piece = ItemOn(node, AreaOn(node, {0, 0}, {0.5f, 0.5f}));
    node->AddComponent<Vimo::TagBehaviour>([&](Vimo::TagBehaviour& made) { made.Tags = tags; });
    node->SetActive(true);
    Frame::Step();
    chest->AddContent(piece);
    Frame::Step();
  }

  /// Where the secret things stand, left to right: which of the three the hat gives is its own random choice.
  List<float> SecretsX() const {
    List<float> xs;
    for (const char* name : {"Ghost", "Wand", "Pumpkin"}) {
      for (const Ref<Item>& item : Scenes::FindAll<Item>()) {
        if (item->node()->Name == name) xs.Add(item->transform()->Position().x);
      }
    }
    std::ranges::sort(xs);
    return xs;
  }

  Ref<Container> chest;
  Ref<Item> hat;
  Ref<Node> spawnPoint;
  Ref<StorytellingMetaSecret> secret;
};

TEST_F(StoryChest, WithEveryPieceInsideTheHatPoursWhatItHoldsOneUnitApartAndItsSpawnPointReturns) {
  PutIn({kGem, kFrame});
  EXPECT_EQ(sounds->Heard(), "");
  PutIn({kController});
  Frame::StepSeconds(2);
  // The spawn point starts at the hat's x of 5: the first thing appears there, the second one unit
  // on at 6, and the point is back at 5 afterwards. Two entries also prove that exactly two were
  // poured.
  EXPECT_EQ(SecretsX(), (List<float>{5, 6}));
  EXPECT_EQ(hat->SpawnerComponent.GetRemainingSpawnCount(), 0);
  EXPECT_FLOAT_EQ(spawnPoint->Position().x, 5);
}

TEST_F(StoryChest, PiecesOfOnlySomeKindsOpenNothing) {
  PutIn({kGem});
  // Gem, gem and frame make three tags, as many as there are kinds, yet the controller is lacking.
  // Kinds have to be matched, not tags counted.
  PutIn({kGem, kFrame});
  Frame::StepSeconds(2);
  EXPECT_TRUE(SecretsX().Empty());
  EXPECT_EQ(hat->SpawnerComponent.GetRemainingSpawnCount(), 2);
}

}  // namespace
