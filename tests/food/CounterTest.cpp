/*
 * Runs food combining on a counter: two foods brought together become a listed dish or a stack of
 * slices, and stacks grow, merge, come apart and survive a restart; a jar also catches a creature
 * from water. The usual path is to make templates, list a combination if a dish is wanted, spawn
 * the foods, step a frame so that they have started, and call CombineAndReturn() on the dropped
 * one. The combination table is static and shared by the tests, so the fixture clears it at both
 * ends. A Ref turns false once its object is destroyed, which is how the tests see what has gone.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "food/CombinationTable.h"
#include "frame/SharedTemplateReferences.h"
#include "objects/Container.h"
#include "objects/VimoExtensions.h"
#include "persistence/VimoSerialization.h"
#include "placement/VudizSurface.h"
#include "tests/food/Kitchen.h"
#include "tests/support/TestWorld.h"

namespace {

// The look of one template. `kind` is written into the template as its CombineID and may differ
// from the name: a "Loaf" and a "BreadSlice" are both of kind LoafBread. `height` sizes the
// collision box and the mesh alike, so the two agree.
struct FoodLook {
  std::string name, kind;
  std::string bottomSlice, topSlice;  ///< Template GUIDs.
  float height = 0.4f;
};

/// Food on a kitchen counter: templates of whole foods, slices and dishes, spawned as the game spawns them.
class Counter : public Kitchen {
 protected:
  // Order matters here. Kitchen's constructor has already furnished a scene, then the `world`
  // member was constructed, so Furnish() has to run a second time before anything is spawned. The
  // shared references are registered last, once the SliceCombo template that they point to exists.
  Counter() {
    world.AddLocation("Kitchen", Data::Array());  // Whatever is destroyed there takes its save data along.
    Furnish();                                    // The world's start emptied the scene.
    CombinationTable::AllCombinations.Clear();
    CombinationTable::initialised = false;
    shared_ = Assets::Create<SharedTemplateReferences>();
    Assets::Register("Data/SharedPrefabReferences", shared_);
    shared_->StaticSliceComboTemplateReference = KeloTemplateReference(Template({"SliceCombo", "None"}));
  }
  ~Counter() override {
    CombinationTable::AllCombinations.Clear();
    CombinationTable::initialised = false;
  }

  // Registers a template under the look's name and returns its GUID. In the format string doubled
  // braces come out as single JSON braces, and the numbered ones are filled from the arguments:
  // {0} name, {1} kind, {2} height, {3} and {4} the slice GUIDs, {5} the second combine area, {6}
  // the components of the scale node. The last two depend on the name "SliceCombo". A name should
  // stand for the same look in every test, since a template of that name may already be loaded.
  std::string Template(const FoodLook& look) {
    const float h = look.height;
    const Data node = Data::FromJson(fmt::format(
        R"({{"name": "{0}", "components": [
          {{"class": "CollisionArea", "BoxTestRect": {{"BlPos": [-0.5, 0], "Size": [1, {2}]}}}},
          {{"class": "TouchInputParser", "CBArea": "Touch"}},
          {{"class": "Item", "ScaleComponent": {{"ScaleTransform": "Scale"}},
            "VudizCollisionDetector": {{"GroundCollisionBox": "."}},
            "DepthSorting": {{"SortingType": "Base", "SortArea": "."}},
            "Combine": {{"Enabled": true, "CombineID": "{1}", "CombineArea": "Combine",
                         "AlternativeCombineArea": {5},
                         "BottomSliceTemplateReference": {{"KeloTemplateGUID": "{3}"}},
                         "TopSliceTemplateReference": {{"KeloTemplateGUID": "{4}"}}}}}}],
          "children": [
            {{"name": "Scale", "components": {6}, "children": [{{"name": "Mesh", "components": [{{"class": "MeshRenderer"}}]}}]}},
            {{"name": "Combine", "components": [{{"class": "CollisionArea"}}]}},
            {{"name": "Touch", "components": [{{"class": "CollisionArea"}}]}},
            {{"name": "Top", "components": [{{"class": "CollisionArea"}}]}}]}})",
        look.name, look.kind, h, look.bottomSlice, look.topSlice, look.name == "SliceCombo" ? R"("Top")" : "null",
        // A stack's slices hang below its scale transform: as a container, it lets a save find their stack.
        look.name == "SliceCombo" ? R"([{"class": "ComponentContainer"}])" : "[]"));
    const std::string guid = world.AddTemplate("Counter/" + look.name, node);  // Loaded templates outlive a test.
    // Slices measure stacks by their meshes: a unit square on the ground.
    const Ref<MeshRenderer> mesh = KeloTemplateReference(guid).GetTemplate()->GetComponentInChildren<MeshRenderer>();
    // A template kept from an earlier test already has its mesh; the check keeps it from being
    // built again.
    if (!mesh->SharedMesh) {
      // The square matches the collision box: x from -0.5 to 0.5 and y from 0 to h, so 0 to 0.4 by
      // default. Its two triangles share the diagonal from corner 0 to corner 2.
      mesh->OwnMesh()->SetVertices({{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, h, 0}, {-0.5f, h, 0}});
      mesh->OwnMesh()->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return guid;
  }

  static Ref<Item> Spawn(const std::string& guid, Vec2 at) {
    const Ref<Node> node = VimoExtensions::SpawnUnique(KeloTemplateReference(guid).GetTemplate(), guid);
    CSTransform::SetXAndY(node, at.x, at.y);
    return node->GetComponent<Item>();
  }

  TestWorld world;
  Ref<SharedTemplateReferences> shared_;
};

}  // namespace

TEST_F(Counter, AListedPairBecomesTheirDishWithBothHiddenInside) {
  const std::string tomato = Template({"Tomato", "Tomato"}), cheese = Template({"Cheese", "Cheese"});
  const std::string pizza = Template({"Pizza", "Pizza"});
  // The table is filled once in each order, and the outcome must be the same: the hidden foods
  // come back as dropped first and partner second, whichever the table lists first.
  for (bool reversed : {false, true}) {
    CombinationTable::AllCombinations = {{KeloTemplateReference(reversed ? cheese : tomato),
                                          KeloTemplateReference(reversed ? tomato : cheese),
                                          KeloTemplateReference(pizza)}};
    const Ref<Item> dropped = Spawn(tomato, {0.2f, 0}), partner = Spawn(cheese, {0, 0});
    Frame::Step();
    const Ref<Item> dish = dropped->Combine.CombineAndReturn();
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->Combine.CombineID, Combineable::CombineIDEnum::Pizza);
    EXPECT_EQ(dish->NodeName(), "Pizza");  // As it is named when made again from its record.
    EXPECT_EQ(dish->Combine.GetAllDeactivatedChildItems(true), (List<Ref<Item>>{dropped, partner}));
    // The dish stands where the partner lay, at x = 0, and not at 0.2 where the tomato was
    // dropped.
    EXPECT_NEAR(dish->transform()->Position().x, 0, 1e-4f);
    // Both foods are children of the dish and go with it, which leaves the counter empty for the
    // next round.
    DestroyNow(dish->node());
  }
}

TEST_F(Counter, TheNearestOfTwoPartnersIsChosen) {
  const std::string tomato = Template({"Tomato", "Tomato"}), cheese = Template({"Cheese", "Cheese"});
  const std::string pizza = Template({"Pizza", "Pizza"});
  CombinationTable::AllCombinations = {
      {KeloTemplateReference(tomato), KeloTemplateReference(cheese), KeloTemplateReference(pizza)}};
  // Of equals, the later one.
  for (const auto& [firstZ, secondZ, firstChosen] :
       {std::tuple{1.f, 2.f, true}, {2.f, 1.f, false}, {1.f, 1.f, false}}) {
    const Ref<Item> dropped = Spawn(tomato, {0.2f, 0});
    const Ref<Item> first = Spawn(cheese, {0, 0}), second = Spawn(cheese, {0.1f, 0});
    Frame::Step();
    // The depths are set after the frame, so that nothing the items do in their first frame can
    // replace them.
    CSTransform::SetZ(first->transform(), firstZ);
    CSTransform::SetZ(second->transform(), secondZ);
    const Ref<Item> dish = dropped->Combine.CombineAndReturn();
    ASSERT_TRUE(dish);
    EXPECT_EQ(first->transform()->Parent() == dish->transform(), firstChosen) << firstZ << secondZ;
    DestroyNow(dish->node());
    // The partner that was not chosen is still on the counter and would be found in the next
    // round, so it is removed by itself.
    DestroyNow(firstChosen ? second->node() : first->node());
  }
}

TEST_F(Counter, SlicedFoodPilesUpAndIsTakenOffFromTheTop) {
  const std::string breadSlice = Template({"BreadSlice", "LoafBread"});
  const std::string cheeseSlice = Template({"CheeseSlice", "Cheese"});
  const std::string bread = Template({"Loaf", "LoafBread", breadSlice});
  const std::string cheese = Template({"Wedge", "Cheese", cheeseSlice});
  const Ref<Item> loaf = Spawn(bread, {0.2f, 0}), wedge = Spawn(cheese, {0, 0});
  Frame::Step();

  // What CombineAndReturn() gives back depends on the case. For a listed pair it is the dish;
  // here, where two whole foods are cut, it is the new slice of the dropped one, and the stack is
  // reached through that slice's sliceCombo.
  const Ref<Item> top = loaf->Combine.CombineAndReturn();
  ASSERT_TRUE(top);
  const Ref<Item> stack = top->Combine.sliceCombo;
  ASSERT_TRUE(stack);
  const Combineable& combo = stack->Combine;
  EXPECT_TRUE(combo.IsSliceCombo);
  EXPECT_EQ(combo.TopSlice, top);
  EXPECT_EQ(combo.BottomSlice->Combine.CombineID, Combineable::CombineIDEnum::Cheese);
  EXPECT_EQ(combo.BottomSlice->Combine.originalObject, wedge);  // The whole cheese, hidden under its slice.
  EXPECT_FALSE(wedge->node()->IsActiveSelf());
  EXPECT_EQ(top->Combine.originalObject, loaf);
  EXPECT_TRUE(top->Combine.IsInSliceCombo);
  EXPECT_FALSE(combo.BottomSlice->IsEnabled());  // Only the top slice takes touches.

  // A loose slice joins the stack, and can be taken off it again.
  const Ref<Item> loose = Spawn(bread, {0.1f, 0.5f});
  loose->Combine.IsSliced = true;  // As a slice that was taken off another stack.
  Frame::Step();
  // A food already marked as sliced is not cut again, so the same item comes back instead of a new
  // slice.
  ASSERT_EQ(loose->Combine.CombineAndReturn(), loose);
  EXPECT_EQ(loose->Combine.sliceCombo, stack);
  EXPECT_EQ(combo.TopSlice, loose);
  Frame::Step();
  // The slices lie in the stack's depth, not in depths of their own behind the scene.
  for (const Ref<Item>& slice : {combo.BottomSlice, top, loose}) {
    EXPECT_FALSE(slice->DepthSorting.IsInBaseDepthHandlers()) << slice->NodeName();
  }
  EXPECT_LT(std::abs(loose->transform()->LocalPosition().z), 1);

  // Taking off the top slice hands its role to the one below, which must be enabled again or the
  // stack could no longer be touched.
  loose->Combine.DetachSlice();
  EXPECT_EQ(combo.TopSlice, top);
  EXPECT_TRUE(top->IsEnabled());
  EXPECT_FALSE(loose->Combine.IsInSliceCombo);
  EXPECT_FALSE(loose->transform()->IsChildOf(stack->transform()));

  // `combo` refers to a member of the stack's item, so it must not be read once the stack is
  // destroyed. The bottom slice is therefore fetched before the last detach.
  const Ref<Item> bottom = combo.BottomSlice;
  top->Combine.DetachSlice();  // Two slices were left: the stack goes, and its bottom slice stays.
  Frame::Step();
  EXPECT_FALSE(stack);
  EXPECT_TRUE(bottom);
  EXPECT_TRUE(bottom->IsEnabled());
}

// Builds a stack of cheese, bread and tomato from the bottom up, saves it, restarts the world and
// takes the loaded stack apart. Three slices are needed to show that the order survives, since
// with two there is no middle one to lose its place.
TEST_F(Counter, AStackOfThreeComesBackAfterARestartAndPeelsFromTheTop) {
  const std::string breadSlice = Template({"BreadSlice", "LoafBread"});
  const std::string cheeseSlice = Template({"CheeseSlice", "Cheese"});
  const std::string tomatoSlice = Template({"TomatoSlice", "Tomato"});
  const std::string bread = Template({"Loaf", "LoafBread", breadSlice});
  const std::string cheese = Template({"Wedge", "Cheese", cheeseSlice});
  const std::string tomato = Template({"SliceableTomato", "Tomato", tomatoSlice});  // Templates outlive a test.
  const auto enter = [] {  // As a location, so that its things are saved.
    TestWorld::Enter("Kitchen");
    // This scene does not come from Furnish(), so the sounds are made here, both before the stack
    // is built and after the restart.
    Make<ResourcePackageGeneral>("Sounds");
  };
  enter();
  const Ref<Item> loaf = Spawn(bread, {0.2f, 0});
  Spawn(cheese, {0, 0});
  Frame::Step();
  const Ref<Item> stack = loaf->Combine.CombineAndReturn()->Combine.sliceCombo;
  ASSERT_TRUE(stack);
  const Ref<Item> fruit = Spawn(tomato, {0.1f, 0.5f});
  Frame::Step();
  ASSERT_TRUE(fruit->Combine.CombineAndReturn());
  Frame::StepSeconds(0.2f);
  ASSERT_EQ(stack->Combine.TopSlice->Combine.CombineID, Combineable::CombineIDEnum::Tomato);

  VimoSerialization::Instance()->SaveVudiz(/*pauseSaving=*/true);
  world.Restart();
  enter();
  Frame::StepSeconds(0.2f);  // The loaded stack measures itself once.
  // The loaded stack is a new object that no Ref from before the restart leads to, so it is looked
  // up by its flag among the items in the scene.
  Ref<Item> loaded;
  for (Ref<Item> item : Scenes::FindAll<Item>()) {
    if (item->Combine.IsSliceCombo) loaded = item;
  }
  ASSERT_TRUE(loaded);
  const Combineable& combo = loaded->Combine;
  using enum Combineable::CombineIDEnum;
  ASSERT_TRUE(combo.TopSlice && combo.BottomSlice);
  EXPECT_EQ(combo.BottomSlice->Combine.CombineID, Cheese);
  EXPECT_EQ(combo.TopSlice->Combine.CombineID, Tomato);
  EXPECT_TRUE(combo.TopSlice->IsEnabled());
  EXPECT_FALSE(combo.BottomSlice->IsEnabled());  // Only the top one takes touches.

  // From here the stack shrinks from three to two to none: tomato comes off and bread becomes the
  // top, then bread comes off and only the cheese is left. `top` and `bottom` are copied out of
  // `combo` because its fields change with each detach.
  const Ref<Item> top = combo.TopSlice;
  top->Combine.DetachSlice();
  ASSERT_TRUE(combo.TopSlice);
  EXPECT_EQ(combo.TopSlice->Combine.CombineID, LoafBread);
  EXPECT_TRUE(combo.TopSlice->IsEnabled());
  EXPECT_FALSE(top->transform()->IsChildOf(loaded->transform()));
  const Ref<Item> bottom = combo.BottomSlice;
  combo.TopSlice->Combine.DetachSlice();  // Two were left: the stack dissolves into its bottom slice.
  Frame::Step();
  EXPECT_FALSE(loaded);
  ASSERT_TRUE(bottom);
  EXPECT_TRUE(bottom->IsEnabled());
}

