/*
 * Drives whole character bodies through touches, seats, sidewalk drags, floating, pooling and skin
 * shading, and checks the resulting state, sounds and scene tree. The fixture registers an
 * expression library before a test makes its first body, and its helpers stand in for gestures by
 * calling the touch handlers directly. Tests that depend on movement or delayed work then step
 * frames before they look. Sounds are read from a recorder that the tests clear whenever earlier
 * requests would blur the result.
 */
#include <algorithm>

#include "characters/ArmAnimator.h"
#include "characters/CEXLibrary.h"
#include "characters/CharacterPartHelper.h"
#include "characters/FaceAnimator.h"
#include "characters/LegAnimator.h"
#include "characters/PooledCharacter.h"
#include "creator/SidewalkObj.h"
#include "engine/render/Material.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "placement/VTouch.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"
#include "tests/characters/Bodies.h"
#include "tests/graphics/TestArt.h"

namespace {

using LegState = LegAnimator::LegStateEnum;
using SurfaceType = SurfaceCollider::SurfaceType;

// A fixture whose bodies can show expressions, since the library is registered under the name
// "CEXLibrary" before a test body runs. Its static helpers work on any character or root node they
// are given.
class CharacterTest : public Bodies {
 protected:
  /// Faces show every expression, drawn as nothing.
  CharacterTest() {
    Ref<CEXLibrary> library = Assets::Create<CEXLibrary>();
    for (int i = 0; i < kCharacterExpressionCount; ++i) {
      const auto expression = static_cast<CharacterExpression>(i);
      const CEXLibrary::Entry entry{expression, Assets::Create<CEXConfig>()};
      // Base features share one list, while the others are kept per age, so each of those goes
      // into both the adult and the baby list. A face of either age then finds an entry for each
      // expression.
      if (CharacterExpressionHelper::IsBaseFeature(expression)) {
        library->BaseExpressions.Add(entry);
      } else {
        library->ExpressionsAdult.Add(entry);
        library->ExpressionsBaby.Add(entry);
      }
    }
    Assets::Register("CEXLibrary", library);
  }
  // This pointer is static and would outlast the test that sets it, leaving the next test with a
  // character from a world that has ended.
  ~CharacterTest() override { SidewalkObj::SidewalkObjControllingSideWalk = nullptr; }

  /// Gives the body a head with a face, which health needs.
  static void WithFace(Ref<Node> root) {
    // The root must already carry its Character, because the new face is stored in it straight
    // away.
    Ref<Node> face = Node::Create("Face", Node::Create("Head", root));
    root->GetComponent<Character>()->FaceAnimator = face->AddComponent<FaceAnimator>();
  }

  /// A finger that lands on the character and lifts at once.
  static void Tap(Ref<Character> character) {
    character->OnPick(VTouch{}, true);
    character->OnRelease(VTouch{}, true);
  }

  /// Lets go of a character that was being dragged.
  static void DropDragged(Ref<Character> character) {
    // Setting the flag by hand replaces the pick and the moves of a real drag, so the release
    // counts as a drop and not as a tap. The second of frames afterwards gives the character time
    // to settle before a test looks at its parent.
    character->HoldStart = true;
    character->OnRelease(VTouch{}, true);
    Frame::StepSeconds(1);
  }

  /// A toilet whose flush, or lid, is a switch in the given state, or has none.
  template <class Switch>
  static Ref<VudizSurface> Toilet(std::optional<TappableObject::StateEnum> flush) {
    // With no flush state given, the toilet is returned without a switch, whichever Switch type
    // was asked for.
    Ref<VudizSurface> toilet = MakeSurface("Toilet", SurfaceType::Chair, {10, 0, 0}, {2, 1}, "Toilet");
    if (flush) {
      // The handle stays asleep until its Tappable has been enabled and given its state, so it
      // wakes with the values the test wants instead of defaults.
      Ref<Node> handle = Asleep("Flush", toilet->transform());
      handle->AddComponent<Switch>([&](Switch& object) {
        object.Tappable.Enabled = true;
        object.Tappable.State = *flush;
      });
      handle->SetActive(true);
    }
    return toilet;
  }
};

}  // namespace

