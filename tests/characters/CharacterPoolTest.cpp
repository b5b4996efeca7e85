/*
 * Checks how a fixed number of bodies is shared among more characters than can be shown at once. A
 * request is met by the character's own returned body, by a fresh one, or by taking over the body
 * of the replaceable character played with longest ago; with none to take, it throws. The static
 * list of replaceable characters steers that choice, and the tests fill it through Place. Other
 * tests cover what a body must shed on its way back, what is saved with a location, and how
 * sidewalk items pass through the pool's cache.
 */
#include "characters/CharacterPool.h"
#include "engine/audio/SoundSource.h"
#include "persistence/VimoSerialization.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

// The same function names the characters for the pool and for the tests, so a number leads to the
// same path in both.
std::string TemplateOf(int character) { return fmt::format("Assets/Characters/Person{}.prefab", character); }

/// Lets the check of logged errors outlive the world.
struct CharacterPoolTestLog {
  // Protected inheritance, unlike private, lets a test announce an error that it means to cause.
  ExpectedErrors errors;
};

/// A pool whose bodies are copies of one small adult, with a cache that knows more characters than it has bodies.
class CharacterPoolTest : protected CharacterPoolTestLog, public Bodies {
 protected:
  static constexpr int kBodies = CharacterPool::MAX_CHARACTER_AMOUNT;

  // The two characters beyond the bodies are the newcomers that force a body to be taken over.
  CharacterPoolTest() { pool = MakePool(kBodies + 2, TemplateOf); }
  // The list is static and would carry characters of this test's world into the next test.
  ~CharacterPoolTest() override { CharacterPool::CharactersAvailableForReplace.Clear(); }

  /// A character standing in the location, last played with at `playedAt`.
  Ref<Character> Place(int character, double playedAt) {
    Ref<Character> placed = pool->GetCharacter(TemplateOf(character))->GetComponent<Character>();
    placed->InteractedWithTimeStamp = playedAt;
    // Added by hand, because a body that has just been handed out is not in the list.
    CharacterPool::CharactersAvailableForReplace.Add(placed);
    return placed;
  }

  Ref<CharacterPool> pool;
};

// Body 2 has the oldest time, 1, but is off the list and so out of reach. Bodies 7 and 9 share
// time 3, so 9 goes first and 7 next; the rest start at 100.
TEST_F(CharacterPoolTest, TheCharacterInTheLocationPlayedWithLongestAgoGivesUpItsBody) {
  List<Ref<Character>> placed;
  for (int character = 0; character < kBodies; ++character) placed.Add(Place(character, 100 + character));
  placed[7]->InteractedWithTimeStamp = 3;
  placed[9]->InteractedWithTimeStamp = 3;  // Of equals, the later in the list goes.
  placed[2]->InteractedWithTimeStamp = 1;
  CharacterPool::CharactersAvailableForReplace.Remove(placed[2]);  // It stands on the sidewalk.
  EXPECT_FALSE(CharacterPool::SpaceForMoreCharacters());

  Ref<Character> newcomer = pool->GetCharacter(TemplateOf(kBodies))->GetComponent<Character>();
  EXPECT_EQ(newcomer, placed[9]);
  EXPECT_EQ(newcomer->node()->Name, PooledCharacter::NameForPath(TemplateOf(kBodies)));
  // The count stays the same because the newcomer takes over a body and none is added.
  EXPECT_EQ(Character::AllInScene.Count(), kBodies);
  // Leaving the list keeps the newcomer from being chosen for the very next request.
  EXPECT_FALSE(CharacterPool::CharactersAvailableForReplace.Contains(newcomer));

  Ref<Character> next = pool->GetCharacter(TemplateOf(kBodies + 1))->GetComponent<Character>();
  EXPECT_EQ(next, placed[7]);
  EXPECT_EQ(Character::AllInScene.Count(), kBodies);
}

TEST_F(CharacterPoolTest, WithEveryBodyOnTheSidewalkNoneCanBeTaken) {
  for (int character = 0; character < kBodies; ++character) Place(character, character);
  // The bodies are all in use, and with the list empty none of them may be replaced.
  CharacterPool::CharactersAvailableForReplace.Clear();
  try {
    pool->GetCharacter(TemplateOf(kBodies));
    ADD_FAILURE() << "a body was taken";
  } catch (const Fault& fault) {
    EXPECT_THAT(fault.what(), testing::HasSubstr("CharacterPool couldn't find a character for " + TemplateOf(kBodies)));
  }
}

