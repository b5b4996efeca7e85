/*
 * Checks when a print button can be seen and tapped, and which paper it sends to its printer. The
 * fixture wires a computer, a printer and the button while they are asleep, then wakes them
 * together. Each test changes the computer's step or the printer's count, lets a frame pass for
 * the button to notice, and raises the tap itself. What was printed is read from the printer's
 * list of spawn templates, before a sheet comes out.
 */
#include "machines/PrinterButton.h"
#include "tappables/EffectObject.h"
#include "tests/puzzles/Yard.h"

namespace {

/// An office computer whose pages a step switch turns, its printer with `sheets` in it, and the print button.
class PrintButton : public Yard {
 protected:
  Ref<PrinterButton> Build(int sheets, List<KeloTemplateReference> printersOwn = {}) {
    const Ref<Node> computerNode = Asleep("Computer");
    computer = computerNode->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.StepTappable.Enabled = true;
    });
    const Ref<Node> printerNode = Asleep("Printer");
    printer = ItemOn(printerNode, AreaOn(printerNode, {-0.5f, 0}, {1, 1}), [&](Item& made) {
      made.SpawnerComponent.Enabled = true;
      made.SpawnerComponent.NumberOfObjects = sheets;
      made.SpawnerComponent.SpawnObjectTemplateReferences = printersOwn;
      made.SpawnerComponent.SpawnTransform = Node::Create("Tray", printerNode);
    });
    const Ref<Node> node = Asleep("PrintButton");
    node->AddComponent<TouchInputParser>();
    button = node->AddComponent<EffectObject>([](EffectObject& made) {
      made.MySaveState.ignoreSerialize = true;
      made.StatelessTappable.Enabled = true;
    });
    light = Node::Create("Light", node);
    const Ref<PrinterButton> print = node->AddComponent<PrinterButton>([&](PrinterButton& made) {
      made.Computer = computer;
      made.Printer = printer;
      // Step 0 is the computer switched off, so the page at step n takes entry n - 1: step 1
      // prints "letter" and step 2 prints "drawing".
      made.PaperTemplates = {KeloTemplateReference("letter"), KeloTemplateReference("drawing")};
      made.hideTransforms = {light};
    });
    // The button wakes last, when the computer and the printer it reads are already awake; the
    // frame after that settles its first state.
    for (Ref<Node> each : {computerNode, printerNode, node}) each->SetActive(true);
    Frame::Step();
    return print;
  }

  // True only when the light and the tap are both on, so a false says that at least one of them is
  // off, not which.
  bool Shown() const { return light->IsActiveSelf() && button->StatelessTappable.MyEnabled; }
  List<KeloTemplateReference>& Queued() const { return printer->SpawnerComponent.SpawnObjectTemplateReferences; }

  Ref<EffectObject> computer, button;
  Ref<Item> printer;
  Ref<Node> light;
};

TEST_F(PrintButton, ItHidesWhileTheComputerIsOffOrThePrinterEmptyAndPrintsThePageShown) {
  LogCapture log;
  Build(3);
  EXPECT_FALSE(Shown()) << "the computer starts off";
  // Raised on the event itself, so the tap arrives although the button is hidden, and the empty
  // queue shows that it was turned down.
  button->StatelessTappable.OnTapped.Raise();
  EXPECT_EQ(Queued().Count(), 0) << "nothing to print";

  computer->StepTappable.CurrentFrame = 2;
  Frame::Step();
  ASSERT_TRUE(Shown());
  button->StatelessTappable.OnTapped.Raise();
  ASSERT_EQ(Queued().Count(), 1);
  EXPECT_EQ(Queued()[0].KeloTemplateGUID, "drawing") << "the second page's paper";

  printer->SpawnerComponent.SetNumberOfObjects(0);  // Before the sheet comes out: the printer ran dry.
  Frame::Step();
  EXPECT_FALSE(Shown());
  printer->SpawnerComponent.SetNumberOfObjects(2);
  Frame::Step();
  EXPECT_TRUE(Shown()) << "restocked";
  computer->StepTappable.CurrentFrame = 0;
  Frame::Step();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(PrintButton, APrinterWithPapersOfItsOwnIsToldOnceAndStillPrintsTheComputersPage) {
  LogCapture log;
  Build(3, {KeloTemplateReference("flyer")});
  computer->StepTappable.CurrentFrame = 1;
  // Three frames, so that a complaint made again at each frame would leave more than one error in
  // the log.
  Frame::Step(3);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0],
            "Printer is connected to PrintButton but has its own spawnobjects, please clear those variables!");
  button->StatelessTappable.OnTapped.Raise();
  printer->SpawnerComponent.SetNumberOfObjects(0);
  // A count of one also means that "flyer" is gone: the page shown takes the place of the
  // printer's own papers and does not join them.
  ASSERT_EQ(Queued().Count(), 1);
  EXPECT_EQ(Queued()[0].KeloTemplateGUID, "letter");
}

}  // namespace