TEST_F(CharacterTest, ATapOnTheToiletFlushesOrFartsUnlessTheFlushIsOn) {
  using State = TappableObject::StateEnum;
  // The columns are the switch state, whether a tap is answered, and whether the switch is an
  // EffectObject instead of a SceneObject. A lid without a state would build the same toilet as
  // the third row, so it has no row of its own.
  const struct {
    std::optional<State> flush;
    bool reacts;
    bool lid;
  } kCases[] = {{State::On, false, false},
                {State::Off, true, false},
                {std::nullopt, true, false},
                {State::On, false, true},
                {State::Off, true, true}};
  for (const auto& [flush, reacts, lid] : kCases) {
    Ref<Character> lina = MakeCharacter();
    int farts = 0;
    lina->OnFart.Add([&] { ++farts; });
    // Seating is triggered directly, which leaves out the drag and the search for a chair. The
    // reaction is decided here, before the tap: SittingOnToilet is already checked on the next
    // line.
    lina->SitReact(lid ? Toilet<EffectObject>(flush) : Toilet<SceneObject>(flush), false);
    EXPECT_EQ(lina->SittingOnToilet, reacts) << (lid ? "a lid that opens" : "a flush");
    EXPECT_EQ(lina->RightLegAnimator->LegState, LegState::Sitting);
    // Drops whatever sitting down has requested, so that only the tap can be heard below.
    sounds->requests.Clear();
    Tap(lina);
    EXPECT_EQ(farts, reacts ? 1 : 0);
    EXPECT_EQ(sounds->Heard().empty(), !reacts);
    DestroyNow(lina->node());
  }
}

TEST_F(CharacterTest, TheToiletPlaysTheFlushOrAnyFartButTheFirst) {
  Ref<Character> lina = MakeCharacter();
  std::set<std::string> heard;
  // The sound varies from tap to tap, so it takes many taps to meet them all. If the three were
  // equally likely, 40 taps would miss one of them less than once in a million runs.
  for (int tap = 0; tap < 40; ++tap) {
    // Set anew for each tap, so the loop does not depend on what the previous tap did to it.
    lina->SittingOnToilet = true;
    sounds->requests.Clear();
    Tap(lina);
    heard.insert(sounds->Heard());
    EXPECT_GE(sounds->requests.Last()->Pitch, 0.8f);
    EXPECT_LE(sounds->requests.Last()->Pitch, 1.2f);
  }
  // Comparing whole sets fails both when an expected sound is missing and when another one, such
  // as the first fart, turns up.
  EXPECT_EQ(heard, (std::set<std::string>{"flush", "fart1", "fart2"}));
}

TEST_F(CharacterTest, APickUpPlaysItsSoundAndWakesTheCharacterOnce) {
  Ref<Character> lina = MakeCharacter();
  int wakings = 0;
  lina->WakeUp.Add([&] { ++wakings; });
  // Starts out true so that the false at the end shows that lifting the character clears it.
  lina->SittingOnToilet = true;
  lina->OnPick(VTouch{}, true);
  lina->OnMove(VTouch{}, true);
  // A second move within the same hold must add neither a sound nor a waking, which is why one of
  // each is expected.
  lina->OnMove(VTouch{}, true);
  EXPECT_EQ(sounds->Heard(), "pickup");
  EXPECT_EQ(wakings, 1);
  EXPECT_FALSE(lina->SittingOnToilet);
}

TEST_F(CharacterTest, SortingPutsTheMostRecentlyPlayedWithFirst) {
  List<Ref<Character>> characters;
  // Neither rising nor falling, so the characters come out right only if the sort really moves
  // them.
  for (double played : {10.0, 30.0, 20.0}) {
    characters.Add(MakeCharacter(fmt::format("At{}", played)));
    characters.Last()->InteractedWithTimeStamp = played;
  }
  // CompareTo is negative when its own character was played with later: 30 against 20 puts At30
  // first. Equal times must give 0, as checked at the end, because std::ranges::sort needs a
  // strict order in which nothing comes before itself.
  std::ranges::sort(characters, [](Ref<Character> a, Ref<Character> b) { return a->CompareTo(*b) < 0; });
  EXPECT_EQ(characters[0]->NodeName(), "At30");
  EXPECT_EQ(characters[1]->NodeName(), "At20");
  EXPECT_EQ(characters[2]->NodeName(), "At10");
  EXPECT_EQ(characters[0]->CompareTo(*characters[0]), 0);
}

