/*
 * Drives QAHelper directly, without its panel, through its switching of machines, its catalogue of
 * items, and its A/B version and locale label. The catalogue tests fill the helper's lists with
 * sleeping items whose attachments decide which filter they match. Stepping is checked at the ends
 * of each range, where an index or a label has to wrap.
 */
#include "food/DishWasher.h"
#include "machines/SewingMachine.h"
#include "objects/Item.h"
#include "online/config/ABTesting.h"
#include "placement/TouchInputParser.h"
#include "qa/panel/QAHelper.h"
#include "tests/support/Support.h"

namespace {

class QAHelperTest : public testing::Test {
 protected:
  QAHelperTest() {
    Scenes::LoadNow("Empty", Data::Array());
    helper = Make<QAHelper>("QATool");
    // The list has to exist before Catalogue adds to it through the arrow.
    helper->itemList.emplace();
  }
  ~QAHelperTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  /// A catalogue item, set up by `configure`; its node sleeps, as a template's does.
  template <class Configure>
  Ref<Item> Catalogue(const std::string& name, Configure configure) {
    const Ref<Node> node = Node::Create(name);
    node->SetActive(false);
    const Ref<Item> item = node->AddComponent<Item>([&](Item& made) { configure(made); });
    // The two lists run in parallel: an item and its GUID share an index, so they are added
    // together.
    helper->itemList->Add(item);
    helper->itemGUIDs.Add(name);
    return item;
  }

  Ref<QAHelper> helper;
};

/// A machine of that kind, switched off, with whatever `configure` gives it.
template <class T, class Configure>
Ref<T> OffMachine(const std::string& name, Configure configure) {
  const Ref<Node> node = Node::Create(name);
  // The node sleeps until the parser and the configured machine are both on it, so the machine
  // wakes with its parser present and its fields set.
  node->SetActive(false);
  node->AddComponent<TouchInputParser>();
  const Ref<T> machine = node->AddComponent<T>([&](T& made) {
    made.Tappable.Enabled = true;
    configure(made);
  });
  node->SetActive(true);
  return machine;
}

TEST_F(QAHelperTest, SwitchingEverythingSwitchesTheDishWashersAndTheSewingMachinesToo) {
  const Ref<DishWasher> washer = OffMachine<DishWasher>("Hood", [](DishWasher&) {});
  const Ref<SewingMachine> sewing = OffMachine<SewingMachine>(
      "Sewing", [](SewingMachine& made) { made.Needle = Node::Create("Needle", made.node()); });
  // Both machines are off after their first frame, so whatever is on below was switched by the
  // helper.
  Frame::Step();
  ASSERT_FALSE(washer->Tappable.IsOn());
  ASSERT_FALSE(sewing->Tappable.IsOn());
  helper->TriggerTappables();
  EXPECT_TRUE(washer->Tappable.IsOn());
  EXPECT_TRUE(sewing->Tappable.IsOn());
}

TEST_F(QAHelperTest, ARandomItemIsDrawnAmongThoseOfTheFilterAndThereIsNoneWithoutOne) {
  Catalogue("ball", [](Item&) {});
  const Ref<Item> hat = Catalogue("hat", [](Item& item) { item.Attachable.AttachToHead = true; });
  // This one attaches to the head as the hat does, but its wrapped template keeps it out of the
  // draw.
  Catalogue("wrapped_hat", [](Item& item) {
    item.Attachable.AttachToHead = true;
    item.StartWrappedTemplateReference = KeloTemplateReference("0123");
  });
  // One draw could hit the hat by luck; twenty in a row make a wrong candidate very likely to
  // show.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(helper->GetRandomItem(QAHelper::ItemType::Hats), hat);
  EXPECT_FALSE(helper->GetRandomItem(QAHelper::ItemType::Mask));
  EXPECT_FALSE(helper->GetRandomItem(QAHelper::ItemType::Pet));
}

TEST_F(QAHelperTest, TheFilterCyclesThroughAllEighteenKindsBackToNone) {
  // Seventeen steps from None reach the last of the eighteen kinds, and one more closes the
  // circle.
  for (int step = 1; step < 18; ++step) helper->ToggleFilter();
  EXPECT_EQ(helper->currentItemType, QAHelper::ItemType::GlassLikeSound);
  helper->ToggleFilter();
  EXPECT_EQ(helper->currentItemType, QAHelper::ItemType::None);
}

TEST_F(QAHelperTest, SteppingTheCatalogueWrapsAndFindsTheNextOfTheFilter) {
  Catalogue("ball", [](Item&) {});
  Catalogue("mask", [](Item& item) { item.Attachable.AttachToFace = true; });
  Catalogue("cup", [](Item&) {});
  // From index 0 of three items, a step back lands on 2 and a step on returns to 0.
  helper->GoToPreviousItem();
  EXPECT_EQ(helper->currentItem, 2);
  helper->GoToNextItem();
  EXPECT_EQ(helper->currentItem, 0);
  helper->currentItemType = QAHelper::ItemType::Mask;
  // The search starts behind the current item: from 0 it finds the mask at 1.
  helper->ShowNextItem();
  EXPECT_EQ(helper->currentItem, 1);
  helper->ShowNextItem();  // One full pass finds it again.
  EXPECT_EQ(helper->currentItem, 1);
  helper->currentItemType = QAHelper::ItemType::Pet;
  helper->ShowNextItem();  // None: it stops after a pass.
  EXPECT_EQ(helper->currentItem, 1);
}

TEST_F(QAHelperTest, TheABVersionWrapsFromAToZAndBack) {
  // The active version is shared state outside the helper, so the test sets its own starting
  // point; A - 1 gives Z, and Z + 1 gives A.
  ABTesting::SetActiveVersion(ABTesting::Version::A);
  helper->StepABVersion(-1);
  EXPECT_EQ(ABTesting::ActiveVersion(), ABTesting::Version::Z);
  helper->StepABVersion(1);
  EXPECT_EQ(ABTesting::ActiveVersion(), ABTesting::Version::A);
}

TEST_F(QAHelperTest, TheLocaleLabelComesBackToEnglishAfterTwentyOneSteps) {
  for (int step = 0; step < 21; ++step) helper->RotateLocale();
  EXPECT_EQ(helper->Locale(), "EN");
  // "EN" ends the circle of labels, and "arAE" follows it.
  helper->RotateLocale();
  EXPECT_EQ(helper->Locale(), "arAE");
}

}  // namespace
