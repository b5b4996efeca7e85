/*
 * Tests how a recipe matches the foods in a zone, without a machine. RecipeOf and the food
 * builders make the input, and Match returns an object with one slot per ingredient and a list of
 * the items to take away. Slots and Names turn both into short strings, so a whole result is
 * compared at once. The tests go from plain foods to liquids, bowls and sandwiches, and end with a
 * food destroyed after the match.
 */
#include "engine/physics/Collider.h"
#include "food/FoodProductMachine.h"
#include "objects/Container.h"
#include "tests/food/Kitchen.h"

namespace {

using Id = Combineable::CombineIDEnum;
using Recipe = FoodProductMachine::FoodProductRecipe;

// Sets only the ingredients and no end product, as matching is all that is tested here.
Recipe RecipeOf(std::initializer_list<Id> ingredients) {
  Recipe recipe;
  for (Id id : ingredients) recipe.Ingredients.Add({.CombineID = id});
  return recipe;
}

Ref<Item> Food(const std::string& name, Id id) {
  return Kitchen::Thing(name, {0, 0}, [&](Item& food, Ref<Node>) {
    food.Combine.Enabled = true;
    food.Combine.CombineID = id;
  });
}

/// A bowl that holds `contents`; those named in `hidden` are put away inside it.
Ref<Item> BowlOf(List<Ref<Item>> contents, List<Ref<Item>> hidden = {}) {
  const Ref<Item> bowl = Kitchen::Thing("Bowl", {0, 0}, [](Item&, Ref<Node>) {});
  const Ref<Node> node = Node::Create("Inside", bowl->node());
  const Ref<CollisionArea> opening = node->AddComponent<CollisionArea>();
  node->AddComponent<BoxCollider>();
  const Ref<Container> inside = node->AddComponent<Container>([&](Container& made) {
    made.Owner = bowl;
    made.ContainerArea = opening;
  });
  for (const Ref<Item>& food : contents) {
    // Attaching comes first and hiding second, so a hidden food is still among the bowl's
    // contents.
    food->DepthSorting.AttachToParentDepthSorter(inside->transform());
    if (hidden.Contains(food)) food->node()->SetActive(false);
  }
  Frame::Step();
  return bowl;
}

// Joins the names with spaces and writes "-" for an empty reference, so a slot without food still
// shows its place.
std::string Names(const List<Ref<Item>>& items) {
  std::string names;
  for (const Ref<Item>& item : items) names += (names.empty() ? "" : " ") + (item ? item->node()->Name : "-");
  return names;
}

// Reads two slots whatever the recipe's length: one tomato ingredient gives "Tomato -", and an
// empty recipe gives "- -".
std::string Slots(const FoodProductMachine::FoodProductRecipeMatch& match) {
  return Names({match.IngredientMatches[0], match.IngredientMatches[1]});
}

TEST_F(Kitchen, ARecipeTakesTheFirstFoodThatFitsEachIngredientInTheIngredientsOrder) {
  const Ref<Item> cheese = Food("Cheese", Id::Cheese), tomato = Food("Tomato", Id::Tomato);
  const Ref<Item> later = Food("LaterTomato", Id::Tomato);
  struct Case {
    Recipe recipe;
    List<Ref<Item>> zone;
    std::string slots, sucked;
    bool full;
  };
  // Slots follow the ingredients, not the zone: cheese then tomato still gives "Tomato Cheese". A
  // food is not used up by a match, so a single tomato fills two tomato slots and is listed twice
  // to be sucked. An empty recipe never counts as full, although it lacks nothing.
  const Case cases[] = {
      {RecipeOf({Id::Tomato, Id::Cheese}), {cheese, tomato}, "Tomato Cheese", "Tomato Cheese", true},
      {RecipeOf({Id::Tomato}), {tomato, later}, "Tomato -", "Tomato", true},
      {RecipeOf({Id::Tomato, Id::Tomato}), {tomato}, "Tomato Tomato", "Tomato Tomato", true},
      {RecipeOf({Id::Tomato, Id::Milk}), {cheese, tomato}, "Tomato -", "Tomato", false},
      {RecipeOf({Id::Milk}), {cheese, tomato}, "- -", "", false},
      {RecipeOf({}), {cheese, tomato}, "- -", "", false},
      {RecipeOf({Id::Tomato}), {}, "- -", "", false},
  };
  for (const Case& c : cases) {
    const Shared<FoodProductMachine::FoodProductRecipeMatch> match = c.recipe.Match(c.zone);
    EXPECT_EQ(Slots(*match), c.slots) << Names(c.zone);
    EXPECT_EQ(Names(match->ItemsToSuck), c.sucked) << Names(c.zone);
    EXPECT_EQ(match->IsFullMatch(), c.full) << Names(c.zone);
  }
}

TEST_F(Kitchen, ADrinkCountsByItsLiquidAndFoodInABowlByItselfWhileItShows) {
  // The glass carries Cheese as its own id and Milk as its liquid's, so a match for milk can only
  // come from the liquid.
  const Ref<Item> glass = Kitchen::Thing("Glass", {0, 0}, [](Item& made, Ref<Node>) {
    made.Combine.Enabled = true;
    made.Combine.CombineID = Id::Cheese;
    made.LiquidHolder.Enabled = true;
    made.LiquidHolder.LiquidComponent.CombineID = Id::Milk;
  });
  const Shared<FoodProductMachine::FoodProductRecipeMatch> milk = RecipeOf({Id::Milk}).Match({glass});
  EXPECT_EQ(Slots(*milk), "Glass -");

  const Ref<Item> tomato = Food("Tomato", Id::Tomato), hidden = Food("Hidden", Id::Cheese);
  const Ref<Item> bowl = BowlOf({tomato, hidden}, {hidden});
  // Makes sure that both foods really are in the bowl; otherwise the empty cheese slot below would
  // prove nothing about hiding.
  ASSERT_EQ(bowl->MyContainers.First()->ListContents().Count(), 2);
  const Shared<FoodProductMachine::FoodProductRecipeMatch> match = RecipeOf({Id::Tomato, Id::Cheese}).Match({bowl});
  EXPECT_EQ(Slots(*match), "Tomato -");
  EXPECT_EQ(Names(match->ItemsToSuck), "Tomato") << "the bowl stays";
}

TEST_F(Kitchen, APieceHiddenInASandwichFillsItsIngredientAndTheWholeSandwichIsTaken) {
  const Ref<Item> sandwich = Food("Sandwich", Id::None);
  sandwich->Combine.IsSliceCombo = true;
  for (const auto& [name, id] : {std::pair{"Bread", Id::LoafBread}, {"Cheese", Id::Cheese}}) {
    const Ref<Item> piece = Food(name, id);
    // The pieces are plain children of the sandwich and not contents of a container. Here being
    // inactive does not rule them out, unlike the hidden cheese in the bowl.
    piece->transform()->SetParent(sandwich->transform());
    piece->node()->SetActive(false);
  }
  const Shared<FoodProductMachine::FoodProductRecipeMatch> match =
      RecipeOf({Id::LoafBread, Id::Cheese}).Match({sandwich});
  EXPECT_EQ(Slots(*match), "Bread Cheese");
  // The slots name the pieces, but the list to suck names the sandwich once for each ingredient it
  // fills, so twice here. Code that walks the list must expect repeats.
  EXPECT_EQ(Names(match->ItemsToSuck), "Sandwich Sandwich");
  EXPECT_TRUE(match->IsFullMatch());
}

TEST_F(Kitchen, AFoodDestroyedAfterMatchingNoLongerFillsItsIngredient) {
  const Ref<Item> tomato = Food("Tomato", Id::Tomato), cheese = Food("Cheese", Id::Cheese);
  const Shared<FoodProductMachine::FoodProductRecipeMatch> match =
      RecipeOf({Id::Tomato, Id::Cheese}).Match({tomato, cheese});
  ASSERT_TRUE(match->IsFullMatch());
  DestroyNow(cheese->node());
  // The count is taken from the slots as they are now, so it drops from 2 to 1 without matching
  // again.
  EXPECT_EQ(match->MatchCount(), 1);
  EXPECT_FALSE(match->IsFullMatch());
}

}  // namespace