TEST_F(CharacterTest, ABabyDraggingTheSidewalkCannotBeCarriedUntilAFrameAfterwards) {
  // The kid is the counterexample: its AttachToHand stays true throughout, while the baby's goes
  // from true to false when the drag begins and back to true one frame after it ends.
  for (AgeSetting age : {AgeSetting::Baby, AgeSetting::Kid}) {
    Ref<Character> tim = MakeCharacter("Tim", {.age = age});
    tim->Attachable.AttachToHand = true;
    tim->BeginSidewalkDrag();
    EXPECT_EQ(tim->Attachable.AttachToHand, age != AgeSetting::Baby) << EnumName(age);
    EXPECT_FALSE(tim->RightLegAnimator->GetFollowLimb()->IsAllowedToMove());
    EXPECT_FALSE(tim->LeftArmAnimator->GetFollowLimb()->IsAllowedToMove());
    tim->EndSidewalkDrag();
    // The limbs are free again at once, but the baby must not be attachable yet. Restoring the
    // flag within EndSidewalkDrag would fail here.
    EXPECT_EQ(tim->Attachable.AttachToHand, age != AgeSetting::Baby);
    EXPECT_TRUE(tim->RightLegAnimator->GetFollowLimb()->IsAllowedToMove());
    Frame::Step(1);
    EXPECT_TRUE(tim->Attachable.AttachToHand) << EnumName(age);
    DestroyNow(tim->node());
  }
}

