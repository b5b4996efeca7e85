#include "homedesigner/interior/HDShowHideCharacters.h"
#include "tests/characters/Bodies.h"
#include "tests/characters/Faces.h"

namespace {

/// Characters of the room, as the room's pool lists them.
class HidingCharacters : public Bodies {
 protected:
  Ref<Character> InRoom(const std::string& name, BodyOptions options) {
    const Ref<Character> character = MakeCharacter(name, std::move(options));
    Character::AllInScene.Add(character);
    return character;
  }
};

// Characters in view poof away one by one, from the lowest up, each wait shorter than the last, and only the first
// three poofs are heard. One out of view goes without waiting; one on the sidewalk and one held by another are left
// alone. Showing them again goes from the highest down.
TEST_F(HidingCharacters, TheyPoofAwayOneByOneAndComeBackFromTheHighestDown) {
  package->Sfx_Poof = Clip("poof");
  List<Ref<Character>> inView;
  for (int i = 0; i < 5; ++i) inView.Add(InRoom(fmt::format("Kid{}", i), {.at = {i - 2.0f, 4.0f - i}}));
  const Ref<Character> far = InRoom("Far", {.at = {500, -10}});
  const Ref<Character> resting = InRoom("Resting", {.at = {0, -3}});
  resting->IsOnSideWalk = true;
  const Ref<Character> held = InRoom("Held", {.parent = inView[0]->node()});

  const auto switchTimes = [&](bool visible) {
    List<float> times;
    for (int i = 0; i < inView.Count(); ++i) times.Add(-1);
    const float start = Time::Now();
    for (int frame = 0; frame < 90; ++frame) {
      Frame::Step();
      for (int i = 0; i < inView.Count(); ++i) {
        if (times[i] < 0 && inView[i]->node()->IsActiveSelf() == visible) times[i] = Time::Now() - start;
      }
    }
    return times;
  };

  HDShowHideCharacters::SetVisible(false, nullptr, false);
  EXPECT_FALSE(far->node()->IsActiveSelf()) << "the lowest, out of view: in the same frame";
  const List<float> hidden = switchTimes(false);
  float delay = 0.14f, previous = 0;
  for (int i = inView.Count() - 1; i >= 0; --i) {
    EXPECT_NEAR(hidden[i] - previous, delay, 1.5f / 60) << inView[i]->node()->Name;
    previous = hidden[i];
    delay = std::max(delay * 0.7f, 0.01f);
  }
  EXPECT_EQ(sounds->Heard(), "poof poof poof");
  EXPECT_TRUE(resting->node()->IsActiveSelf());
  EXPECT_TRUE(held->node()->IsActiveSelf());

  HDShowHideCharacters::SetVisible(true, nullptr, false);
  const List<float> shown = switchTimes(true);
  EXPECT_TRUE(far->node()->IsActiveSelf());
  for (int i = 1; i < inView.Count(); ++i) EXPECT_GT(shown[i], shown[i - 1]) << inView[i]->node()->Name;
}

// A quick second request cancels the first and goes on from where the characters are.
TEST_F(HidingCharacters, ASecondRequestTakesOverFromTheFirst) {
  List<Ref<Character>> inView;
  for (int i = 0; i < 4; ++i) inView.Add(InRoom(fmt::format("Kid{}", i), {.at = {i - 2.0f, 4.0f - i}}));
  HDShowHideCharacters::SetVisible(false, nullptr, false);
  Frame::StepSeconds(0.2f);
  EXPECT_FALSE(inView[3]->node()->IsActiveSelf());
  EXPECT_TRUE(inView[0]->node()->IsActiveSelf());
  HDShowHideCharacters::SetVisible(true, nullptr, false);
  Frame::StepSeconds(1);
  for (const Ref<Character>& character : inView) EXPECT_TRUE(character->node()->IsActiveSelf());
}

class ReturningFaces : public Faces {
 protected:
  ~ReturningFaces() override { Character::AllInScene.Clear(); }
};

TEST_F(ReturningFaces, CharactersComeBackLookingSurprisedForAMoment) {
  const Ref<Character> kid = MakeCharacter("Kid");
  kid->ScaleComponent.ScaleTransform = Node::Create("Body", kid->node());
  kid->SitDetectionArea = Node::Create("SitArea", kid->node())->AddComponent<CollisionArea>();
  Character::AllInScene.Add(kid);
  HDShowHideCharacters::SetVisible(true, nullptr, false);
  Frame::StepSeconds(0.2f);
  ASSERT_TRUE(kid->node()->IsActiveSelf());
  EXPECT_EQ(kid->FaceAnimator->CurrentExpression(), CharacterExpression::Surprised);
  Frame::StepSeconds(0.6f);
  EXPECT_NE(kid->FaceAnimator->CurrentExpression(), CharacterExpression::Surprised);
}

}  // namespace