TEST_F(CharacterPoolTest, FreshBodiesGoFirstAndAReturnedCharacterKeepsItsBody) {
  Ref<Character> first = Place(0, 50);
  pool->ReturnCharacter(first, false, false);
  EXPECT_EQ(first->transform()->Parent(), pool->CharacterTransform);
  EXPECT_TRUE(CharacterPool::SpaceForMoreCharacters());

  // The returned body still shows character 0, so using it here would lose a look that the next
  // request can have back at once.
  Ref<Character> other = Place(1, 60);
  EXPECT_NE(other, first) << "a fresh body is taken before one that shows somebody";
  EXPECT_EQ(Place(0, 70), first);
}

TEST_F(CharacterPoolTest, ABodyMadeIntoAnotherCharacterOrLeftVacantKeepsNoIdOfWhomItShowed) {
  Ref<Character> lina = Place(0, 1);
  lina->MySaveState.MyID = IDcomponent("LoftApartment", 20);
  Ref<Character> walker = Place(1, 2);
  walker->MySaveState.MyID = IDcomponent("Clinic", 30);
  pool->ReturnCharacter(lina, false, false);
  pool->ReturnCharacter(walker, false, false);
  // Returning alone leaves the ID to the body's last character; this call clears it without
  // waiting for another character to move in.
  pool->ForgetLook(walker);  // As the start screen's street gives its walkers back.
  EXPECT_FALSE(walker->MySaveState.MyID.HasData());

  for (int character = 2; character < kBodies; ++character) Place(character, 100 + character);
  Ref<Character> newcomer = pool->GetCharacter(TemplateOf(kBodies))->GetComponent<Character>();
  ASSERT_EQ(newcomer, lina);
  EXPECT_FALSE(newcomer->MySaveState.MyID.HasData()) << "another character, in the body that showed LoftApartment20";
}

TEST_F(CharacterPoolTest, ABodyThatWasGivenBackAsleepIsHandedOutAwake) {
  // Gives the body a hand of its own and puts just that hand to sleep, which is enough to see
  // whether handing out wakes it.
  const auto fallAsleep = [](Ref<Character> character) {
    character->LeftHand = Node::Create("HandLeft", character->node())->AddComponent<Hand>();
    character->LeftHand->Sleeping = true;
  };
  Ref<Character> lina = Place(0, 1);
  fallAsleep(lina);
  pool->ReturnCharacter(lina, false, false);
  ASSERT_EQ(Place(0, 2), lina);
  EXPECT_FALSE(lina->LeftHand->Sleeping) << "the same character, back in its own body";

  // The other bodies fill up with times from 101, so lina, last played with at 2, is the one to
  // give way.
  for (int character = 1; character < kBodies; ++character) Place(character, 100 + character);
  fallAsleep(lina);
  Ref<Character> newcomer = pool->GetCharacter(TemplateOf(kBodies))->GetComponent<Character>();
  ASSERT_EQ(newcomer, lina);
  EXPECT_FALSE(newcomer->LeftHand->Sleeping) << "another character, made from the sleeper's body";
}

TEST_F(CharacterPoolTest, OutsideALocationAReturnedCharacterCachesNothingAndLosesItsOwnSounds) {
  Ref<Character> lina = Place(0, 1);
  Ref<Item> cup = MakeItem(
      "Cup", {}, [](Item& item) { item.ScaleComponent.ScaleTransform = Node::Create("Drawing", item.node()); });
  cup->transform()->SetParent(lina->transform());
  // This node has the audio manager's name for its sources and must survive without a parent,
  // while Hum belongs to the character and is destroyed.
  Ref<Node> pooledVoice = Node::Create("3D audio source", lina->node());
  Ref<Node> ownVoice = Node::Create("Hum", lina->node());
  ownVoice->AddComponent<SoundSource>();

  pool->ReturnCharacter(lina, false, true);
  // Lets a frame pass so that what the return destroyed is gone before the references are tested.
  Frame::Step(1);
  EXPECT_NE(cup->transform()->Parent(), lina->transform()) << "it is let go where it is";
  EXPECT_FALSE(pool->GetItemFromCache(cup->MySaveState.MyID)) << "nothing is saved or cached on the start screen";
  ASSERT_TRUE(pooledVoice);
  EXPECT_FALSE(pooledVoice->Parent()) << "the audio manager's own sources go back to it";
  EXPECT_FALSE(ownVoice);
}