TEST_F(CharacterTest, AFloatingCharacterBobsAboutWhereverItWasPut) {
  Ref<Character> ghost = MakeCharacter("Ghost");
  ghost->FeatureSet.IsFloating = true;
  ghost->FeatureSet.FloatingBobSpeed = 3;
  ghost->FeatureSet.FloatingBobHeight = 0.2f;
  // Two heights show that the bob is added to the place where the character was put, and not to a
  // fixed one. The second round moves it in the middle of a bob.
  for (float restY : {0.f, 4.f}) {
    ghost->transform()->SetLocalPosition({1, restY, 0});
    // Starting from the opposite infinities makes the first frame set both bounds.
    float low = kInfinity, high = -kInfinity;
    // The run has to cover a full bob, or the span would fall short of twice the height, 2 x 0.2 =
    // 0.4.
    for (int frame = 0; frame < 180; ++frame) {
      Frame::Step(1);
      const float y = ghost->transform()->LocalPosition().y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    // It goes on from where it was in its bob when it was put down.
    EXPECT_NEAR(high - low, 0.4f, 0.02f);
    // Because the bob is not restarted, its middle may lie up to one bob height from where the
    // character was put. For a rest of 4 that allows 3.8 to 4.2.
    EXPECT_NEAR((high + low) / 2, restY, 0.2f);
    EXPECT_NEAR(ghost->transform()->LocalPosition().x, 1, 1e-4f);
  }
}

TEST_F(CharacterTest, ReleasedOverTwoFreeChairsItSitsOnTheNearerOne) {
  // The chairs differ only in depth, and the farther one is made first, so taking the first chair
  // found would fail the test.
  Ref<VudizSurface> far = MakeSurface("Far", SurfaceType::Chair, {-1, -0.5f, 2});
  Ref<VudizSurface> near = MakeSurface("Near", SurfaceType::Chair, {-1, -0.5f, 1});
  Ref<Character> lina = MakeCharacter();
  lina->OnMove(VTouch{}, true);
  EXPECT_EQ(lina->RightLegAnimator->LegState, LegState::Sitting);  // Over a free chair, the legs bend.
  DropDragged(lina);
  EXPECT_EQ(lina->transform()->Parent(), near->transform());
  EXPECT_NE(lina->transform()->Parent(), far->transform());
}

TEST_F(CharacterTest, OneThatDraggedTheSidewalkIsNeverSeated) {
  // This is the place of the nearer chair in the test above, where a dropped character does sit
  // down. Only the sidewalk drag can therefore keep this one standing.
  MakeSurface("Chair", SurfaceType::Chair, {-1, -0.5f, 1});
  Ref<Character> lina = MakeCharacter();
  SidewalkObj::SidewalkObjControllingSideWalk = lina;
  DropDragged(lina);
  EXPECT_FALSE(lina->transform()->Parent());
  EXPECT_EQ(lina->RightLegAnimator->LegState, LegState::Standing);
}

TEST_F(CharacterTest, TellsWhetherItIsTheOutermostCharacter) {
  Ref<Node> room = Node::Create("Room");
  Ref<Character> mother = MakeCharacter("Mother", {.parent = room});
  Ref<Character> baby = MakeCharacter("Baby", {.age = AgeSetting::Baby, .parent = mother->RightHand->transform()});
  EXPECT_TRUE(mother->IsTopLevelCharacter());
  EXPECT_TRUE(mother->IsTopLevelCharacter(room));
  EXPECT_FALSE(baby->IsTopLevelCharacter());
  EXPECT_FALSE(baby->IsTopLevelCharacter(room));
  // The argument limits how far up the search goes. Seen from the hand, the mother lies outside,
  // so the baby is the outermost; seen from the room she lies in between.
  EXPECT_TRUE(baby->IsTopLevelCharacter(mother->RightHand->transform()));
}

TEST_F(CharacterTest, WithoutASitAreaItSaysSoAndGoesOn) {
  LogCapture log;
  Ref<Node> node = Asleep("Nobody");
  // The body has no limbs, and the flags must say so before the node wakes. Without arms there is
  // also no hand that could be vacant, as the last check expects.
  node->AddComponent<Character>([](Character& character) { character.HasArms = character.HasLegs = false; });
  node->SetActive(true);
  Frame::Step(1);
  EXPECT_TRUE(log.Contains("Nobody is missing SitDetectionArea"));
  EXPECT_FALSE(node->GetComponent<Character>()->HasVacantHand());
}

TEST_F(CharacterTest, APooledBodyBecomesTheCharacterItIsGiven) {
  Ref<Character> body = MakeCharacter("Body", {.build = WithFace});
  PooledCharacter baby;
  baby.FeatureSet.Age = AgeSetting::Baby;
  baby.RightArmSleepPos = {0.4f, 0.6f};
  baby.LeftLegSittingPosX = 0.3f;
  baby.LeftLegSittingPosY = -0.7f;
  baby.LowersHeadWhenSick = false;
  body->SkinColor = Color32(200, 150, 100);
  // The pool has reshaped the nodes into the baby's.
  body->RightArmAnimator->transform()->SetLocalEulerAngles({0, 0, 30});
  body->LeftLegAnimator->transform()->SetLocalPosition({-0.2f, 0.1f, 0});

  body->ReplaceCharacter(baby);
  EXPECT_TRUE(body->IsBaby());
  EXPECT_TRUE(body->Attachable.AttachToHand);
  EXPECT_FALSE(body->LowersHeadWhenSick);
  EXPECT_EQ(body->RightArmAnimator->SleepPosition, Vec2(0.4f, 0.6f));
  EXPECT_EQ(body->LeftLegAnimator->SittingX, 0.3f);
  EXPECT_EQ(body->LeftLegAnimator->SittingY, -0.7f);
  EXPECT_EQ(body->LastAssignedSkinColor, body->SkinColor);
  EXPECT_NEAR(body->RightArmAnimator->GetFollowLimb()->StartAngleLocal, 30, 1e-3f);
  // Moves the leg away from its remembered place, so that only Animate can bring it back to (-0.2,
  // 0.1, 0) for the check below.
  body->LeftLegAnimator->transform()->SetLocalPosition({});
  body->LeftLegAnimator->Animate(LegState::Standing);
  EXPECT_NEAR(Distance(body->LeftLegAnimator->transform()->LocalPosition(), Vec3{-0.2f, 0.1f, 0}), 0, 1e-4f);
}

TEST_F(CharacterTest, ABodyWithoutPartHelperSaysSoWhenItIsReshaped) {
  Ref<Character> body = MakeCharacter("Body", {.build = WithFace});
  // The face stays, so the missing helper is the one thing this body lacks compared with the one
  // reshaped above.
  DestroyNow(body->CharacterPartHelper);
  LogCapture log;
  body->ReplaceCharacter(PooledCharacter{});
  EXPECT_TRUE(log.Contains("Body doesn't have a CharacterPartHelper!"));
}

TEST_F(CharacterTest, ADiseaseGradientReachesTheSkinAndWhatIsDrawnOnIt) {
  UseDrawings({Svg("skin", Square("fill='white' class='skin'")), Svg("mole", Square("fill='brown' class='freckle'"))});
  Ref<Character> lina = MakeCharacter("Lina", {.build = [](Ref<Node> root) {
                                        // The mole's drawing has the class freckle instead of
                                        // skin, so it shows that the gradient also reaches parts
                                        // that are not skin themselves.
                                        for (const char* drawing : {"skin", "mole"}) {
                                          Ref<Node> part = Node::Create(drawing, root);
                                          part->AddComponent<SVGMeshComponent>();
                                          part->AddComponent<SvgMeshInterface>()->SetMesh(Drawing(drawing));
                                        }
                                      }});
  lina->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DiseaseColor, 0.75f);
  for (const char* drawing : {"skin", "mole"}) {
    Ref<SvgMeshInterface> mesh = lina->transform()->Find(drawing)->GetComponent<SvgMeshInterface>();
    EXPECT_EQ(mesh->GetOrMakeOverriddenMaterials().First()->GetFloat("_DiseaseGradient"), 0.75f) << drawing;
  }
}

