/*
 * Drives a gift wrapping machine through its controls and through the things dropped into its
 * window. The fixture builds the selector, buttons, wrapping spot, window, arms and sparkles
 * first, then wires them into the machine before switching it on. Choosing a kind or a button
 * changes the templates held by the spot; attaching an item to the window's depth sorter starts
 * the arms, and detaching it too early sends them back up. The sounds heard, in order, serve as
 * the record of which stages ran.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "objects/Container.h"
#include "online/WrappingSpot.h"
#include "online/gifts/GiftWrappingMachine.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/online/WrappingPaper.h"
#include "tests/puzzles/Yard.h"

namespace {

constexpr int kKinds = 2;

/// A wrapping machine with two kinds of paper, three papers of each and a pet paper for each kind, arms that come down
/// in four frames, and a window that things are dropped into.
class WrappingMachine : public Yard {
 protected:
  WrappingMachine() {
    const Ref<Node> kinds = Asleep("Kinds");
    const Ref<TouchInputParser> left = Node::Create("Left", kinds)->AddComponent<TouchInputParser>();
    const Ref<TouchInputParser> right = Node::Create("Right", kinds)->AddComponent<TouchInputParser>();
    selector = kinds->AddComponent<IncreaseDecreaseTapper>([&](IncreaseDecreaseTapper& made) {
      made.MySaveState.ignoreSerialize = true;
      made.TouchParsersDecrease = {left};
      made.TouchParsersIncrease = {right};
    });
    kinds->SetActive(true);
    for (int kind = 0; kind < kKinds; ++kind) {
      for (int slot = 0; slot < GiftWrappingMachine::kSlots; ++slot) {
        // Each button gets a holder node of its own, because the machine shows and hides a button
        // by scaling its parent, which is what ScaleOf reads.
        const Ref<Node> node = Asleep("Button", Node::Create(fmt::format("Holder{}{}", kind, slot)));
        buttons[kind][slot] = node->AddComponent<EffectObject>([](EffectObject& made) {
          made.MySaveState.ignoreSerialize = true;
          made.Tappable.Enabled = true;
        });
        node->SetActive(true);
      }
    }
    const Ref<Node> table = Asleep("Table");
    spot = table->AddComponent<WrappingSpot>([&](WrappingSpot& made) {
      made.WrappingArea = AreaOn(table, {-1, 0}, {2, 0.5f});
      // The spot starts with some other paper, so finding paper00 there after set-up shows that
      // the machine made the first choice itself.
      made.WrappingTemplateReferences = {AddWrappingPaper(world)};
    });
    table->SetActive(true);
    const Ref<Node> windowNode = Asleep("Window");
    windowNode->AddComponent<BoxCollider>();
    const Ref<CollisionArea> opening = AreaOn(windowNode, {-0.5f, 0}, {1, 1});
    window = windowNode->AddComponent<Container>([&](Container& made) {
      made.MySaveState.ignoreSerialize = true;
      made.ContainerArea = made.VisualBlockingArea = opening;
      made.DepthSorting.SortingType = DepthSort::SortType::Base;
      made.DepthSorting.SortArea = opening;
      made.Owner = Ref<ComponentContainer>(&made);
    });
    windowNode->SetActive(true);
    arms = AddAnimator(Node::Create("Arms"), MakeSquaresAnimation(4, "arms"));
    sparkles = Make<ParticleSystem>("Sparkles");
    // The sparkles must not start by themselves, since the tests take IsPlaying as a sign that the
    // machine started them.
    sparkles->PlayOnActivate = false;

    const Ref<Node> node = Asleep("Machine");
    machine = node->AddComponent<GiftWrappingMachine>([&](GiftWrappingMachine& made) {
      for (int kind = 0; kind < kKinds; ++kind) {
        // The papers go into one flat list, kind by kind: paper12 lies at 1 * 3 + 2 = 5. The
        // buttons go into three lists, one for each slot, where the index is the kind. Both orders
        // have to agree, or a button would give another button's paper.
        for (int slot = 0; slot < GiftWrappingMachine::kSlots; ++slot) {
          made.wrapperTemplates.Add(KeloTemplateReference(fmt::format("paper{}{}", kind, slot)));
          (slot == 0   ? made.wrappingButton1
           : slot == 1 ? made.wrappingButton2
                       : made.wrappingButton3)
              .Add(buttons[kind][slot]);
        }
        made.petWrapperTemplates.Add(KeloTemplateReference(fmt::format("pet{}", kind)));
      }
      made.leftRightButtons = selector;
      made.wrappingSpot = spot;
      made.waitingContainer = window;
      made.robotArmsAnimator = arms;
      made.wrappingParticles = sparkles;
      // The clip names are the words that Heard() gives back, so "down wrap up" means that these
      // three sounds played once each in that order.
      made.armsDownSound = Clip("down");
      made.armsUpSound = Clip("up");
      made.wrappingSound = Clip("wrap");
    });
    node->SetActive(true);
    // The frames let the machine settle on its first paper before a test looks.
    Frame::Step(2);
  }

  std::string Paper() const { return spot->WrappingTemplateReferences[0].KeloTemplateGUID; }
  float ScaleOf(int kind, int slot) const { return buttons[kind][slot]->transform()->Parent()->LocalScale().x; }

  Ref<IncreaseDecreaseTapper> selector;
  Ref<EffectObject> buttons[kKinds][GiftWrappingMachine::kSlots];
  Ref<WrappingSpot> spot;
  Ref<Container> window;
  Ref<MeshAnimator> arms;
  Ref<ParticleSystem> sparkles;
  Ref<GiftWrappingMachine> machine;
};

TEST_F(WrappingMachine, EachButtonGivesTheSpotItsPaperAndTheKindsPetPaper) {
  EXPECT_EQ(Paper(), "paper00");
  EXPECT_EQ(ScaleOf(0, 0), 1);
  // The choices cover a change of kind in both directions and a change of slot within a kind. The
  // step from {1, 2} to {0, 2} must pass through paper00 before the button is pressed, so the old
  // slot is not carried over.
  const std::pair<int, int> choices[] = {{1, 1}, {1, 2}, {0, 2}, {0, 0}};
  for (const auto& [kind, slot] : choices) {
    if (selector->StepTappable.CurrentFrame != kind) {
      selector->StepTappable.CurrentFrame = kind;
      // The frame was set by hand, so the test also calls the handler that a tap on the selector
      // would lead to.
      machine->OnTappedCategoryButton();
      EXPECT_EQ(Paper(), fmt::format("paper{}0", kind));  // A new kind starts at its first paper.
    }
    buttons[kind][slot]->Tappable.TurnOn();
    EXPECT_EQ(Paper(), fmt::format("paper{}{}", kind, slot));
    EXPECT_EQ(spot->WrappingTemplateReferences.Count(), 1);
    EXPECT_EQ(spot->PetSpecificWrappingTemplateReference.KeloTemplateGUID, fmt::format("pet{}", kind));
    // The buttons of a kind act as a group: turning one on has to turn the other two off.
    for (int other = 0; other < GiftWrappingMachine::kSlots; ++other)
      EXPECT_EQ(buttons[kind][other]->Tappable.IsOn(), other == slot) << kind << slot << other;
  }
  // Kinds change places by scaling over time. The last choice was of kind 0, so its holders end at
  // full size and those of kind 1 at nothing.
  Frame::StepSeconds(1.5f);
  for (int slot = 0; slot < GiftWrappingMachine::kSlots; ++slot) {
    EXPECT_FLOAT_EQ(ScaleOf(0, slot), 1);
    EXPECT_FLOAT_EQ(ScaleOf(1, slot), 0);
  }
}

TEST_F(WrappingMachine, AThingTakenOutBeforeItIsWrappedSendsTheArmsUpAndStaysAsItWas) {
  const Ref<Node> presentNode = Asleep("Present");
  const Ref<Item> present = ItemOn(presentNode, AreaOn(presentNode, {-0.3f, 0}, {0.6f, 0.6f}),
                                   [](Item& item) { item.WrappingComponent.Enabled = true; });
  presentNode->SetActive(true);
  // Attaching an item to the window's depth sorter is how the test drops it in; no touch is played
  // out.
  present->DepthSorting.AttachToParentDepthSorter(window->transform());
  Frame::Step(2);
  EXPECT_FALSE(arms->IsPlaying());  // A present is not wrapped again.
  EXPECT_EQ(sounds->Heard(), "");
  // The present leaves before the parcel comes, so that what the arms do next can only be due to
  // the parcel.
  present->DepthSorting.DetachFromParentDepthSorter();
  Frame::Step(2);

  const Ref<Node> parcelNode = Asleep("Parcel");
  const Ref<Item> parcel = ItemOn(parcelNode, AreaOn(parcelNode, {-0.3f, 0}, {0.6f, 0.6f}));
  parcelNode->SetActive(true);
  parcel->DepthSorting.AttachToParentDepthSorter(window->transform());  // It is dropped into the window.
  Frame::Step(2);
  EXPECT_TRUE(arms->IsPlaying());
  EXPECT_FALSE(arms->Reversed);
  // By now the arms are down and wrapping has begun, but it is not finished, so taking the parcel
  // out here interrupts it.
  Frame::StepSeconds(1.2f);
  EXPECT_TRUE(sparkles->IsPlaying());

  parcel->DepthSorting.DetachFromParentDepthSorter();  // And taken out.
  Frame::Step(2);
  EXPECT_TRUE(arms->Reversed);
  EXPECT_TRUE(sparkles->IsPlaying());  // They linger a moment.
  Frame::StepSeconds(3);
  EXPECT_FALSE(sparkles->IsPlaying());
  // The wrap sound belongs to the start of wrapping and is heard although no wrap was made; the
  // empty spot and the parcel still being active show that.
  EXPECT_EQ(sounds->Heard(), "down wrap up");
  EXPECT_TRUE(parcelNode->IsActiveSelf());
  EXPECT_EQ(spot->transform()->ChildCount(), 0);
}

TEST_F(WrappingMachine, AWrapSendsTheArmsUpWithOneSound) {
  // Here a wrap must really be made, so the first paper is replaced by a template that
  // AddWrappingPaper makes in the test world.
  machine->wrapperTemplates[0] = AddWrappingPaper(world, "Wrapper");
  // The machine had already given paper00 to the spot during set-up, so the first slot is chosen
  // again to pass on the new template.
  machine->SelectWrapping1(false, false);
  const Ref<Node> parcelNode = Asleep("Parcel");
  const Ref<Item> parcel = ItemOn(parcelNode, AreaOn(parcelNode, {-0.3f, 0}, {0.6f, 0.6f}));
  parcelNode->SetActive(true);
  parcel->DepthSorting.AttachToParentDepthSorter(window->transform());
  // Six seconds leave time for the arms to come down, the wrap to be made and the arms to rise
  // again. A second "up" in the sounds would fail the last check.
  Frame::StepSeconds(6);
  ASSERT_EQ(spot->transform()->ChildCount(), 1) << "wrapped";
  EXPECT_FALSE(arms->IsPlaying());
  EXPECT_EQ(sounds->Heard(), "down wrap up");
}

}  // namespace
