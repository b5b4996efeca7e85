/*
 * Tests the start screen's smaller helpers one at a time: a button's swelling, the safe area,
 * translated text, the sliding background, popup state, visit tracking and the hidden support
 * popup. Each test builds just what its helper works on and reads the outcome from the node, the
 * material, the clipboard or the logged events. Several waits are chosen around a helper's own
 * time limits, so changing one can change what the test proves.
 */
#include "engine/input/Clipboard.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "engine/window/Screen.h"
#include "startscreen/GenericButton.h"
#include "startscreen/LocalizeTextMesh.h"
#include "startscreen/RidoVarirTracking.h"
#include "startscreen/ScaleRectTransformToSafeArea.h"
#include "startscreen/SecretSupportButton.h"
#include "startscreen/StartScreenBackground.h"
#include "startscreen/StartScreenState.h"
#include "tests/startscreen/StartScreenWorld.h"

namespace {

using State = UiButton::SelectionState;

/// Lets a test walk a button through its looks.
class SteppedButton : public StateChangeCallbackButton {
 public:
  void Enter(State state) { DoStateTransition(state, false); }
};
DESCRIBE(SteppedButton, StateChangeCallbackButton);

using HelpersTest = StartScreenWorld;

TEST_F(HelpersTest, AButtonSwellsWhilePressedAndShrinksBackOverATenthOfASecond) {
  struct Case {
    float pressedScale;
    List<State> looks;
    float scaleAtOnce, scaleLater;
  };
  // A pressedScale of 0 means no override, so the button goes to PRESSED_SCALE; 0.9 replaces that.
  // Only a button that was pressed has anything to shrink back from, hence the 1 for Highlighted,
  // Normal.
  for (const Case& c : List<Case>{{0, {State::Pressed}, 1, GenericButton::PRESSED_SCALE},
                                  {0, {State::Pressed, State::Normal}, GenericButton::PRESSED_SCALE, 1},
                                  {0, {State::Pressed, State::Highlighted}, GenericButton::PRESSED_SCALE, 1},
                                  {0, {State::Highlighted, State::Normal}, 1, 1},
                                  {0.9f, {State::Pressed}, 1, 0.9f}}) {
    Ref<SteppedButton> button = Node::Create("Button")->AddComponent<SteppedButton>(
        [&](SteppedButton& made) { made.OverridePressedScale = c.pressedScale; });
    Frame::Step();
    int pressedEvents = 0;
    button->OnPressed.Add([&pressedEvents] { ++pressedEvents; });
    for (State look : c.looks) {
      button->Enter(look);
      // Twice the tenth of a second that a change takes, so each look has settled before the next.
      Frame::StepSeconds(0.2f);
    }
    Frame::Step();
    EXPECT_FLOAT_EQ(button->node()->LocalScale().x, c.scaleLater);
    EXPECT_EQ(pressedEvents, std::ranges::count(c.looks, State::Pressed));
    DestroyNow(button->node());
  }
}

TEST_F(HelpersTest, TheSafeAreaKeepsItsRectangleClearOfTheEdgesAlsoAfterTheWindowChanges) {
  Ref<Node> canvas = Node::Create("Canvas");
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<Canvas>();
  Ref<UiRect> rect = Node::Create("Safe", canvas)->AddComponent<UiRect>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->node()->AddComponent<ScaleRectTransformToSafeArea>();
  Frame::Step(2);
  EXPECT_EQ(rect->OffsetMin(), Vec2(0));
  EXPECT_EQ(rect->OffsetMax(), Vec2(0));

  // Leaves out 80 pixels on the left, 80 on the right (2048 - 80 - 1888), 40 at the bottom and
  // none at the top. A canvas unit is two pixels here, so the offsets are 40, -40, 20 and 0.
  Screen::Set({.Width = 2048, .Height = 1536, .SafeArea = Rect{80, 40, 2048 - 160, 1536 - 40}});
  Frame::Step(2);
  EXPECT_EQ(rect->OffsetMin(), Vec2(40, 20));
  EXPECT_EQ(rect->OffsetMax(), Vec2(-40, 0));
}

TEST_F(HelpersTest, AKeyWithoutATranslationShowsTheKeyItself) {
  for (float wrapWidth : {0.f, 100.f}) {
    Ref<TextRenderer> mesh = Make<TextRenderer>("Mesh");
    Node::Create("Text")->AddComponent<LocalizeTextMesh>([&](LocalizeTextMesh& made) {
      made.localizationKey = "NO_SUCH_KEY";
      made.textMesh = mesh;
      made.wrapWidth = wrapWidth;
    });
    Frame::Step();
    EXPECT_EQ(mesh->Text, "NO_SUCH_KEY") << wrapWidth;
  }
}

TEST_F(HelpersTest, TheBackgroundStartsOverWhenItsOffsetReachesOne) {
  Ref<StartScreenBackground> background = Node::Create("Sky")->AddComponent<StartScreenBackground>(
      [](StartScreenBackground& made) { made.scrollSpeed = {3.0f, 1.2f}; });
  Frame::Step();
  List<Vec2> offsets;
  for (int i = 0; i < 40; ++i) {
    Frame::Step();
    offsets.Add(background->ScrollOffset());
  }
  // An offset below the one before it marks a wrap, so the comparison starts at the second.
  for (int i = 1; i < offsets.Count(); ++i) {
    EXPECT_LT(offsets[i].x, 1);
    // Each axis wraps to exactly 0, on its own.
    if (offsets[i].x < offsets[i - 1].x) EXPECT_EQ(offsets[i].x, 0);
    // The overshoot is dropped: 0.98 plus a step of 0.05 gives 0, not 0.03.
    if (offsets[i].y < offsets[i - 1].y) EXPECT_EQ(offsets[i].y, 0);
  }
}

// Neither has a material of its own: both draw with one that others share.
TEST_F(HelpersTest, TheBackgroundSlidesItsOwnPictureAndNoOtherWhateverDrawsIt) {
  const auto check = [](auto made) {
    const Ref<Renderer> sky = made("Sky"), other = made("Other");
    Ref<StartScreenBackground> background = sky->node()->template AddComponent<StartScreenBackground>(
        [](StartScreenBackground& made) { made.scrollSpeed = {0.5f, 0}; });
    Frame::StepSeconds(0.5f);
    // Half a second at 0.5 is about 0.25; the bound leaves room for a late start.
    EXPECT_GT(sky->SharedMaterial()->GetTextureOffset(kMainTexture).x, 0.1f);
    EXPECT_EQ(sky->SharedMaterial()->GetTextureOffset(kMainTexture), background->ScrollOffset());
    // Would move too if the offset were written into the material both began with.
    EXPECT_EQ(other->SharedMaterial()->GetTextureOffset(kMainTexture), Vec2(0));
  };
  check([](const char* name) -> Ref<Renderer> {
    return Node::Create(name)->AddComponent<MeshRenderer>(
        [](MeshRenderer& made) { made.Materials = {Material::Default(Shader::kTransparent)}; });
  });
  check([](const char* name) -> Ref<Renderer> { return Node::Create(name)->AddComponent<SpriteRenderer>(); });
}

TEST_F(HelpersTest, ThePopupStateTellsOfEverySetEvenToTheSameValue) {
  StartScreenState state;
  List<StartScreenPopup> told;
  state.OnPopupStateChanged.Add([&told](StartScreenPopup popup) { told.Add(popup); });
  state.SetPopupState(StartScreenPopup::ResetConfirmation);
  // A listener can't take a call for a change: the same popup may come twice in a row.
  state.SetPopupState(StartScreenPopup::ResetConfirmation);
  state.SetPopupState(StartScreenPopup::None);
  EXPECT_EQ(told, (List<StartScreenPopup>{StartScreenPopup::ResetConfirmation, StartScreenPopup::ResetConfirmation,
                                          StartScreenPopup::None}));
}

TEST_F(HelpersTest, TheStartScreenTellsHowLongTheChildStayedInWholeSeconds) {
  // Without an entry there is no stay to measure, so nothing is logged.
  RidoVarirTracking::Exit();
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("startscreen_exit")));
  RidoVarirTracking::Entry("GlobeMap");
  // Rounding would give 60; the seconds are cut off to 59.
  Frame::StepSeconds(59.9f);
  RidoVarirTracking::Exit();
  EXPECT_THAT(Events(), testing::HasSubstr(R"("source":"GlobeMap")"));
  EXPECT_THAT(Events(), testing::HasSubstr(R"("Time":59)"));
}

