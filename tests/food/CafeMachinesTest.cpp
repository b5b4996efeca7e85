/*
 * Tests three machines of the café: the fountain that coats things, the dishwasher with its hood,
 * and the launcher that throws food and leaves stains. Each has a fixture that builds it in code.
 * Nodes that carry several parts are made asleep, given their parts and references, and only then
 * activated. Time is stepped by hand, so movements can be looked at halfway.
 */
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "food/ChocolateFountain.h"
#include "food/DishWasher.h"
#include "food/FoodLauncher.h"
#include "objects/StainSettings.h"
#include "placement/TouchInputParser.h"
#include "placement/VTouch.h"
#include "placement/VudizSurface.h"
#include "puzzles/Pet.h"
#include "tests/puzzles/Yard.h"

namespace {

TEST(ChocolateFountain, ACoatingIsChosenByTheHeightAndWidthOfWhatIsCoated) {
  struct Case {
    float height, width;
    int coating;
  };
  // The index does not simply grow with the width. At a height of 0.9, widths of 0.9, 1.1, 1.5,
  // 1.68 and 1.8 give coatings 1, 2, 4, 5 and 3.
  const Case cases[] = {{0.5f, 0.5f, 0}, {0.9f, 0.9f, 1}, {0.9f, 1.1f, 2}, {0.9f, 1.8f, 3},
                        {0.9f, 1.5f, 4}, {1.5f, 1.7f, 5}, {1.5f, 1.0f, 9}, {0.5f, 1.1f, 2},
                        {2.0f, 3.0f, 6}, {2.5f, 1.0f, 7}, {3.0f, 0.5f, 8}, {0.9f, 1.68f, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(ChocolateFountain::ChocolateTemplateIndex(c.height, c.width, 10), c.coating)
        << c.height << " high, " << c.width << " wide";
  }
  // For this size no particular coating is expected, only an index that stays within the ten.
  const int any = ChocolateFountain::ChocolateTemplateIndex(2.8f, 1, 10);
  EXPECT_TRUE(any >= 0 && any < 10);
}

class Fountain : public Yard {
 protected:
  Fountain() {
    fountain = Make<ChocolateFountain>("Fountain");
    fountain->wrappings = {KeloTemplateReference("no-such-coating")};  // Coating anything here fails the test.
  }

  /// A thing of 1 by 1 that a finger can hold.
  template <class T = Item, class Configure = void (*)(T&)>
  static Ref<T> Held(const std::string& name, Configure configure = [](T&) {}) {
    // The node sleeps until its area, touch parser and item are all there, so that none of them
    // wakes up before the others exist.
    const Ref<Node> node = Asleep(name);
    const Ref<CollisionArea> area = AreaOn(node, {-0.5f, 0}, {1, 1});
    node->AddComponent<TouchInputParser>([&](TouchInputParser& touch) { touch.CBArea = area; });
    const Ref<T> thing = ItemOn<T>(node, area, configure);
    node->SetActive(true);
    return thing;
  }

  Ref<ChocolateFountain> fountain;
};

TEST_F(Fountain, APetHeldInTheFlowOnlyGetsMuddyAndWhatCannotBeWrappedIsLeftAlone) {
  const Ref<Pet> pet = Held<Pet>("Kitten");
  const Ref<Item> glass = Held("Glass", [](Item& made) { made.Wrappable = false; });
  Frame::Step();

  // The two are kept apart by different rules: the pet gets dirty but is not wrapped, while the
  // glass has Wrappable turned off.
  fountain->OnHoldingAbove(pet);
  fountain->OnHoldingAbove(glass);
  Frame::Step();
  EXPECT_TRUE(pet->Dirtiness.isDirty);
  EXPECT_FALSE(pet->WrappingComponent.Enabled);
  // Neither may be put under another node by the fountain.
  EXPECT_EQ(pet->transform()->Parent(), Ref<Node>());
  EXPECT_EQ(glass->transform()->Parent(), Ref<Node>());
}

// Sets up a washer whose hood starts at its open height, above a rack whose surface serves as its
// contents.
class DishRack : public Yard {
 protected:
  DishRack() {
    const Ref<Node> node = Asleep("Hood");
    node->SetLocalPosition({0, DishWasher::OPEN_Y, 0});
    AreaOn(node, {-1, -1}, {2, 2});
    parser = node->AddComponent<TouchInputParser>();
    const Ref<Node> rack = Node::Create("Rack");
    const Ref<CollisionArea> top = AreaOn(rack, {-1, 0}, {2, 0.2f});
    const Ref<VudizSurface> surface = rack->AddComponent<VudizSurface>([&](VudizSurface& made) {
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = top;
    });
    washer = node->AddComponent<DishWasher>([&](DishWasher& made) {
      made.Tappable.Enabled = true;
      made.Contents = surface;
      made.CloseTime = 0.5f;
      made.ShimmerSound.Enabled = true;
      made.ShimmerSound.AudioClips = {Clip("shimmer")};
    });
    node->SetActive(true);
    Frame::Step();
  }

  // Raises the release event directly, so these tests cover how the washer answers a tap, not
  // whether a finger hits its area.
  void Tap() { parser->OnRelease.Raise(VTouch(), true); }
  float HoodY() const { return washer->transform()->LocalPosition().y; }

  Ref<TouchInputParser> parser;
  Ref<DishWasher> washer;
};

TEST_F(DishRack, ATapLowersTheHoodToWashAndTheNextRaisesItWithAShimmer) {
  Tap();
  // Half of the CloseTime of 0.5 has passed, so the hood must be strictly between its two ends,
  // and touches are blocked while it moves.
  Frame::StepSeconds(0.25f);
  EXPECT_TRUE(parser->TouchBusy);
  EXPECT_TRUE(washer->Tappable.IsOn());
  EXPECT_LT(HoodY(), DishWasher::OPEN_Y);
  EXPECT_GT(HoodY(), DishWasher::CLOSED_Y);
  // In all 0.65 seconds have passed, more than the closing takes, so the hood is down and the
  // washing has begun.
  Frame::StepSeconds(0.4f);
  EXPECT_FALSE(parser->TouchBusy);
  EXPECT_TRUE(washer->IsShaking());
  // While it shakes, the hood may stray at most 0.05 from its closed place and turn at most 2.5
  // degrees either way. The remainder turns an angle such as 359 into -1, so small turns to either
  // side are measured alike.
  for (int i = 0; i < 30; ++i) {
    Frame::Step();
    const Vec3 at = washer->transform()->LocalPosition();
    EXPECT_LE(Length(Vec2(at.x, at.y - DishWasher::CLOSED_Y)), 0.05f + 1e-4f);
    EXPECT_LE(std::abs(std::remainder(washer->transform()->LocalEulerAngles().z, 360.f)), 2.5f + 1e-3f);
  }
  Tap();
  // One frame after the tap the shaking has stopped and the shimmer has sounded, well before the
  // hood is up again.
  Frame::Step();
  EXPECT_FALSE(washer->IsShaking());
  EXPECT_EQ(sounds->Heard(), "shimmer");
  Frame::StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(HoodY(), DishWasher::OPEN_Y);
  EXPECT_FALSE(washer->Tappable.IsOn());
}

class Launcher : public Yard {
 protected:
  Launcher() {
    const Ref<StainSettings> settings = Assets::Create<StainSettings>();
    settings->SpriteMaterial = Material::Default(Shader::kTransparent);
    settings->DefaultSprites = {Assets::Create<Sprite>()};
    // Registered under its path before the launcher is made, so the settings can be found whenever
    // the launcher asks for them.
    Assets::Register("Prefabs/System/Stains/StainSettings", settings);
    launcher = Make<FoodLauncher>("Launcher");
  }

  /// A food standing on a box of this size.
  static Ref<Item> Food(Vec2 size) {
    const Ref<Node> node = Asleep("Food");
    // The box is centred on the node and starts at its foot, so the food stands on its position.
    const Ref<Item> food = ItemOn(node, AreaOn(node, {-size.x / 2, 0}, size));
    food->Trashable.FoodPrimary = Color(1, 0, 0);
    node->SetActive(true);
    return food;
  }

  Ref<FoodLauncher> launcher;
};

TEST_F(Launcher, AStainIsWiderThanTheFoodAndFlatWhateverItsTurn) {
  struct Case {
    Vec2 food;
    float across, up;
  };
  // Food half as high leaves a stain just as wide, 1.2, but only 0.3 up instead of 0.4.
  for (const Case& c : {Case{{1, 1}, 1.2f, 0.4f}, Case{{1, 0.5f}, 1.2f, 0.3f}}) {
    // The turn can differ from stain to stain, so several are made for each size.
    for (int i = 0; i < 8; ++i) {
      const Decals::Decal stain = launcher->CreateStain(Food(c.food));
      // The rotation counts quarter turns. After an odd number the sides swap, and the stain's
      // height is what lies across.
      const bool turned = stain.rotation % 2 == 1;
      EXPECT_NEAR(turned ? stain.size.height : stain.size.width, c.across, 1e-5f);
      EXPECT_NEAR(turned ? stain.size.width : stain.size.height, c.up, 1e-5f);
      EXPECT_NEAR(stain.color.a, 0.8f, 1e-5f);
    }
  }
}

// Thrown food is scenery: it combines with nothing, and so never asks for a template path that no thrown copy has.
TEST_F(Launcher, ThrownFoodCombinesWithNothingAndLooksForNoTemplatePath) {
  // The template has combining turned on, so finding it off below shows that the launcher did it.
  world.AddTemplate("Thrown/Tomato", Data::FromJson(R"({"name": "Tomato", "components": [
      {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.5, 0], "Size": [1, 1]}},
      {"class": "Item", "Combine": {"Enabled": true, "CombineID": "Tomato"}}]})"));
  const Ref<Node> node = Asleep("Thrower");
  const Ref<FoodLauncher> thrower =
      node->AddComponent<FoodLauncher>([](FoodLauncher& made) { made.FoodToThrowStrings = {"Thrown/Tomato"}; });
  node->SetActive(true);
  const LogCapture log;
  Frame::StepSeconds(2);
  // Stops the test if the list is not as expected, since the next line reads its first entry.
  ASSERT_EQ(thrower->FoodToThrow().Count(), 1);
  EXPECT_FALSE(thrower->FoodToThrow()[0]->Combine.Enabled);
  EXPECT_FALSE(log.Contains("Could not find prefab path")) << "a throw looked for a stack's template";
  // Without any item in the scene, the missing log line would prove nothing.
  EXPECT_GE(Scenes::FindAll<Item>().Count(), 1) << "it threw";
}

}  // namespace
