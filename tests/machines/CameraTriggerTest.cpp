/*
 * Checks how a photo from a shared camera reaches the corner that asked for it, with its picture
 * screen and its printer. MakeCorner wires a trigger to a screen, a printer and the common camera;
 * the tests then raise the camera's and the spawner's events by hand, so they need neither a real
 * photo nor a real spawn. A photo comes first, then a sheet, and each event is expected to take
 * effect at once, without a frame in between.
 */
#include "engine/render/MeshRenderer.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "machines/CameraTrigger.h"
#include "presentation/photo/ScreenshotCamera.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/puzzles/Yard.h"

namespace {

/// Photo corners that share one camera: each has its picture screen and a printer with `sheets` of paper.
class PhotoCorner : public Yard {
 protected:
  ~PhotoCorner() override { FreshScene::Clear(); }  // Before the drawings go.

  struct Corner {
    Ref<CameraTrigger> trigger;
    Ref<DrawSurfacePrintout> screen;
    Ref<Item> printer;
  };

  static Ref<DrawSurfacePrintout> Printout(const std::string& name) {
    // The node sleeps until its sorting area is set, so the component does not wake without one.
    const Ref<Node> node = Asleep(name);
    const Ref<CollisionArea> area = AreaOn(node, {-0.5f, 0}, {1, 1});
    node->AddComponent<MeshRenderer>();
    const Ref<DrawSurfacePrintout> printout = node->AddComponent<DrawSurfacePrintout>([&](DrawSurfacePrintout& made) {
      made.MySaveState.ignoreSerialize = true;
      made.DepthSorting.SortArea = area;
    });
    node->SetActive(true);
    return printout;
  }

  Corner MakeCorner(const std::string& name, int sheets) {
    Corner corner;
    corner.screen = Printout(name + " screen");
    const Ref<Node> printerNode = Asleep(name + " printer");
    const Ref<MeshAnimator> button = AddAnimator(Node::Create("Button", printerNode), buttonLooks);
    corner.printer = ItemOn(printerNode, AreaOn(printerNode, {-0.5f, 0}, {1, 1}), [&](Item& made) {
      made.MySaveState.ignoreSerialize = true;
      made.SpawnerComponent.Enabled = true;
      made.SpawnerComponent.NumberOfObjects = sheets;
      made.StatelessTappable.Enabled = true;
      made.StatelessTappable.Animator = button;
      made.StatelessTappable.TapSounds.Make().Enabled = true;
    });
    const Ref<Node> node = Asleep(name);
    corner.trigger = node->AddComponent<CameraTrigger>([&](CameraTrigger& made) {
      made.screenshotCamera = camera;
      made.pictureScreen = corner.screen;
      made.picturePrinter = corner.printer;
    });
    // The printer wakes before the trigger that refers to it; the screen is already awake from
    // Printout.
    printerNode->SetActive(true);
    node->SetActive(true);
    return corner;
  }

  static int ButtonLook(const Corner& corner) { return corner.printer->StatelessTappable.Animator->CurrentFrame; }
  // Both must be active for true, so a false result tells only that at least one of them is
  // hidden.
  static bool Shown(const Corner& corner) {
    return corner.screen->node()->IsActiveSelf() && corner.printer->node()->IsActiveSelf();
  }

  Ref<MeshAnimationAsset> buttonLooks = MakeSquaresAnimation(2, "print button");
  // The base class and earlier members are built first, so the Yard is ready when this runs. The
  // photo area is set before the node wakes.
  Ref<ScreenshotCamera> camera = [] {
    const Ref<Node> node = Asleep("Camera");
    const Ref<CollisionArea> area = AreaOn(Node::Create("Area", node), {-1, -1}, {2, 2});
    const Ref<ScreenshotCamera> made =
        node->AddComponent<ScreenshotCamera>([&](ScreenshotCamera& it) { it.photoArea = area; });
    node->SetActive(true);
    return made;
  }();
};

TEST_F(PhotoCorner, APhotoShowsOnlyInTheCornerThatAskedForIt) {
  const Corner ride = MakeCorner("Ride", 5), crater = MakeCorner("Crater", 5);
  Frame::Step();
  EXPECT_FALSE(Shown(ride)) << "no photo yet";

  camera->ScreenshotTaken.Raise(ride.trigger);
  EXPECT_TRUE(Shown(ride));
  EXPECT_EQ(ButtonLook(ride), 0) << "ready to print";
  EXPECT_FALSE(Shown(crater));
  // A photo announced with null belongs to no trigger, so it must not open the other corner
  // either.
  camera->ScreenshotTaken.Raise(nullptr);
  EXPECT_FALSE(Shown(crater));
}

TEST_F(PhotoCorner, EveryPrintoutCarriesThePhotoOnTheScreenAndTheButtonFadesWithThePaper) {
  LogCapture log;
  const Corner corner = MakeCorner("Corner", 1);
  Frame::Step();
  camera->ScreenshotTaken.Raise(corner.trigger);
  // Two pixels in one row, four bytes each, hence the size of 2 by 1.
  const List<uint8_t> photo = {1, 2, 3, 255, 4, 5, 6, 255};
  corner.screen->ApplyPixels(photo, 2, 1);

  const Ref<DrawSurfacePrintout> print = Printout("Print");
  const Ref<Item> sheet = ItemOn(print->node(), print->GetComponent<CollisionArea>());
  // The count drops before the event is raised, so whoever handles the event can read 0 and hide
  // the button.
  corner.printer->SpawnerComponent.SetNumberOfObjects(0);  // The sheet has come out.
  corner.printer->SpawnerComponent.OnSpawnedItem.Raise(sheet);
  EXPECT_EQ(print->GetPixels(), photo);
  EXPECT_EQ(print->GetDimensions(), (Vec2i{2, 1}));
  const Ref<MeshRenderer> button = corner.printer->StatelessTappable.Animator->GetMeshRenderer();
  EXPECT_FALSE(button->IsEnabled()) << "out of paper";
  EXPECT_FALSE(corner.printer->StatelessTappable.TapSounds->Enabled);
  corner.printer->SpawnerComponent.SetNumberOfObjects(3);
  corner.printer->SpawnerComponent.OnRestockedItem.Raise();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_TRUE(corner.printer->StatelessTappable.TapSounds->Enabled);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(PhotoCorner, APrintoutThatCannotHoldAPictureIsNamedAndTheButtonStillFollowsThePaper) {
  LogCapture log;
  const Corner corner = MakeCorner("Corner", 1);
  Frame::Step();
  camera->ScreenshotTaken.Raise(corner.trigger);
  // This node gets an item but no DrawSurfacePrintout, the component that would take the picture.
  const Ref<Node> blank = Asleep("Blank");
  const Ref<Item> sheet = ItemOn(blank, AreaOn(blank, {-0.5f, 0}, {1, 1}));
  corner.printer->SpawnerComponent.SetNumberOfObjects(0);
  corner.printer->SpawnerComponent.OnSpawnedItem.Raise(sheet);
  // An assertion and not an expectation, because the next line indexes the list, and an empty one
  // must end the test here.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0], "Blank was expected to contain a DrawSurfacePrintout-component, but did not!");
  EXPECT_FALSE(corner.printer->StatelessTappable.Animator->GetMeshRenderer()->IsEnabled());
}

}  // namespace