TEST_F(CharacterPoolTest, ReshapingByAgeNeedsADataOfTheBodysLength) {
  EXPECT_EQ(CharacterPool::GetTemplatePathForAge(AgeSetting::Kid),
            "Assets/Characters/CharacterCreator/UserCreatedKid.prefab");
  EXPECT_EQ(CharacterPool::GetTemplatePathForAge(AgeSetting::None), "");
  EXPECT_THROW(pool->GetPooledCharacter("Assets/Nobody.prefab"), Fault);

  Ref<Node> body = Place(0, 1)->node();
  // An odd scale is set first, so that reading 1 afterwards proves the stored transform was
  // applied.
  body->SetLocalScale({3, 3, 1});
  pool->ApplyTransformDataForTemplatePath(body, TemplateOf(0), 0);
  EXPECT_EQ(body->LocalScale(), Vec3(1, 1, 1));
  LogCapture log;
  errors.Expect("does not match the length of the character hierarchy");
  // One more node makes the hierarchy longer than the stored data, which is logged and does not
  // throw.
  Node::Create("Extra", body);
  pool->ApplyTransformDataForTemplatePath(body, TemplateOf(0), 0);
  EXPECT_TRUE(log.Contains("does not match the length of the character hierarchy"));
}

}  // namespace

TEST_F(CharacterPoolTest, ACharacterPlayingInTheLocationIsSavedWithItWithWhatItHolds) {
  Ref<Character> lina = Place(0, 1);
  Ref<Item> cup = MakeItem("Cup");
  cup->MySaveState.ignoreSerialize = false;  // As a location's own things are.
  cup->transform()->SetParent(lina->transform());
  // Being kept across scenes must not rule out the save, or characters in play would be missing
  // from their location.
  ASSERT_TRUE(lina->node()->IsKeptAcrossScenes()) << "a body outlives every location";
  EXPECT_TRUE(VimoSerialization::IsSavedWithLocation(*lina));
  EXPECT_TRUE(VimoSerialization::IsSavedWithLocation(*cup));

  pool->ReturnCharacter(lina, false, false);
  // Put back under the character after the return, so the cup's answer is seen to follow whoever
  // holds it.
  cup->transform()->SetParent(lina->transform());
  EXPECT_FALSE(VimoSerialization::IsSavedWithLocation(*lina)) << "the pool saves what it takes back";
  EXPECT_FALSE(VimoSerialization::IsSavedWithLocation(*cup));
}

TEST_F(CharacterPoolTest, AnItemKeptOnTheSidewalkIsCachedUnderItsIdAndSpawnsFromTheCacheOnce) {
  Data cupNode = Data::Map{
      {"name", "Cup"},
      {"components", Data::Array{Data::Map{{"class", "CollisionArea"}},
                                 Data::Map{{"class", "Item"},
                                           {"DepthSorting", Data::Map{{"SortingType", "Base"}, {"SortArea", "."}}}}}}};
  const std::string guid = world.AddTemplate("Sidewalk/Cup", cupNode);
  auto record = MakeShared<Item::SerializableItem>();
  const IDcomponent id(IDcomponent::kInstantiatedScene, 7);
  record->serializableSaveState.IDComponent = id;
  record->serializableSaveState.TemplateGUID = guid;
  record->serializableSaveState.Instantiated = true;
  record->serializableSaveState.CurrentScene = PlaysetPlugin::SIDE_WALK;
  // The key must equal the ID inside the record, since the spawned item is asked for by that ID.
  PlaysetScene::SidewalkScene()->GetOrPopulateActiveStateDict().Set(id, record);

  CharacterPool::SpawnPoolItems();
  Ref<Node> cached = pool->GetItemFromCache(id);
  ASSERT_TRUE(cached) << "the item is found by its record's id";
  // Taking the item out on the first request keeps one record from supplying the same item twice.
  EXPECT_FALSE(pool->GetItemFromCache(id)) << "and taken out of the cache";
}