TEST_F(Counter, FoodInAPanIsCutIntoItsBottomSlice) {
  const std::string tomatoSlice = Template({"TomatoSlice", "Tomato"});
  const std::string tomato = Template({"SliceableTomato", "Tomato", tomatoSlice});
  const Ref<Item> whole = Spawn(tomato, {0, 0});
  Frame::Step();
  ASSERT_TRUE(whole->Combine.JustSliceIt());
  // JustSliceIt() needs no partner. The slice takes the place of the whole food, which is switched
  // off and kept as a child of its slice, so the slice is found as the parent.
  const Ref<Item> slice = whole->transform()->Parent()->GetComponent<Item>();
  ASSERT_TRUE(slice);
  EXPECT_TRUE(slice->Combine.IsSliced);
  EXPECT_FALSE(whole->node()->IsActiveSelf());
  // Only a bottom template: a top cut takes that.
  const Ref<Item> top = whole->Combine.Slice(Combineable::SlicePart::Top);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Combine.CombineID, Combineable::CombineIDEnum::Tomato);
}

TEST_F(Counter, AStackDroppedOnAnotherHandsOverItsSlicesAndGoes) {
  const std::string breadSlice = Template({"BreadSlice", "LoafBread"});
  const std::string bread = Template({"Loaf", "LoafBread", breadSlice});
  // Two pairs, 5 units apart, so that each loaf finds its own neighbour and two separate stacks
  // arise. Loaves 0 and 2 are the dropped ones.
  const Ref<Item> loaves[] = {Spawn(bread, {0.2f, 0}), Spawn(bread, {0, 0}), Spawn(bread, {5.2f, 0}),
                              Spawn(bread, {5, 0})};
  Frame::Step();
  const Ref<Item> kept = loaves[0]->Combine.CombineAndReturn()->Combine.sliceCombo;
  const Ref<Item> dropped = loaves[2]->Combine.CombineAndReturn()->Combine.sliceCombo;
  ASSERT_TRUE(kept && dropped);
  Frame::StepSeconds(0.2f);  // Each stack measures itself once.
  // The second stack is moved from around x = 5 to just over the first one. Its top slice is noted
  // before the drop, because the stack it belongs to will be gone afterwards.
  CSTransform::SetXAndY(dropped->transform(), 0.1f, 0.3f);
  const Ref<Item> top = dropped->Combine.TopSlice;
  ASSERT_TRUE(dropped->Combine.CombineAndReturn());
  Frame::Step();
  EXPECT_FALSE(dropped);
  EXPECT_EQ(kept->Combine.TopSlice, top);
  // Five is one stack item plus two slices from each stack. The whole loaves that were cut are
  // hidden and do not count.
  EXPECT_EQ(kept->GetComponentsInChildren<Item>().Count(), 5);  // The stack and its four slices.
}

