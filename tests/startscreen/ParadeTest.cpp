/*
 * Runs the start screen's parade and its horses, fishes and gurney on a short street, and checks
 * who walks, who waits and who comes back. The fixture makes a character pool first; MakeParade
 * and MakeMember then build a parade or a member asleep, set it up and wake it. Characters pass
 * between places that the checks compare: the waiting list, the reserved one, the visible ones and
 * the gurney's doctor. The tests make a member after the parade, from whose waiting list the
 * gurney takes its doctor.
 */
#include <set>

#include "characters/CEXLibrary.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/HealthManager.h"
#include "puzzles/Pet.h"
#include "startscreen/parade/StartScreenCharacters.h"
#include "startscreen/parade/StartScreenFishes.h"
#include "startscreen/parade/StartScreenGurney.h"
#include "startscreen/parade/StartScreenHorses.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/ExpectedErrors.h"

namespace {

// The pool, the parade's cast and the reserved names all go through this path, so they have to
// keep to the same one to mean the same person.
std::string PersonPath(int person) { return fmt::format("Assets/Characters/Walker{}.prefab", person); }

/// Lets the check of logged errors outlive the world.
struct ParadeTestLog {
  // Base classes are built in the order listed and torn down in reverse; as the first base of
  // Parade this one goes last, after Bodies.
  ExpectedErrors errors;
};

/// A start screen's street from `start` to `end` along y = 0, with a character pool of limbless adults.
class Parade : protected ParadeTestLog, public Bodies {
 protected:
  static constexpr int kPeople = 8;

  Parade() {
    MakePool(kPeople, PersonPath);
    const Ref<CEXLibrary> faces = Assets::Load<CEXLibrary>("CEXLibrary");  // A patient looks ill.
    for (auto* entries : {&faces->BaseExpressions, &faces->ExpressionsAdult})
      for (CharacterExpression look : {CharacterExpression::Sick, CharacterExpression::Happy})
        entries->Add({look, Assets::Create<CEXConfig>()});
    Make<HealthManager>("Health");  // The colours of the patients' illnesses.
  }

  Ref<Node> Spot(const std::string& name, float x) {
    const Ref<Node> spot = Node::Create(name);
    spot->SetPosition({x, 0, 0});
    return spot;
  }

  /// With `people` characters of the pool, and the rest of its setup as `configure` says.
  Ref<StartScreenCharacters> MakeParade(int people, float start, float end,
                                        const std::function<void(StartScreenCharacters&)>& configure = {}) {
    const Ref<Node> from = Spot("Start", start), to = Spot("End", end);
    const Ref<Node> shadows = Node::Create("Shadows");
    const Ref<Node> shadow = Asleep("Shadow");
    const Ref<Node> node = Asleep("Parade");
    parade = node->AddComponent<StartScreenCharacters>([&](StartScreenCharacters& made) {
      for (int person = 0; person < people; ++person) made.CharacterStrings.Add({.Character = PersonPath(person)});
      made.StartPosition = from;
      made.EndPosition = to;
      made.shadowParent = shadows;
      made.ShadowTemplate = shadow;
      // Comes after the settings above, so it can replace them, and before the node wakes.
      if (configure) configure(made);
    });
    node->SetActive(true);
    Frame::Step(2);
    return parade;
  }