TEST_F(CharacterTest, DrawingsThatCameAfterTheBodyWasReshapedAreTintedOnceItIsLoaded) {
  UseDrawings({Svg("skin", Square("fill='white' class='skin'"))});
  Ref<Character> ben = MakeCharacter("Ben", {.build = [](Ref<Node> root) {
                                       WithFace(root);
                                       Ref<Node> skin = Node::Create("Skin", root);
                                       skin->AddComponent<SVGMeshComponent>();
                                       skin->AddComponent<SvgMeshInterface>();
                                     }});
  // The pool reshapes a bare body; the part helper draws it when its record has been read.
  ben->ReplaceCharacter(PooledCharacter{});
  Ref<SvgMeshInterface> skin = ben->transform()->Find("Skin")->GetComponent<SvgMeshInterface>();
  // The order matters here: at ReplaceCharacter the node had no drawing whose material could be
  // tinted. PostLoad comes after SetMesh so that the character takes in the new drawing before the
  // colour is set.
  skin->SetMesh(Drawing("skin"));
  ben->PostLoad();

  ben->SetBodyShaderColor(Color32(0, 200, 0), SkinHelper::ColorTypeEnum::DiseaseColor);
  // At a gradient of 1 the disease colour replaces the white fill entirely, so the pixel drawn at
  // the origin should be about (0, 200, 0).
  ben->SetBodyShaderFloat(SkinHelper::ColorTypeEnum::DiseaseColor, 1);
  const Ref<Material> material = skin->GetOrMakeOverriddenMaterials().First();
  EXPECT_EQ(Color32(material->GetColor("_DiseaseColor")), Color32(0, 200, 0));
  EXPECT_EQ(material->GetFloat("_DiseaseGradient"), 1);
  EXPECT_THAT(SeenAt(0, 0), IsAbout(0, 200, 0));
}

TEST_F(CharacterTest, PickedUpFromAChairItLetsGoOfIt) {
  Ref<VudizSurface> chair = MakeSurface("Chair", SurfaceType::Chair, {-1, -0.5f, 1});
  Ref<Character> lina = MakeCharacter();
  DropDragged(lina);
  // Stops the test if the character was not seated, since the last check would then pass without
  // showing anything.
  ASSERT_EQ(lina->transform()->Parent(), chair->transform());
  lina->OnPick(VTouch{}, true);
  lina->OnMove(VTouch{}, true);
  Frame::Step(1);
  EXPECT_NE(lina->transform()->Parent(), chair->transform());
}
