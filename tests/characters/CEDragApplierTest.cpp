/*
 * Checks how a torn-off icon gives its expression to the faces it is dragged over. Faces get mask
 * areas at x = 0, 1, 2 and so on, Hold arms the one applier with an expression, and Hover drags it
 * over a position frame by frame. Results are read from the text that the callback collects, from
 * the sounds, and from the faces themselves.
 */
#include "characters/MaskSpot.h"
#include "engine/storage/Preferences.h"
#include "placement/CollisionArea.h"
#include "presentation/sky/Sun.h"
#include "tests/characters/Menus.h"

namespace {

using enum CharacterExpression;

/// A torn-off copy of an icon, moved over faces in a row, one unit apart.
class CEDragApplierTest : public Menus {
 protected:
  CEDragApplierTest() {
    // Face takes its position from the length of this list, so it has to be empty for the first
    // face to lie at x = 0.
    Character::AllInScene.Clear();
    Ref<UiRect> bar = Rect("Bar", {});
    audio = bar->node()->AddComponent<CEMenuAudioFacade>([&](CEMenuAudioFacade& facade) {
      facade.Invalid.Clip = Clip("invalid");
      facade.ApplyGeneral.Clip = Clip("applied");
    });
    bar->node()->AddComponent<CEMenuAnalyticsFacade>();
    applier = MakeApplier(bar->node());
  }
  ~CEDragApplierTest() override { Sun::SetIsDay(true); }  // As a first launch finds it.

  Ref<Character> Face(const std::string& name) {
    Ref<Character> character = MakeCharacter(name);
    character->MaskSpot = Asleep("Spot")->AddComponent<MaskSpot>();
    character->MaskSpot->MaskArea = Make<CollisionArea>("Mask");
    // Read before the character is added below: the first face gets 0, the second 1, the third 2.
    character->MaskSpot->MaskArea->transform()->SetPosition({static_cast<float>(Character::AllInScene.Count()), 0, 0});
    Character::AllInScene.Add(character);
    return character;
  }

  // The callback notes the expression really applied, not the one held, which differs for a relay:
  // EvilSmirkRelay is noted as EvilSmirkDay by day.
  void Hold(CharacterExpression expression) {
    applier->Init(expression, Drawing("mouth#2"),
                  {applier, [this](Ref<Character> character, CharacterExpression, CharacterExpression applied) {
                     applications += fmt::format("{} {} ", character->NodeName(), EnumName(applied));
                   }});
    applier->DetachFromBase();
  }

  /// Over the face at `x` for that long.
  void Hover(float x, float seconds = 0.1f) {
    // Drags before each step, so every frame sees the icon over the face, and even a very short
    // hover lasts one frame.
    for (float t = 0; t < seconds; t += Time::Delta()) {
      applier->Drag({x, 0}, {});
      Frame::Step(1);
    }
  }

  Ref<CEMenuAudioFacade> audio;
  Ref<CEDragApplier> applier;
  std::string applications;
};

}  // namespace

TEST_F(CEDragApplierTest, GivesEachFaceItsExpressionOnceWhileItStaysOver) {
  Face("Lina");
  Ref<Character> ari = Face("Ari");
  Hold(GenericLaughter);
  Hover(0, 1);
  EXPECT_EQ(applications, "Lina GenericLaughter ");
  Hover(1);
  // Lina was left for 0.1 seconds, so at the end of this hover about 0.4 seconds have passed and
  // she is not given it again; after the next 0.3 seconds she is.
  Hover(0, 0.3f);
  EXPECT_EQ(applications, "Lina GenericLaughter Ari GenericLaughter ");
  Hover(0, 0.3f);
  EXPECT_EQ(applications, "Lina GenericLaughter Ari GenericLaughter Lina GenericLaughter ")
      << "a face left for long enough takes it again";
  EXPECT_EQ(Heard(), "applied applied applied");
  EXPECT_EQ(ari->FaceAnimator->CurrentExpression(), GenericLaughter);
}

TEST_F(CEDragApplierTest, IsRefusedByFantasyAndSickFacesAndSkipsTheSidewalk) {
  Ref<Character> fay = Face("Fay"), sam = Face("Sam"), walker = Face("Walker");
  fay->MySaveState.SideWalkCategory = SidewalkCategoryID::FantasyCharacters;
  sam->Health.ApplyDisease(Tag::Disease3, true);
  walker->IsOnSideWalk = true;
  Hold(GenericSob);
  // Three faces but two refusals heard: the one on the sidewalk is passed over without a sound.
  for (float x : {0.f, 1.f, 2.f}) Hover(x);
  EXPECT_EQ(applications, "");
  EXPECT_EQ(Heard(), "invalid invalid");
  EXPECT_EQ(walker->FaceAnimator->CurrentExpression(), Neutral);

  Hold(Neutral);  // The reset icon.
  // Fay refused a sob but accepts Neutral. The hover is longer than the default because the same
  // applier has only just been over her.
  Hover(0, 0.7f);
  EXPECT_EQ(applications, "Fay Neutral ");
}

TEST_F(CEDragApplierTest, GivesTheDaysSmirkByDay) {
  Face("Lina");
  Hold(EvilSmirkRelay);
  Hover(0);
  EXPECT_EQ(applications, "Lina EvilSmirkDay ");
}

TEST_F(CEDragApplierTest, GivesTheNightsSmirkByNight) {
  // The destructor turns this static flag back to day.
  Sun::SetIsDay(false);
  Ref<Character> lina = Face("Lina");
  Hold(EvilSmirkRelay);
  Hover(0);
  EXPECT_EQ(lina->FaceAnimator->CurrentExpression(), EvilSmirkNight);
}
