/*
 * Checks how two ingredients are looked up in the table of combinations and which table fills it.
 * Foods are made as templates from JSON, and the items on them are passed to the lookup. The
 * combinations and the flag that says they were set up are static, so the fixture resets both
 * around every test.
 */
#include "food/CombinationTable.h"
#include "objects/Item.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

using Kind = Combineable::CombineIDEnum;

class Combinations : public testing::Test {
 protected:
  Combinations() {
    // List and flag have to be reset together: with the flag left set, a table started later would
    // not add its entries.
    CombinationTable::AllCombinations.Clear();
    CombinationTable::initialised = false;
  }
  ~Combinations() override {
    CombinationTable::AllCombinations.Clear();
    CombinationTable::initialised = false;
  }

  /// A food template of this kind.
  KeloTemplateReference Food(const std::string& name, const std::string& kind) {
    // Doubled braces are fmt's way to write single ones; the two plain pairs take the name and the
    // kind.
    const std::string guid = world.AddTemplate(
        "Food/" + name, Data::FromJson(fmt::format(R"({{"name": "{}", "components": [{{"class": "Item",
          "Combine": {{"Enabled": true, "CombineID": "{}"}}}}]}})",
                                                   name, kind)));
    return KeloTemplateReference(guid);
  }

  // Reads the item on the template itself, so no copy has to be placed in a scene.
  static Ref<Item> ItemOf(const KeloTemplateReference& reference) {
    return reference.GetTemplate()->GetComponent<Item>();
  }

  TestWorld world;
};

}  // namespace

TEST_F(Combinations, PairIngredientsInEitherOrderByKind) {
  const auto tomato = Food("Tomato", "Tomato"), cheese = Food("Cheese", "Cheese"), pizza = Food("Pizza", "Pizza");
  // This has a GUID of its own but the same kind as the tomato, so a match shows that the kind
  // decides.
  const auto otherTomato = Food("CherryTomato", "Tomato"), egg = Food("Egg", "Egg");
  // An entry names two ingredients and then their result. It goes straight into the shared list,
  // without a table component.
  CombinationTable::AllCombinations.Add({tomato, cheese, pizza});
  const struct {
    KeloTemplateReference first, second;
    bool makesPizza;
  } kCases[] = {
      {tomato, cheese, true},  {cheese, tomato, true}, {otherTomato, cheese, true},
      {tomato, tomato, false}, {egg, cheese, false},
  };
  // Two tomatoes make nothing, as one ingredient cannot stand for both, and an egg appears in no
  // entry.
  for (const auto& [first, second, makesPizza] : kCases) {
    const auto result = CombinationTable::GetResult(ItemOf(first), ItemOf(second));
    EXPECT_EQ(result.has_value(), makesPizza) << first.KeloTemplateGUID << second.KeloTemplateGUID;
    if (result) EXPECT_EQ(result->KeloTemplateGUID, pizza.KeloTemplateGUID);
  }
  EXPECT_TRUE(CombinationTable::IsComboObject(ItemOf(otherTomato)));
  EXPECT_FALSE(CombinationTable::IsComboObject(ItemOf(egg)));
}

TEST_F(Combinations, OnlyTheFirstTableToStartCounts) {
  const auto tomato = Food("Tomato", "Tomato"), cheese = Food("Cheese", "Cheese"), pizza = Food("Pizza", "Pizza");
  const auto egg = Food("Egg", "Egg");
  Scenes::LoadNow("Kitchen", Data::Array());
  Make<CombinationTable>("First")->Combinations.Add({tomato, cheese, pizza});
  // This step lets the first table start and fill the list before the second one exists.
  Frame::Step();
  Make<CombinationTable>("Second")->Combinations.Add({egg, cheese, pizza});
  Frame::Step();
  // One entry means that the second table's egg and cheese were left out.
  EXPECT_EQ(CombinationTable::AllCombinations.Count(), 1);
  EXPECT_FALSE(CombinationTable::GetResult(ItemOf(egg), ItemOf(cheese)));
}
