#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "persistence/VimoSerialization.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace entering {
namespace {

constexpr const char* kCup = "Things/Cup";

/// A cup that a hand can take: the kind of thing that children bring into a room by the hundred.
Data Cup() { return TestWorld::Carriable("Cup", {}, {0, 0}).node; }

std::vector<float> PlacesOfItems() {
  std::vector<float> places;
  for (const Ref<Item> item : Scenes::FindAll<Item>(Search::IncludeInactive)) {
    EXPECT_TRUE(item->MySICC()) << "bound to its record";
    places.push_back(item->transform()->Position().x);
  }
  std::ranges::sort(places);
  return places;
}

// The things made in play are spawned from their templates as their location is built, and their copies may be made
// in the frames before. However many were copied ahead, and whether the build still wants each, it is built alike.
TEST(Entering, ALocationIsBuiltAlikeHoweverManyOfItsThingsWereCopiedAhead) {
  struct Case {
    int framesAhead;  ///< Of two copies each.
    bool oneIsGone;   ///< Its record is dropped after it was copied.
    std::vector<float> places;
  };
  for (const Case& run :
       {Case{0, false, {0, 2, 4}}, Case{1, false, {0, 2, 4}}, Case{2, false, {0, 2, 4}}, Case{2, true, {2, 4}}}) {
    SCOPED_TRACE(fmt::format("{} frames ahead{}", run.framesAhead, run.oneIsGone ? ", one gone" : ""));
    TestWorld world;
    world.AddLocation("Loft", Data::Array{});
    world.AddLocation("Attic", Data::Array{});
    const std::string guid = world.AddTemplate(kCup, Cup());
    TestWorld::Enter("Loft");
    List<IDcomponent> ids;
    for (const float x : {0.f, 2.f, 4.f}) {
      const Ref<Node> made = VimoExtensions::SpawnUniqueAt(Assets::Load<Node>(kCup), {x, -1, 0}, {1, 0, 0, 0}, guid);
      made->GetComponent<Item>()->LoadedThis = ComponentContainer::LoadType::LOADED;
      ids.Add(made->GetComponent<Item>()->MySaveState.MyID);
    }
    VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
    TestWorld::Enter("Attic");

    LogCapture log;
    VimoSerialization::ReadAhead("Loft");
    for (int frame = 0; frame < run.framesAhead; ++frame)
      EXPECT_EQ(VimoSerialization::Instance()->CopyAhead("Loft", 2), frame == 1);
    EXPECT_THAT(Scenes::FindAllLoaded<Item>(), testing::SizeIs(1)) << "only the template is seen";
    if (run.oneIsGone) PlaysetPlugin::GetPlaysetScene("Loft")->RemoveFromActiveDict(ids[0]);
    TestWorld::Enter("Loft");
    EXPECT_EQ(PlacesOfItems(), run.places);
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }
}

/// A part of a thing whose kind the game cannot copy: copying the thing throws.
struct Keepsake {
  virtual ~Keepsake() = default;
  int Weight = 0;
};
struct UnknownKeepsake : Keepsake {};

class KeepsakeBox : public Behaviour {
 public:
  Shared<Keepsake> Held;
};

DESCRIBE(Keepsake, void, Weight);
DESCRIBE(KeepsakeBox, Behaviour, Held);

// Whatever fails as the things of the next location are copied in the frames before it, the location is built: the
// build copies what it still wants itself, and deals with what fails as it always does.
TEST(Entering, ALocationIsEnteredWhenCopyingItsThingsAheadFails) {
  TestWorld world;
  world.AddLocation("Loft", Data::Array{});
  world.AddLocation("Attic", Data::Array{});
  const std::string guid = world.AddTemplate(kCup, Cup());
  TestWorld::Enter("Loft");
  const Ref<Node> cup = Assets::Load<Node>(kCup);
  const Ref<Node> made = VimoExtensions::SpawnUniqueAt(cup, {0, -1, 0}, {1, 0, 0, 0}, guid);
  made->GetComponent<Item>()->LoadedThis = ComponentContainer::LoadType::LOADED;
  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/false);
  TestWorld::Enter("Attic");
  cup->AddComponent<KeepsakeBox>([](KeepsakeBox& made) { made.Held = MakeShared<UnknownKeepsake>(); });

  LogCapture log;
  LoadingManager::TransitionToScene(PlaysetPlugin::GetPlaysetScene("Loft"));
  for (int frame = 0; frame < 600 && Scenes::ActiveName() != "Loft"; ++frame) Frame::Step();
  EXPECT_EQ(Scenes::ActiveName(), "Loft");
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("To be cloned, a class needs DESCRIBE")));
  DestroyNow(cup->GetComponent<KeepsakeBox>());  // the cup's template stays whole for the tests after this one
}

}  // namespace
}  // namespace entering
