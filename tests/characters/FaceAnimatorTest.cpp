/*
 * Checks which expression a face ends up showing, and how it shows it. The tests drive
 * `FaceAnimator` through its two entries, `SetExpressionAndStay` for a lasting default and
 * `SetExpressionTemporarily` for one that runs out, and then look at the expression, the mouth
 * drawing, the other animators or the particles. Looks come from the library that the fixture
 * fills; a test that needs a special look inserts its own entry ahead of those.
 */
#include "behaviours/AutoKillParticleSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/characters/Faces.h"

namespace {

using enum CharacterExpression;

class FaceAnimatorTest : public Faces {};

}  // namespace

TEST_F(FaceAnimatorTest, GuardsWhatTheChildChoseAndWhatTheBodyShows) {
  enum class Owner { Character, Fantasy, Pet };
  // Each row puts `change` over `shown`. Over a lasting `GenericRage`, a temporary `Happy` without
  // `overrides` is refused and with it is shown, while a lasting `Sleepy` gets through even
  // without it. `Blink` shows on `Neutral` but not on `Happy`, and a sick character stays `Sick`
  // even when `overrides` is set.
  const struct {
    Owner owner;
    bool sick;
    CharacterExpression shown;  // Lasting, before the change.
    CharacterExpression change;
    bool lasting, overrides;
    CharacterExpression expected;
  } kCases[] = {
      {Owner::Character, false, GenericRage, Happy, false, false, GenericRage},
      {Owner::Character, false, GenericRage, Happy, false, true, Happy},
      {Owner::Character, false, GenericRage, Neutral, true, false, GenericRage},
      {Owner::Character, false, GenericRage, Neutral, true, true, Neutral},
      {Owner::Character, false, GenericRage, Sleepy, true, false, Sleepy},
      {Owner::Character, false, Happy, Blink, false, false, Happy},
      {Owner::Character, false, Neutral, Blink, false, false, Blink},
      {Owner::Character, true, Sick, GenericSob, true, true, Sick},
      {Owner::Character, true, Sick, Happy, false, true, Sick},
      {Owner::Fantasy, false, Neutral, GenericSob, true, true, Neutral},
      {Owner::Fantasy, false, Neutral, Surprised, true, false, Surprised},
      {Owner::Pet, false, Neutral, GenericSob, true, true, Neutral},
      {Owner::Pet, false, Neutral, Surprised, false, false, Surprised},
  };
  for (const auto& [owner, sick, shown, change, lasting, overrides, expected] : kCases) {
    Ref<FaceAnimator> face = MakeFace();
    if (owner == Owner::Pet) {
      MakePet(face);
    } else {
      Ref<Character> character = MakeCharacter("Lina", face);
      if (owner == Owner::Fantasy) character->MySaveState.SideWalkCategory = SidewalkCategoryID::FantasyCharacters;
      if (sick) character->Health.ApplyDisease(Tag::Disease2, true);
    }
    // The starting expression is set with `overrides`, after the owner is in place, so that the
    // change below is judged against both.
    face->SetExpressionAndStay(shown, true, true);
    if (lasting) {
      // The return value tells whether the change was taken, so it must be true just where the row
      // expects `change` itself.
      EXPECT_EQ(face->SetExpressionAndStay(change, overrides, true), expected == change);
    } else {
      // No frame is stepped before the check below, so the one second cannot have run out.
      face->SetExpressionTemporarily(change, 1, overrides);
    }
    EXPECT_EQ(face->CurrentExpression(), expected) << EnumName(change) << " over " << EnumName(shown);
  }
}

TEST_F(FaceAnimatorTest, ReturnsToItsDefaultWhenATemporaryExpressionEnds) {
  Ref<FaceAnimator> face = MakeFace();
  MakeCharacter("Lina", face);
  face->SetExpressionAndStay(GenericRage, false, true);
  // At 60 frames a second, 0.5 seconds are 30 frames. The second call comes after 20, so 20 frames
  // later the first would have ended at 40 but the second has 10 left. After 15 more the second is
  // at 35 and has ended too.
  face->SetExpressionTemporarily(Surprised, 0.5f, true);
  EXPECT_EQ(ShownMouth(face), "mouth#3");
  Frame::Step(20);
  face->SetExpressionTemporarily(Surprised, 0.5f, true);  // Armed again, not restarted.
  Frame::Step(20);
  EXPECT_EQ(face->CurrentExpression(), Surprised);
  Frame::Step(15);
  EXPECT_EQ(face->CurrentExpression(), GenericRage);
  EXPECT_EQ(ShownMouth(face), "mouth#6");

  // A duration of zero is allowed, and must give way to the default within two frames instead of
  // lasting.
  face->SetExpressionTemporarily(Happy, 0, true);
  Frame::Step(2);
  EXPECT_EQ(face->CurrentExpression(), GenericRage);
}