TEST_F(HelpersTest, FiveQuickTapsOpenTheSupportPopupAndCopyTheDeviceId) {
  Ref<Node> popup = Node::Create("Support");
  popup->SetActive(false);
  const Ref<UiText> device = Make<UiText>("Device", popup);
  Ref<SecretSupportButton> spot =
      MakeButtonNode("Spot")->AddComponent<SecretSupportButton>([&](SecretSupportButton& made) {
        made.PopupObject = popup;
        made.DeviceIDText = device;
      });
  Clipboard::SetText("something else");
  auto tap = [&](float pause) {
    Frame::StepSeconds(pause);
    spot->OnRelease({}, true);
  };
  // Each pause comes before its tap, and 1.1 seconds is too long: the fifth tap starts a new
  // count, which stands at 4 after the eighth. The single tap below makes it 5.
  for (float pause : {1.1f, 0.5f, 0.5f, 0.5f, 1.1f, 0.5f, 0.5f, 0.5f}) tap(pause);
  EXPECT_FALSE(popup->IsActiveSelf());
  EXPECT_EQ(Clipboard::Text(), "something else");
  tap(0.5f);
  EXPECT_TRUE(popup->IsActiveSelf());
  ASSERT_FALSE(device->Text.empty());
  // The id is only the first line of what is copied, so the rest isn't compared. An empty id would
  // leave just the line break to check, hence the assertion above.
  EXPECT_EQ(Clipboard::Text().substr(0, device->Text.size() + 1), device->Text + "\n");
}

}  // namespace