  /// A template of a pet that walks and swims, under the path that the parades load it from.
  void AddPetTemplate(const std::string& path) {
    // Parts are named by path from the node: "." is the node itself and "Look" its child.
    world.AddTemplate(path, Data::FromJson(R"({"name": "Solo", "components": [
      {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-1, 0], "Size": [2, 1]}},
      {"class": "Pet", "DepthSorting": {"SortingType": "Base", "SortArea": "."}, "ScaleComponent": {"ScaleTransform": "Look"},
       "VudizCollisionDetector": {"GroundCollisionBox": "."}}],
      "children": [{"name": "Look"}]})"));
  }

  /// A gurney whose bed is its whole top.
  void AddGurneyTemplate() {
    // The bed's area runs from y 0.8 to 1.2, on both sides of the gurney's top at 1, where the
    // thin collider lies.
    world.AddTemplate(StartScreenGurney::kGurneyPath, Data::FromJson(R"({"name": "Gurney", "components": [
      {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-1, 0], "Size": [2, 1]}},
      {"class": "Item", "DepthSorting": {"SortingType": "Base", "SortArea": "."}, "ScaleComponent": {"ScaleTransform": "Look"},
       "VudizCollisionDetector": {"GroundCollisionBox": "."}}],
      "children": [{"name": "Look"}, {"name": "Bed", "components": [
        {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-1, 0.8], "Size": [2, 0.4]}},
        {"class": "BoxCollider", "Size": [1.6, 0.1], "Offset": [0, 1]},
        {"class": "VudizSurface", "SurfaceCollider": {"Type": "Bed", "OverlapDetectionArea": "."}}]}]})"));
  }

  // Unlike MakeParade it calls configure without asking whether there is one, so it has to be
  // given. No frame passes here; the caller steps when it is ready.
  template <class T>
  Ref<T> MakeMember(float start, float end, const std::function<void(T&)>& configure) {
    const Ref<Node> from = Spot("MemberStart", start), to = Spot("MemberEnd", end);
    const Ref<Node> node = Asleep("Member");
    const Ref<T> member = node->template AddComponent<T>([&](T& made) {
      made.StartPosition = from;
      made.EndPosition = to;
      configure(made);
    });
    node->SetActive(true);
    return member;
  }

  Ref<StartScreenCharacters> parade;
};

TEST_F(Parade, ALookChangeWithNobodyWhoCanTakeItIsSkipped) {
  // The bodies have neither clothing spot nor hair, so no walker qualifies.
  MakeParade(3, 0, 12, [](StartScreenCharacters& made) { made.UpdateClothing = false; });
  ASSERT_FALSE(parade->visibleCharacters.Empty());

  parade->UpdateHairAndClothes();

  EXPECT_FALSE(parade->lastCharacter);
  // A skipped turn isn't used up: the flag must not move on to hair.
  EXPECT_TRUE(parade->changeClothes) << "the next change is still of clothes";
}

TEST_F(Parade, AStreetLongerThanItsCastShowsGapsAndGoesOn) {
  MakeParade(2, 0, 30);  // Room for seven walkers.

  EXPECT_EQ(parade->visibleCharacters.Count(), 2);
  EXPECT_TRUE(parade->waitingList.Empty());
  EXPECT_FALSE(parade->GetCharacterFromWaitingList());
  EXPECT_FALSE(parade->GetCharacterFromReservedWaitingList());
  Frame::StepSeconds(12);  // Several spawn ticks, with nobody waiting at most of them.
  // A person is either walking or waiting, so the two counts must still add up to the whole cast.
  EXPECT_EQ(parade->visibleCharacters.Count() + parade->waitingList.Count(), 2);
}

TEST_F(Parade, AReservedCharacterNeverWalksInTheLineup) {
  // A street of 40 has room for all four, so the reserved one isn't missing for want of space.
  MakeParade(4, 0, 40, [](StartScreenCharacters& made) {
    made.reservedCharacters = {PooledCharacter::NameForPath(PersonPath(2))};
  });

  ASSERT_EQ(parade->reservedWaitingList.Count(), 1);
  EXPECT_EQ(parade->reservedWaitingList.First()->node()->Name, PooledCharacter::NameForPath(PersonPath(2)));
  EXPECT_FALSE(parade->visibleCharacters.Contains(parade->reservedWaitingList.First()));
}

TEST_F(Parade, EveryCharacterGoesBackToThePoolOnce) {
  MakeParade(3, 0, 12);
  const List<Ref<Character>> cast = parade->Characters;

  parade->ReturnCharacters();
  parade->ReturnCharacters();

  for (Ref<Character> character : cast) EXPECT_FALSE(Character::AllInScene.Contains(character));
  EXPECT_EQ(Character::AllInScene.Count(), 0);
}