TEST_F(Counter, AJarDippedInAPondCatchesACreatureAndLetsItGoAgain) {
  const KeloTemplateReference shrimp(Template({"Shrimp", "Shrimp"}));
  // A jar differs from a cup by CanFish and by having a place for its catch; here one node serves
  // as both position and parent.
  const Ref<Item> jar = Thing("Jar", {0, 0}, [](Item& jar, Ref<Node> node) {
    jar.LiquidHolder.Enabled = jar.LiquidHolder.CanFish = true;
    jar.LiquidHolder.FishedItemPosition = jar.LiquidHolder.FishedItemParent = Node::Create("Inside", node);
  });
  Frame::Step();
  Liquid pond = Drink(kBlue);
  LiquidContainer& holder = jar->LiquidHolder;
  holder.FillAndFish(pond, {shrimp});
  ASSERT_TRUE(holder.fishedItem);
  EXPECT_EQ(holder.fishedItem->Combine.CombineID, Combineable::CombineIDEnum::Shrimp);
  EXPECT_TRUE(holder.fishedItem->transform()->IsChildOf(holder.FishedItemParent));
  // While the creature is inside, the water is marked infinite, so that emptying the jar does not
  // leave the creature dry.
  EXPECT_TRUE(holder.Infinite);
  EXPECT_TRUE(Near(holder.LiquidComponent.LiquidColor, kBlue));

  const Ref<Item> caught = holder.fishedItem;
  // The same call does the opposite when the jar already holds a creature: it lets it go, and the
  // water goes too. The frame afterwards is needed before the creature's Ref turns false.
  holder.FillAndFish(pond, {shrimp});
  Frame::Step();
  EXPECT_FALSE(caught);
  EXPECT_FALSE(holder.Filled());
  EXPECT_FALSE(holder.Infinite);
  holder.FillAndFish(pond, {});  // Water without creatures fills nothing this way.
  EXPECT_FALSE(holder.Filled());

  // Landing on stocked water, the jar that has just let its creature go stays empty; a cup is filled there.
  const Ref<VudizSurface> water = Node::Create("Pond")->AddComponent<VudizSurface>();
  water->SurfaceCollider.Type = SurfaceCollider::SurfaceType::Water;
  water->WaterContents = MakeShared<Liquid>(Drink(kBlue));
  water->FishableItemTemplateReferences = {shrimp};
  jar->OnLandedOnSurface(water);
  EXPECT_FALSE(holder.Filled());
  const Ref<Item> cup = Thing("Cup", {3, 0}, [](Item& cup, Ref<Node>) { cup.LiquidHolder.Enabled = true; });
  Frame::Step();
  cup->OnLandedOnSurface(water);
  EXPECT_TRUE(cup->LiquidHolder.Filled());
}

