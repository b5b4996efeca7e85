/*
 * Checks how the part helper turns features into what a body shows: which animation each part
 * plays, which side a limb faces and which renderers are on. The fixture hangs a node with a
 * renderer and an animator on the body for several parts, points the helper's fields at them and
 * lends it the character's own leg animators. Features made by a test are also added to the
 * registered hub, so that a feature set can name them by ID. The tests then call the helper and
 * read the animators, scales and renderers back.
 */
#include "characters/CharacterFeatureAsset.h"
#include "characters/CharacterFeatureHub.h"
#include "characters/CharacterPartHelper.h"
#include "characters/Clothing.h"
#include "characters/LegAnimator.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "tests/characters/Bodies.h"

namespace {

using FeatureCategory = CharacterFeatureCategoryEnum;
using HidePurpose = CharacterPartHelper::LegHidePurpose;

/// A body whose helper draws on animators of its own, and on the legs' drawings.
class CharacterPartHelperTest : public Bodies {
 protected:
  CharacterPartHelperTest() {
    hub = Assets::Create<CharacterFeatureHub>();
    Assets::Register(CharacterFeatureHub::RESOURCE_PATH, hub);
    lina = MakeCharacter();
    helper = lina->CharacterPartHelper;
    // Pairs each node name with the helper field to fill, so another part needs just one more row.
    const std::pair<const char*, Ref<MeshAnimator> CharacterPartHelper::*> parts[] = {
        {"Blush", &CharacterPartHelper::BlushAnimator},
        {"Eyes", &CharacterPartHelper::EyesAnimator},
        {"HairFront", &CharacterPartHelper::HairFrontAnimator},
        {"HairBack", &CharacterPartHelper::HairBackAnimator},
        {"Ears", &CharacterPartHelper::EarsAnimator},
        {"EarsAccessory", &CharacterPartHelper::EarsAccessoryAnimator},
        {"ArmLeftMesh", &CharacterPartHelper::ArmLeftAnimator}};
    for (auto [name, field] : parts) {
      Ref<Node> part = Node::Create(name, lina->transform());
      part->AddComponent<MeshRenderer>();
      if (field == &CharacterPartHelper::BlushAnimator) {  // To be coloured, with nothing to draw.
        part->AddComponent<SVGMeshComponent>();
        part->AddComponent<SvgMeshInterface>();
      }
      (*helper).*field = part->AddComponent<MeshAnimator>();
    }
    // The legs already have drawings, so no new nodes are made: the helper gets the leg's clothing
    // animator as the leg and the leg animator itself as the pants.
    for (Ref<LegAnimator> leg : {lina->LeftLegAnimator, lina->RightLegAnimator}) {
      Ref<Node> drawing = leg->GetClothingAnimator()->node();
      drawing->AddComponent<MeshRenderer>();
      (leg == lina->LeftLegAnimator ? helper->LegLeftAnimator : helper->LegRightAnimator) = leg->GetClothingAnimator();
      (leg == lina->LeftLegAnimator ? helper->PantLeftAnimator : helper->PantRightAnimator) = leg;
    }
  }
  ~CharacterPartHelperTest() override {
    DestroyNow(lina->node());  // Its arms are lowered by their features.
    // The hub goes after the body, which still needs the arm features while it is destroyed.
    DestroyNow(hub);
  }

  template <class Asset = CharacterFeatureAsset>
  Ref<Asset> Feature(int id, FeatureCategory category) {
    Ref<Asset> feature = Assets::Create<Asset>();
    // Gives names such as Blush2, which the test for the wrong slot looks for in the log.
    feature->Name = fmt::format("{}{}", EnumName(category), id);
    feature->ID = id;
    feature->Category = category;
    // Front and back get separate assets, so comparing references tells which of the two a part
    // plays.
    feature->FrontAnimation = Animation();
    feature->BackAnimation = Animation();
    hub->items.Add(feature);
    return feature;
  }

  Ref<MeshAnimationAsset> Animation() const {
    Ref<MeshAnimationAsset> animation = Assets::Create<MeshAnimationAsset>();
    // Sharing the frames gives a playable animation, while the new asset keeps its own identity
    // for comparisons.
    animation->frameReferences = limbAnimation->frameReferences;
    return animation;
  }

  // Reads the renderer's switch and not the node's, since hidden ears and legs keep their nodes.
  static bool Shown(Ref<MeshAnimator> animator) { return animator->GetComponent<MeshRenderer>()->IsEnabled(); }
  static float ScaleX(Ref<MeshAnimator> animator) { return animator->transform()->LocalScale().x; }

  Ref<Character> lina;
  Ref<CharacterPartHelper> helper;
  Ref<CharacterFeatureHub> hub;
};

}  // namespace

// A drawing is mirrored when exactly one of two things holds: it was made for the other side, or
// the arm is raised. A right arm's drawing in the left slot has scale -1 when lowered, and raising
// it turns it back to 1.
TEST_F(CharacterPartHelperTest, ALimbDrawnForTheOtherSideIsMirrored) {
  const struct {
    FeatureCategory drawnFor;
    bool raised;
    float scale;
  } kCases[] = {{FeatureCategory::ArmLeft, false, 1},
                {FeatureCategory::ArmRight, false, -1},
                {FeatureCategory::ArmLeft, true, -1},
                {FeatureCategory::ArmRight, true, 1}};
  List<Ref<CharacterFeatureAsset>> arms;
  // The count is read before the arm is added, so the IDs run from 1 to 4 and avoid 0, which
  // stands for no feature.
  for (const auto& each : kCases) arms.Add(Feature(arms.Count() + 1, each.drawnFor));
  for (int i = 0; i < arms.Count(); ++i) {
    const auto& [drawnFor, raised, scale] = kCases[i];
    Ref<CharacterFeatureAsset> arm = arms[i];
    // The character's own set must name the same arm that the helper is given, so that both agree
    // on the drawing when its mirroring is worked out.
    lina->FeatureSet.ArmLeftID = arm->ID;
    helper->SetFeature(FeatureCategory::ArmLeft, arm);
    EXPECT_EQ(helper->ArmLeftAnimator->Animation(), arm->FrontAnimation);
    helper->TrySetAnimatorMirrorState(helper->ArmLeftAnimator, FeatureCategory::ArmLeft, raised);
    EXPECT_EQ(ScaleX(helper->ArmLeftAnimator), scale) << EnumName(drawnFor) << raised;
  }
}

