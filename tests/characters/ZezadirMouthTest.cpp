/*
 * Feeds a ZezadirMouth tagged items and checks which poops it finds for them and what becomes of
 * the food. Food builds the items, and the fixture's foodToPoopTable maps their tags to poops. No
 * real templates stand behind that table, so a digested food shows up as a "cannot be wrapped"
 * error in the log, which Wraps counts.
 */
#include "characters/ZezadirMouth.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/Item.h"
#include "tests/characters/Faces.h"

namespace {

using Vimo::TagBehaviour;

/// A creature that turns crumpets and coffee into poops. Its wrappers are no templates here: each try is reported.
class ZezadirMouthTest : public Faces {
 protected:
  ZezadirMouthTest() {
    Ref<ParticleSystem> crumbs = Asleep("Crumbs")->AddComponent<ParticleSystem>();
    crumbs->Duration = 0.5f;
    behind = Node::Create("Behind");
    behind->SetPosition({3, -1, 0});
    mouth = Node::Create("Mouth")->AddComponent<ZezadirMouth>([&](ZezadirMouth& made) {
      made.EatParticles = crumbs;
      made.bungholeTransform = behind;
      // Crumpet has two rows, with coffee between them, so a lookup must go through the whole
      // table and not stop at the first match.
      made.foodToPoopTable = {{Tag::Crumpet, KeloTemplateReference("round poop")},
                              {Tag::Coffee, KeloTemplateReference("brown poop")},
                              {Tag::Crumpet, KeloTemplateReference("flat poop")}};
    });
  }
  ~ZezadirMouthTest() override { DestroyNow(mouth->node()); }

  static Ref<Item> Food(const std::string& name, Ref<Node> parent, List<Tag> tags) {
    Ref<Node> node = Node::Create(name, parent);
    node->SetActive(false);
    Ref<Item> item = node->AddComponent<Item>();
    // Without tags the item gets no TagBehaviour at all, which is the case that "Stone" and
    // "Plate" try.
    if (!tags.Empty()) {
      item->TagBehaviour = node->AddComponent<TagBehaviour>([&](TagBehaviour& made) { made.Tags = std::move(tags); });
    }
    return item;
  }

  int Wraps() const {
    return static_cast<int>(std::ranges::count_if(
        log.errors, [](const std::string& error) { return error.find("cannot be wrapped") != std::string::npos; }));
  }

  LogCapture log;
  Ref<Node> behind;
  Ref<ZezadirMouth> mouth;
};

}  // namespace

TEST_F(ZezadirMouthTest, KnowsEveryPoopThatAFoodCanBecome) {
  const auto names = [&](Ref<Item> food) {
    std::string found;
    for (const KeloTemplateReference& poop : mouth->FindPossiblePoops(food)) found += poop.KeloTemplateGUID + ", ";
    return found;
  };
  // The names come in table order, and the Paper tag, which has no row, adds nothing.
  EXPECT_EQ(names(Food("Crumpet", {}, {Tag::Crumpet, Tag::Paper})), "round poop, flat poop, ");
  EXPECT_EQ(names(Food("Paper", {}, {Tag::Paper})), "");
  EXPECT_EQ(names(Food("Stone", {}, {})), "");
}

TEST_F(ZezadirMouthTest, DigestsEachFoodOnAPlateByItself) {
  Ref<Item> plate = Food("Plate", {}, {});
  Ref<Item> crumpet = Food("Crumpet", plate->node(), {Tag::Crumpet});
  Ref<Item> cup = Food("Cup", plate->node(), {Tag::Coffee});
  Ref<Item> napkin = Food("Napkin", plate->node(), {Tag::Paper});

  EXPECT_EQ(mouth->ReactToEating(plate), Mouth::EnumPostEatAction::DoNothing);
  // The plate and the napkin match no row and are gone after one frame. Crumpet and cup must have
  // left the plate by then, or they would be destroyed along with it.
  Frame::Step(1);
  EXPECT_FALSE(plate) << "known to nobody, it vanishes";
  EXPECT_FALSE(napkin);
  EXPECT_TRUE(crumpet && cup);
  EXPECT_FALSE(crumpet->node()->IsActiveSelf());
  EXPECT_FALSE(crumpet->transform()->Parent());

  // After these seconds one of the two foods has been tried and the other still waits. The crumpet
  // has two possible poops but makes a single try, so the count is 1 and not 2 or 3.
  Frame::StepSeconds(1.8f);
  EXPECT_EQ(Wraps(), 1);
  EXPECT_EQ(crumpet->transform()->Position(), behind->Position());
  EXPECT_TRUE(OnlyExpectedErrors(log, "cannot be wrapped"));
}