TEST_F(Parade, TheOnlyHorseGoesAgainAndAHorseWithoutTackRunsBare) {
  AddPetTemplate(std::string(StartScreenHorses::kTemplateFolder) + "Solo.prefab");
  MakeParade(0, 0, 10);
  const Ref<StartScreenHorses> horses = MakeMember<StartScreenHorses>(0, 10, [](StartScreenHorses& made) {
    made.HorseStrings = {"Solo"};  // No saddle and no bridle to put on it.
  });
  Frame::Step(3);
  ASSERT_EQ(horses->visibleHorses.Count(), 1) << "the lineup sends it, with nobody to ride it";
  const Ref<Pet> horse = horses->visibleHorses.First();

  Frame::StepSeconds(12);  // Long enough for it to arrive and for the next tick.

  // There is just one horse, so it can be sent again only after it went back to waiting.
  EXPECT_TRUE(horses->visibleHorses.Contains(horse)) << "the returned horse is the one sent again";
  EXPECT_TRUE(horses->wornSaddles.Empty());
  EXPECT_TRUE(horses->wornBridles.Empty());
}

TEST_F(Parade, AFishPastTheEndComesBackEvenWhenNoneIsWaiting) {
  AddPetTemplate(std::string(StartScreenFishes::kTemplateFolder) + "Solo.prefab");
  MakeParade(0, 0, 10);
  const Ref<StartScreenFishes> fishes =
      MakeMember<StartScreenFishes>(0, 10, [](StartScreenFishes& made) { made.RightFacingFish = {"Solo"}; });
  Frame::Step(2);
  ASSERT_EQ(fishes->visibleFishes.Count(), 1) << "the lineup takes the only fish";
  ASSERT_TRUE(fishes->waitingList.Empty());

  float farthest = 0;
  // Goes frame by frame to catch the moment beyond the end, which one long step would miss: the
  // fish may be back already when it is over. 480 frames are 8 seconds at 60 a second.
  for (int frame = 0; frame < 60 * 8; ++frame) {
    Frame::Step(1);
    farthest = std::max(farthest, fishes->fishes.First()->transform()->Position().x);
  }

  EXPECT_GT(farthest, 10) << "it swam past the end";
  EXPECT_LT(fishes->fishes.First()->transform()->Position().x, 10) << "and came round again";
}

TEST_F(Parade, TheSpawnTickLeavesTheGurneysDoctorAloneUntilTheLapEnds) {
  AddGurneyTemplate();
  MakeParade(4, -10, 10, [](StartScreenCharacters& made) {
    made.DistanceBetweenCharacters = 100;  // Nobody walks from the start: all wait for the gurney.
    // Ticks every 0.05 seconds, many times in a lap, so the spawning has many chances to take the
    // doctor back.
    made.TimeUntilNextCharacterMin = made.TimeUntilNextCharacterMax = 0.05f;
  });
  const Ref<Node> shadow = Asleep("GurneyShadow");
  const Ref<StartScreenGurney> gurney =
      MakeMember<StartScreenGurney>(-10, 10, [&](StartScreenGurney& made) { made.ShadowTemplate = shadow; });
  Frame::Step(3);
  ASSERT_TRUE(gurney->doctor) << "a doctor was taken from the waiting list";
  const Ref<Character> doctor = gurney->doctor;

  bool doctorWasSent = false;
  for (int frame = 0; frame < 60 * 10 && gurney->doctor == doctor; ++frame) {
    Frame::Step(1);
    // The lap can end within the step just made. The old doctor may then be on the waiting list by
    // right, so the check below no longer applies.
    if (gurney->doctor != doctor) break;
    doctorWasSent = doctorWasSent || gurney->doctorStarted;
    ASSERT_FALSE(parade->waitingList.Contains(doctor)) << "the doctor was taken back while pushing, at frame " << frame;
  }

  EXPECT_TRUE(doctorWasSent);
  EXPECT_NE(gurney->doctor, doctor) << "a lap ended, with another doctor";
  Frame::Step(1);
  // Zero is fine as well; two would mean that the doctor was put back twice.
  EXPECT_LE(std::ranges::count(parade->waitingList, doctor), 1) << "the old doctor is listed once at most";
}