TEST_F(CharacterPartHelperTest, HairThatHidesTheEarsHidesThemUntilOtherHairComes) {
  Ref<CharacterFeatureHairAsset> hood = Feature<CharacterFeatureHairAsset>(1, FeatureCategory::Hair);
  hood->HidesEars = true;
  helper->SetHair(hood);
  EXPECT_EQ(helper->HairBackAnimator->Animation(), hood->BackAnimation);
  EXPECT_FALSE(Shown(helper->EarsAnimator));
  EXPECT_FALSE(Shown(helper->EarsAccessoryAnimator));
  // Null hair is a valid choice: it clears the front drawing and also lifts the hiding of the ears
  // and what they wear.
  helper->SetHair(nullptr);
  EXPECT_FALSE(helper->HairFrontAnimator->Animation());
  EXPECT_TRUE(Shown(helper->EarsAnimator));
  EXPECT_TRUE(Shown(helper->EarsAccessoryAnimator));
}

TEST_F(CharacterPartHelperTest, AFeatureSetRestartsOnlyWhatChangesAndSkipsFeaturesInTheWrongSlot) {
  Ref<CharacterFeatureAsset> eyes = Feature(1, FeatureCategory::Eyes), blush = Feature(2, FeatureCategory::Blush);
  CharacterFeatureSet look;
  look.EyesID = eyes->ID;
  helper->ApplyFeatureSet(look);
  EXPECT_EQ(helper->EyesAnimator->Animation(), eyes->FrontAnimation);
  // Frame 1 serves as a marker. Applying the same look again would put it back to the start if the
  // animation were set anew.
  helper->EyesAnimator->Jump(1);
  helper->ApplyFeatureSet(look);
  EXPECT_EQ(helper->EyesAnimator->CurrentFrame, 1);

  LogCapture log;
  // The ID is found in the hub, but its feature belongs to Blush. The eyes keep their former
  // drawing and the refusal is logged.
  look.EyesID = blush->ID;
  helper->ApplyFeatureSet(look);
  EXPECT_EQ(helper->EyesAnimator->Animation(), eyes->FrontAnimation);
  EXPECT_TRUE(log.Contains("Trying to set a Blush2 as"));
}

TEST_F(CharacterPartHelperTest, OnlyColoursLeaveTheDrawingsAsTheyAre) {
  Ref<CharacterFeatureAsset> eyes = Feature(1, FeatureCategory::Eyes);
  CharacterFeatureSet look;
  look.EyesID = eyes->ID;
  look.BlushColor = Color(1, 0, 0);
  // With true the eyes' ID is passed over although it is new, and the blush colour is the part of
  // the look left to apply.
  helper->ApplyFeatureSet(look, true);
  EXPECT_FALSE(helper->EyesAnimator->Animation());
}

// The reasons for hiding a leg are kept apart. The coat and the surface both hide the legs, and
// lifting the surface's reason leaves the coat's in force until other clothing arrives.
TEST_F(CharacterPartHelperTest, LegsShowOnlyOnceNothingHidesThem) {
  auto shown = [&](Ref<MeshAnimator> leg) { return Shown(leg); };
  ClothingAnimations longCoat;
  longCoat.HidesLegs = true;
  helper->SetClothingAnimations(longCoat, true);
  EXPECT_FALSE(shown(helper->LegLeftAnimator));
  for (DirectionX side : {DirectionX::Left, DirectionX::Right}) {
    helper->TrySetLegRenderersEnabled(side, false, HidePurpose::ParentSurfaceHidesLegs);
    helper->TrySetLegRenderersEnabled(side, true, HidePurpose::ParentSurfaceHidesLegs);
  }
  EXPECT_FALSE(shown(helper->LegLeftAnimator));  // The coat still hides them.
  EXPECT_FALSE(shown(helper->LegRightAnimator));
  helper->SetClothingAnimations(ClothingAnimations{}, true);
  EXPECT_TRUE(shown(helper->LegLeftAnimator));
  EXPECT_TRUE(shown(helper->LegRightAnimator));
}

TEST_F(CharacterPartHelperTest, FindsTheAnimatorOfEachCategory) {
  const struct {
    FeatureCategory category;
    Ref<MeshAnimator> CharacterPartHelper::* animator;
  } kCases[] = {{FeatureCategory::Hair, &CharacterPartHelper::HairFrontAnimator},
                {FeatureCategory::Clothes, &CharacterPartHelper::TorsoAnimator},
                {FeatureCategory::Mask, &CharacterPartHelper::HeadAnimator},
                {FeatureCategory::Eyes, &CharacterPartHelper::EyesAnimator}};
  // The fixture's table does not fill these two fields, so they borrow animators. The two differ
  // from each other and from those of the other cases, so a mix-up would show.
  helper->TorsoAnimator = helper->BlushAnimator;
  helper->HeadAnimator = helper->EarsAnimator;
  for (const auto& [category, animator] : kCases) {
    EXPECT_EQ(helper->GetPartAnimator(category), (*helper).*animator) << EnumName(category);
  }
}