TEST_F(FaceAnimatorTest, PlaysATransitionOnceAndThenLoops) {
  Ref<CEXConfig> one = Look("mouth", 2);
  one->Mouth.TransitionFeatureAnimation = {Drawing("mouth#9")};
  // Inserted at 0, ahead of the fixture's own entry for `Happy`, so that this look is the one
  // found.
  library->BaseExpressions.Insert(0, {Happy, one});
  Ref<CEXConfig> two = Look("mouth", 3);
  two->Mouth.LoopingFeatureAnimation.Add(Drawing("mouth#4"));
  two->Mouth.TransitionFeatureAnimation = {Drawing("mouth#7"), Drawing("mouth#8")};
  library->BaseExpressions.Insert(0, {Surprised, two});
  Ref<FaceAnimator> face = MakeFace();

  face->SetExpressionAndStay(Happy);
  Frame::Step(10);
  EXPECT_EQ(ShownMouth(face), "mouth#2");  // A single drawing each: no player.

  face->SetExpressionAndStay(Surprised);
  std::string shown, last;
  for (int frame = 0; frame < 11; ++frame) {  // 60 frames a second, drawings 24 a second.
    Frame::Step(1);
    // Notes a drawing only when it changes, and `substr(6)` cuts off "mouth#" to leave its number.
    // The transition, 7 and 8, must appear once, and then the loop of 3 and 4 repeats.
    if (ShownMouth(face) != last) shown += (last = ShownMouth(face)).substr(6) + " ";
  }
  EXPECT_EQ(shown, "7 8 3 4 3 4 ");
}

TEST_F(FaceAnimatorTest, ShowsTheFrameOfTheExpressionOnItsOtherAnimators) {
  Ref<MeshAnimationAsset> noses = Assets::Create<MeshAnimationAsset>();
  // Four frames, 0 to 3. `Happy` and `Surprised` show the frames of their own numbers, 2 and 3;
  // `Sleepy` is number 4, which has no frame here, and shows frame 0.
  for (int i = 0; i < 4; ++i) noses->frameReferences.Add(Drawing(fmt::format("mouth#{}", i)));
  // This face has neither eyes nor a mouth, so the expression must be applied without them.
  Ref<FaceAnimator> face = MakeFace({"Nose"});
  Ref<MeshAnimator> nose = face->node()->Find("Nose")->GetComponent<MeshAnimator>();
  nose->SetAnimation(noses);
  for (auto [expression, frame] : {std::pair{Surprised, 3}, {Sleepy, 0}, {Happy, 2}}) {
    face->SetExpressionAndStay(expression);
    EXPECT_EQ(nose->CurrentFrame, frame) << EnumName(expression);
  }
}

TEST_F(FaceAnimatorTest, LetsTheParticlesOfAnEndedExpressionFinish) {
  LogCapture log;
  Ref<Node> hearts = Node::Create("Hearts");
  hearts->AddComponent<ParticleSystem>()->Looping = true;
  library->ExpressionsAdult.Insert(0, {GenericHeartEyes, Look("mouth", 7)});
  // `First` is the entry just inserted, so the hearts belong to this look alone.
  library->ExpressionsAdult.First().Config->Particles = hearts;
  Ref<FaceAnimator> face = MakeFace();
  MakeCharacter("Lina", face);

  face->SetExpressionAndStay(GenericHeartEyes);
  // The face shows a clone placed beside it, under the head, and leaves the template `hearts` as
  // it is.
  Ref<Node> shown = face->transform()->Parent()->Find("Hearts(Clone)");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Position(), face->transform()->Position());
  EXPECT_TRUE(shown->GetComponent<ParticleSystem>()->IsPlaying());

  face->SetExpressionTemporarily(GenericHeartEyes, 1, true);  // Already shown: the same particles go on.
  EXPECT_TRUE(shown->GetComponent<ParticleSystem>()->IsPlaying());
  face->SetExpressionAndStay(Happy);
  // The particles loop, so they would never end by themselves. The clone stops emitting and gets a
  // component to remove it, instead of vanishing with hearts still in the air.
  EXPECT_FALSE(shown->GetComponent<ParticleSystem>()->IsEmitting());
  EXPECT_TRUE(shown->GetComponent<AutoKillParticleSystem>());
  EXPECT_TRUE(OnlyExpectedErrors(log));
}