TEST_F(Parade, ABabyNeverPushesTheGurney) {
  AddGurneyTemplate();
  MakeParade(4, -10, 10, [](StartScreenCharacters& made) {
    made.DistanceBetweenCharacters = 100;
    made.TimeUntilNextCharacterMin = made.TimeUntilNextCharacterMax = 100;  // Nobody else sets off meanwhile.
  });
  // With three waiting, the loop below leaves the first two grown-up and makes at least one baby.
  ASSERT_GE(parade->waitingList.Count(), 3);
  // Two grown-ups wait, so one is left when the patient is one of them.
  for (int i = 2; i < parade->waitingList.Count(); ++i) parade->waitingList[i]->FeatureSet.Age = AgeSetting::Baby;
  const Ref<Node> shadow = Asleep("GurneyShadow");
  const Ref<StartScreenGurney> gurney =
      MakeMember<StartScreenGurney>(-10, 10, [&](StartScreenGurney& made) { made.ShadowTemplate = shadow; });
  Frame::Step(3);
  ASSERT_TRUE(gurney->doctor);
  EXPECT_FALSE(gurney->doctor->IsBaby());
  for (const Ref<Character>& waiting : parade->waitingList) waiting->FeatureSet.Age = AgeSetting::Baby;

  // Only babies wait now: there is no pusher, and nobody is taken.
  const int babies = parade->waitingList.Count();
  EXPECT_FALSE(parade->GetPusherFromWaitingList());
  EXPECT_EQ(parade->waitingList.Count(), babies);
}

TEST_F(Parade, ABabysHaircutIsOneCutForBabiesAndAStyleWithoutAnyLeavesTheHair) {
  const Ref<CharacterFeatureHub> hub = Assets::Create<CharacterFeatureHub>();
  for (auto [name, forBabies] : {std::pair{"Short000", false},
                                 {"Short001", true},
                                 {"Short002", false},
                                 {"Long000", false},
                                 {"Long001", false}}) {
    const Ref<CharacterFeatureHairAsset> haircut = Assets::Create<CharacterFeatureHairAsset>();
    haircut->Name = name;
    // Starts at 1 in the order of the table, so "Short001" gets 2. HaircutFor must answer 1 for
    // it: a number within the style, not the ID.
    haircut->ID = hub->items.Count() + 1;
    haircut->Metadata = {.IsAvailableForBabies = forBabies, .IsAvailableForAdults = true};
    hub->items.Add(haircut);
  }
  // HaircutFor is static and is handed no hub, so it has to find this one by its path.
  Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);

  std::set<int> adults;
  for (int draw = 0; draw < 40; ++draw) {
    // The 3 limits the choice to the first three cuts. Only one of them is for babies, so a random
    // draw still gives the same answer each time.
    EXPECT_EQ(StartScreenCharacters::HaircutFor(true, HairManager::Style::Short, 3), 1);
    // An empty answer would enter the set as -1 and fail the comparison below. If draws are even,
    // 40 of them miss one of the three cuts about 3 times in ten million.
    adults.insert(StartScreenCharacters::HaircutFor(false, HairManager::Style::Short, 3).value_or(-1));
  }
  EXPECT_EQ(adults, (std::set<int>{0, 1, 2})) << "the others take any of the first three";
  // Both long cuts in the hub are for adults only, so there is nothing to give a baby.
  EXPECT_EQ(StartScreenCharacters::HaircutFor(true, HairManager::Style::Long, 2), std::nullopt);
  EXPECT_EQ(StartScreenCharacters::HaircutFor(false, HairManager::Style::Short, 0), std::nullopt);
}

}  // namespace
