/*
 * Tests the recipe machine in a scene, from food arriving on its pad to the finished product on
 * its belt. Machine builds the pad, the belt and the machine, and keeps them in members that Put,
 * Take and the tests use. Food enters and leaves through the pad's attach and detach events, after
 * which the platform light, the recipe matches and the make button are checked. The last test runs
 * the whole production and looks at what ended up inside the product.
 */
#include "food/FoodProductMachine.h"
#include "placement/VudizSurface.h"
#include "tests/puzzles/Yard.h"

namespace {

using Id = Combineable::CombineIDEnum;
using Platform = FoodProductMachine::SuckingZonePlatformState;

class RecipeMachine : public Yard {
 protected:
  // Registers the product as a template in the test world first, because each recipe refers to it
  // by this reference.
  RecipeMachine() {
    product = KeloTemplateReference(world.AddTemplate("Cafe/Toastie", Data::FromJson(R"({"name": "Toastie",
        "components": [{"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.5, 0], "Size": [1, 1]}},
        {"class": "Item", "DepthSorting": {"SortingType": "Base", "SortArea": "."},
         "VudizCollisionDetector": {"GroundCollisionBox": "."}, "ScaleComponent": {"ScaleTransform": "Look"}}],
        "children": [{"name": "Look"}]})")));
  }

  /// A surface whose top is a box of 4 by 1 at `x`.
  static Ref<VudizSurface> Top(const std::string& name, float x) {
    // The node stays asleep until its area and sorting are set, so the surface first becomes
    // active fully wired.
    const Ref<Node> node = Asleep(name);
    node->SetPosition({x, 0, 0});
    const Ref<CollisionArea> top = AreaOn(node, {-2, 0}, {4, 1});
    const Ref<VudizSurface> surface = node->AddComponent<VudizSurface>([&](VudizSurface& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = top;
    });
    node->SetActive(true);
    return surface;
  }

  // Builds a pad at 0, a belt at 6 and a machine with one recipe for each inner list. The members
  // point to the newest set: a second call leaves the earlier machine in the scene, but Put and
  // Take then reach only the new pad.
  Ref<FoodProductMachine> Machine(std::initializer_list<std::initializer_list<Id>> recipes) {
    zone = Top("Pad", 0);
    belt = Top("Belt", 6);
    const Ref<Node> node = Asleep("RecipeMachine");
    make = Node::Create("Make", node);
    pressed = Node::Create("Pressed", node);
    const Ref<CollisionArea> body = AreaOn(node, {-3, -1}, {6, 4});
    machine = node->AddComponent<FoodProductMachine>([&](FoodProductMachine& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = body;
      made.SuckingZone = zone;
      made.ConveyorBeltSurface = belt;
      made.OutputPositionTransform = Node::Create("Out", node);
      made.SuckingDestination = Node::Create("Pipe", node);
      made.MakeProductButtonUnpressed = make;
      made.MakeProductButtonPressed = pressed;
      made.SuckingZonePlatform_Success = Node::Create("Success", node);
      made.SuckingZonePlatform_Error = Node::Create("Error", node);
      made.AudioClip_SuckingZoneAccept.Enabled = made.AudioClip_SuckingZoneDenied.Enabled = true;
      // The clip names are what Heard reports, so an accepted food followed by a refused one reads
      // "accept deny".
      made.AudioClip_SuckingZoneAccept.AudioClips = {Clip("accept")};
      made.AudioClip_SuckingZoneDenied.AudioClips = {Clip("deny")};
      // All recipes lead to the same product, so the tests tell them apart by index.
      for (const auto& ingredients : recipes) {
        FoodProductMachine::FoodProductRecipe recipe;
        for (Id id : ingredients) recipe.Ingredients.Add({.CombineID = id});
        recipe.EndProductTemplateReference = product;
        made.Recipes.Add(recipe);
      }
    });
    node->SetActive(true);
    Frame::StepSeconds(0.2f);
    return machine;
  }

  // Makes a food with the given id, under `parent` if there is one, which is how the sandwich gets
  // its pieces.
  static Ref<Item> Food(const std::string& name, Id id, Ref<Node> parent = {}) {
    const Ref<Node> node = Asleep(name, parent);
    const Ref<Item> food = ItemOn(node, AreaOn(node, {-0.25f, 0}, {0.5f, 0.5f}), [&](Item& made) {
      made.Combine.Enabled = true;
      made.Combine.CombineID = id;
    });
    node->SetActive(true);
    return food;
  }

  // Raises the pad's event directly, without first moving the food or parenting it to the pad.
  void Put(Ref<Item> food) { zone->DepthSorting.OnAttachPost.Raise(food); }
  void Take(Ref<Item> food) { zone->DepthSorting.OnDetachPost.Raise(food); }

  KeloTemplateReference product;
  Ref<VudizSurface> zone, belt;
  Ref<Node> make, pressed;
  Ref<FoodProductMachine> machine;
};

TEST_F(RecipeMachine, AFoodThatNoRecipeWantsIsRefusedAndThePadLightsForTheRestAMomentLater) {
  Machine({{Id::Tomato, Id::Cheese}});
  EXPECT_EQ(machine->PlatformState(), Platform::Off);
  EXPECT_FALSE(make->IsActiveSelf());
  EXPECT_TRUE(pressed->IsActiveSelf());

  Put(Food("Tomato", Id::Tomato));
  EXPECT_EQ(machine->PlatformState(), Platform::Success);
  Put(Food("Shrimp", Id::Shrimp));
  EXPECT_EQ(machine->PlatformState(), Platform::Error);
  EXPECT_EQ(sounds->Heard(), "accept deny");
  // The refusal has run out after 2.1 seconds, and the tomato still on the pad fits the recipe, so
  // the light returns to Success.
  Frame::StepSeconds(2.1f);
  EXPECT_EQ(machine->PlatformState(), Platform::Success);
  EXPECT_EQ(sounds->Heard(), "accept deny") << "the light comes back without a sound";

  // The new machine has an empty pad of its own, so the tomato from above cannot turn its light to
  // Success.
  Machine({{Id::Tomato}});
  Put(Food("Grapes", Id::Cherry));
  Frame::StepSeconds(2.1f);
  EXPECT_EQ(machine->PlatformState(), Platform::Error) << "alone, it stays refused";
}

TEST_F(RecipeMachine, TheMakeButtonShowsOnlyForAFullRecipeAndNotAfterItsFoodIsTakenAway) {
  // The order matters: the tomato belongs to both recipes, but index 0 also needs milk and only
  // index 1 is complete with the tomato alone.
  Machine({{Id::Tomato, Id::Milk}, {Id::Tomato}});
  const Ref<Item> tomato = Food("Tomato", Id::Tomato);
  Put(tomato);
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(machine->RecipeMatches().Count(), 2);
  EXPECT_EQ(machine->SelectedRecipeIndex(), 0);
  EXPECT_FALSE(make->IsActiveSelf()) << "the first recipe that it is part of still wants milk";
  machine->ForceSelectNext();
  Frame::StepSeconds(0.2f);
  EXPECT_EQ(machine->SelectedRecipeIndex(), 1);
  EXPECT_TRUE(make->IsActiveSelf());
  machine->ForceSelectNext();
  EXPECT_EQ(machine->SelectedRecipeIndex(), 0) << "paging wraps";

  // Selects the complete recipe again, from 0 to 1, and takes the tomato before any frame runs. A
  // button still waiting to be shown must then stay hidden.
  machine->ForceSelectNext();
  Take(tomato);
  Frame::StepSeconds(0.2f);
  EXPECT_TRUE(machine->RecipeMatches().Empty());
  EXPECT_FALSE(make->IsActiveSelf()) << "a button shown late for food that has gone";
}

TEST_F(RecipeMachine, ASandwichGivesTheProductThePiecesThatTheRecipeWantedAndLosesTheRest) {
  Machine({{Id::LoafBread, Id::Cheese}});
  // The sandwich has no id of its own, so only its pieces can fill the ingredients.
  const Ref<Item> sandwich = Food("Sandwich", Id::None);
  sandwich->Combine.IsSliceCombo = true;
  // The pieces are inactive children, and the leek is the one that the recipe does not name.
  for (const auto& [name, id] : {std::pair{"Bread", Id::LoafBread}, {"Cheese", Id::Cheese}, {"Leek", Id::Leek}}) {
    Food(name, id, sandwich->node())->node()->SetActive(false);
  }
  Put(sandwich);
  Frame::StepSeconds(0.2f);
  ASSERT_TRUE(machine->IsCurrentSelectionMatching());
  machine->ForceStartMachine();
  // The finishing calls are made by hand, in this order, 1.5 seconds after the start. One more
  // frame runs before the scene is searched.
  Frame::StepSeconds(1.5f);
  machine->MachineFinishedProduct();
  machine->SetMachineReady();
  Frame::Step();

  List<Ref<Item>> products = Scenes::FindAll<Item>();
  // Compares only the start of the name, so anything that follows "Toastie" in a copy's name does
  // not matter.
  products.RemoveIf([](Ref<Item> item) { return !item->node()->Name.starts_with("Toastie"); });
  ASSERT_EQ(products.Count(), 1);
  EXPECT_EQ(products[0]->transform()->Parent(), belt->node());
  std::set<std::string> inside;
  // The search has to include inactive items, since the pieces were switched off, and it also
  // returns the product itself, which is skipped.
  for (const Ref<Item>& piece : products[0]->GetComponentsInChildren<Item>(Search::IncludeInactive)) {
    if (piece != products[0]) inside.insert(piece->node()->Name);
  }
  EXPECT_EQ(inside, (std::set<std::string>{"Bread", "Cheese"}));
  EXPECT_FALSE(sandwich) << "the sandwich is gone, with the leek that no recipe asked for";
}

}  // namespace
