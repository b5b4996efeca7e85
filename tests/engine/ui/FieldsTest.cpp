/*
 * Drives an input field, a scrollbar and a dropdown with queued finger touches and typed
 * characters, and checks both the component's state and what its linked widgets show. Each test
 * lays out plain images and texts first, then adds the component with its references set in the
 * configure callback. Input is only queued, so a frame has to be stepped before its effect can be
 * read.
 */
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/InterfaceTest.h"

namespace {

class FieldsTest : public InterfaceTest {
 protected:
  // Press and release fall in separate frames, so the interface sees the finger down in one step
  // and lifted in the next.
  static void Click(Vec2 point) {
    InputQueue::FingerDown(1, point);
    Frame::Step();
    InputQueue::FingerUp(1);
    Frame::Step();
  }
};

TEST_F(FieldsTest, AClickedFieldTakesWhatIsTypedUntilReturn) {
  const Ref<UiImage> box = Add({10, 10, 200, 40});
  const Ref<UiText> shown = Add<UiText>({0, 0, 200, 40}, box);
  int ended = 0;
  const Ref<UiInputField> field = box->node()->AddComponent<UiInputField>([&](UiInputField& made) {
    made.TextComponent = shown;
    made.OnEndEdit.Add([&] { ++ended; });
  });
  InputQueue::Type("ignored");
  Frame::Step();
  EXPECT_EQ(field->Text, "");
  Click({50, 30});
  // The two backspaces cut "far" down to "f" before the last letter is added.
  InputQueue::Type("far\b\bé");
  Frame::Step();
  EXPECT_EQ(field->Text, "fé");
  // The bar is the caret. It goes into the shown text only, never into the field's own Text, and
  // disappears when the field loses focus.
  EXPECT_EQ(shown->Text, "fé|");
  InputQueue::Type("\n");
  Frame::Step();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(shown->Text, "fé");
}

TEST_F(FieldsTest, ABarTakesItsValueFromWhereTheFingerIs) {
  const Ref<UiImage> bar = Add({100, 80, 200, 40});
  const Ref<UiImage> handle = Add({0, 0, 40, 40}, bar);
  int changes = 0;
  const Ref<UiScrollbar> scrollbar = bar->node()->AddComponent<UiScrollbar>([&](UiScrollbar& made) {
    made.Handle = handle->rect();
    made.OnValueChanged.Add([&] { ++changes; });
  });
  // The handle is 40 wide on a bar of 200, so its middle can travel from x 120 to 280. The touch
  // at 200 is halfway, which gives 0.5.
  Click({100 + 20 + 80, 100});
  EXPECT_NEAR(scrollbar->Value, 0.5f, 0.01f);
  Click({105, 100});  // Left of the handle's middle at its left end.
  EXPECT_EQ(scrollbar->Value, 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(FieldsTest, ADropdownOpensItsListAndAClickChoosesAnOption) {
  const Ref<UiImage> box = Add({100, 150, 200, 40});
  const Ref<UiText> label = Add<UiText>({0, 0, 200, 40}, box);
  // The list hangs below the box, from y 30 to 150 on the screen.
  const Ref<UiImage> list = Add({0, -120, 200, 120}, box);
  const Ref<UiImage> option = Add({0, 80, 200, 40}, list);
  Add<UiText>({0, 0, 200, 40}, option);
  option->node()->SetActive(false);
  int changes = 0;
  const Ref<UiDropdown> dropdown = box->node()->AddComponent<UiDropdown>([&](UiDropdown& made) {
    made.Label = label;
    made.List = list->node();
    made.OptionTemplate = option->node();
    made.Options = {"System", "sv-SE"};
    made.OnValueChanged.Add([&] { ++changes; });
  });
  EXPECT_EQ(label->Text, "System");
  EXPECT_FALSE(dropdown->IsOpen());
  Click({150, 170});
  ASSERT_TRUE(dropdown->IsOpen());
  // The option's node is found by its text, and its rect tells where to click, so the test does
  // not depend on how the list spaces its rows.
  const Ref<Node> second = Scenes::FindNode("sv-SE");
  ASSERT_TRUE(second);
  const Ref<UiRect> chosen = second->GetComponent<UiImage>()->rect();
  Click(chosen->LocalToScreen(chosen->LocalRect().Center()));
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_EQ(dropdown->Value, 1);
  EXPECT_EQ(label->Text, "sv-SE");
  EXPECT_EQ(changes, 1);
}

}  // namespace