TEST_F(Counter, FoodWhereCombiningIsForbiddenIsNeverAPartner) {
  const std::string tomato = Template({"Tomato", "Tomato"}), cheese = Template({"Cheese", "Cheese"});
  CombinationTable::AllCombinations = {{KeloTemplateReference(tomato), KeloTemplateReference(cheese),
                                        KeloTemplateReference(Template({"Pizza", "Pizza"}))}};
  // Combining can be forbidden by two separate flags, one on a container and one on a surface, and
  // both are looked up from the partner's parent. The case with a bare parent proves that having a
  // parent is not what stops it.
  enum class Under { Nothing, Bowl, Counter };
  for (Under under : {Under::Nothing, Under::Bowl, Under::Counter}) {
    const Ref<Node> parent = Node::Create("Under");
    if (under == Under::Bowl) parent->AddComponent<Container>()->AllowsCombining = false;
    if (under == Under::Counter) parent->AddComponent<VudizSurface>()->AllowFoodCombining = false;
    const Ref<Item> dropped = Spawn(tomato, {0.2f, 0}), partner = Spawn(cheese, {0, 0});
    partner->transform()->SetParent(parent);
    Frame::Step();
    const Ref<Item> dish = dropped->Combine.CombineAndReturn();
    EXPECT_EQ(static_cast<bool>(dish), under == Under::Nothing) << static_cast<int>(under);
    DestroyNow(parent);
    // What remains depends on the outcome: a dish with both foods inside, or the untouched tomato,
    // since a refused partner has gone with its parent.
    DestroyNow(dish ? dish->node() : dropped->node());
  }
}
