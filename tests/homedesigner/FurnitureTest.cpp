#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/BehaviourUpdater.h"
#include "frame/KeloTemplateReference.h"
#include "frame/Onboarding.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterfaceMaterialOverrider.h"
#include "homedesigner/catalog/CatalogView.h"
#include "homedesigner/interior/HDClampCeilingFurnitureY.h"
#include "homedesigner/interior/HDFlipButton.h"
#include "homedesigner/interior/HDFlippableFurniture.h"
#include "homedesigner/interior/HDFurnishableSurface.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDFurnitureOutline.h"
#include "homedesigner/interior/HDOnlyDraggableInEditMode.h"
#include "homedesigner/interior/HDPaintWallsAndFloors.h"
#include "homedesigner/interior/HDPaintWallsAndFloorsIcon.h"
#include "homedesigner/interior/HDPaintableSurface.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDTrashArea.h"
#include "homedesigner/interior/HomeDesignerInteriorOnboardingBehaviour.h"
#include "objects/ActiveItemCounter.h"
#include "objects/ComponentContainer.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "tests/support/Content.h"
#include "tests/support/TestWorld.h"

namespace {

/// A tray of a cup and a mug, the mug put away.
constexpr const char* kTestCombo = R"(
hd_test_combo:
  HDComboItem:
    containedTemplates:
      - {Template: hd_table_round_wood, Root: Tray}
      - {Template: cup, Root: Tray/Cup}
      - {Template: mug, Root: Tray/Mug}
  children:
    Tray:
      from: hd_table_round_wood
      children:
        Cup: {from: cup, name: Cup, px: [-40, -220]}
        Mug: {from: mug, name: Mug, px: [40, -220], active: false}
)";

/// A shipped room, seen as the game sees it: the camera shows x from 0 to about 27 and y from -7.68 to 7.68, where
/// the back wall meets the floor at y -2.5.
class FurnishedRoom : public testing::Test {
 protected:
  FurnishedRoom() {
    // Content is read before the world puts its disk in place.
    const std::vector<std::string> pieces{"hd_test_combo",  "hd_kitchen_chair_red", "hd_armchair", "hd_floor_lamp",
                                          "hd_picture_sun", "hd_ceiling_lamp_teal", "hd_toy_box"};
    List<Data> templates;
    for (const std::string& name : pieces) {
      templates.Add(ExpandYaml(name == "hd_test_combo" ? kTestCombo : fmt::format("{}: {{from: {}}}", name, name))
                        .AsArray()
                        .front());
    }
    const Data room = ExpandYaml(R"(
Furnishing: {from: hd_room}
Package: {ResourcePackageGeneral: {}}
Onboarding: {HomeDesignerInteriorOnboardingBehaviour: {DisableForOnboardingSession: [Furnishing/TopBar/SafeArea/Items/Handle]}}
RoomPaint:
  from: hd_room_paint
  with: {wallpaper: wallpaper_stripes_cream, flooring: flooring_planks_honey}
  ComponentContainer: {MySaveState: {MyID: [1, HDTestRoom]}}
  children:
    WallLeft: {HDPaintableSurface: {MySaveState: {MyID: [2, HDTestRoom]}}}
    WallRight: {HDPaintableSurface: {MySaveState: {MyID: [3, HDTestRoom]}}}
    FloorPaint: {HDPaintableSurface: {MySaveState: {MyID: [4, HDTestRoom]}}}
Window1: {from: hd_window, with: {box: [678, -582, 1242, -52]}}
)");
    world_.emplace();
    for (size_t i = 0; i < pieces.size(); ++i)
      guids_[pieces[i]] = world_->AddTemplate(fmt::format("Templates/{}", pieces[i]), templates[static_cast<int>(i)]);
    world_->AddLocation("HDTestRoom", room);
    TestWorld::Enter("HDTestRoom");
    Camera::Main()->transform()->SetPosition({13.65f, 0, -1000});
    Frame::Step(2);
    manager = HDSceneManager::Instance();
  }

  /// A piece of the catalog, put down as a tap puts it.
  Ref<HDFurniture> Add(const std::string& templateName, Vec2 at) {
    const Ref<Component> added =
        manager->AddItem(KeloTemplateReference(guids_[templateName]), nullptr, WithZ(at), true);
    Frame::Step();
    return added.As<HDFurniture>();
  }

  static VTouch At(Vec2 vudiz, TouchPhase phase = TouchPhase::Moved) {
    VTouch touch;
    touch.Phase = phase;
    touch.Position = Camera::Main()->WorldToScreen(WithZ(vudiz));
    return touch;
  }

  static Vec2 Position(const Ref<HDFurniture>& piece) {
    return XY(piece->MainComponentContainer()->transform()->Position());
  }

  /// Picks the piece up where it stands and carries it to `to`.
  static void Carry(const Ref<HDFurniture>& piece, Vec2 to) {
    const Ref<TouchInputParser> parser = piece->EditModeTouchParser();
    const Vec2 from = Position(piece);
    parser->OnPick.Raise(At(from, TouchPhase::Began), true);
    for (int step = 1; step <= 10; ++step) {
      parser->OnMove.Raise(At(Lerp(from, to, step / 10.0f)), true);
      Frame::Step();
    }
    Frame::StepSeconds(0.5f);  // It catches up with the finger.
  }

  static void LetGo(const Ref<HDFurniture>& piece) {
    piece->EditModeTouchParser()->OnRelease.Raise(At(Position(piece), TouchPhase::Ended), true);
    Frame::StepSeconds(1);
  }

  Ref<HDSceneManager> manager;
  std::map<std::string, std::string> guids_;

 private:
  std::optional<TestWorld> world_;
};

TEST_F(FurnishedRoom, APieceLetGoNearAFreePlaceGlidesThereAndOneFarFromAnyFloats) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> chair = Add("hd_kitchen_chair_red", {10, -5});
  ASSERT_TRUE(chair);
  EXPECT_TRUE(chair->IsAttachedToASurface());
  EXPECT_EQ(ActiveItemCounter::GetActiveItemsAndFurnitureCount(), 1);

  // Four units above the floor's back edge: the foot glides back down onto it.
  Carry(chair, {10, -2.5f + 4});
  LetGo(chair);
  EXPECT_EQ(chair->PosStatus(), HDFurniture::PositionStatus::Surface);
  EXPECT_NEAR(chair->CollisionArea()->GetBottomVudizPoint().y, -2.5f, 0.05f);

  // Six units above it: nothing is near enough, and it stays where it is on the screen.
  Carry(chair, {10, -2.5f + 6.6f});
  LetGo(chair);
  EXPECT_EQ(chair->PosStatus(), HDFurniture::PositionStatus::Invalid);
  EXPECT_FALSE(chair->IsAttachedToASurface());
  EXPECT_NEAR(Position(chair).y, -2.5f + 6.6f, 0.2f);

  // Leaving edit mode pops it away.
  Frame::StepSeconds(1.5f);  // The bar refuses a change while it moves.
  manager->SetEditMode(false);
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(chair);
  EXPECT_EQ(ActiveItemCounter::GetActiveItemsAndFurnitureCount(), 0);
}

// A piece picked up again at once after it landed stays free of its surface while it is held. A tap on the catalog
// settles what floats but leaves that piece alone; leaving edit mode lets go of it too, and pops it away when nothing
// is near enough for it.
TEST_F(FurnishedRoom, ATapLeavesAHeldPieceAloneAndLeavingEditModeLetsGoOfIt) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> held = Add("hd_armchair", {12, -5});
  ASSERT_TRUE(held);
  Carry(held, {12, -2.5f + 7});
  ASSERT_TRUE(held->IsBeingDragged());
  EXPECT_FALSE(held->IsAttachedToASurface()) << "picked up just after it landed";
  const Ref<Component> tapped = manager->AddFurnitureItem(KeloTemplateReference(guids_["hd_floor_lamp"]), nullptr);
  Frame::Step();
  ASSERT_TRUE(tapped.As<HDFurniture>());
  EXPECT_TRUE(tapped.As<HDFurniture>()->IsAttachedToASurface());
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->IsBeingDragged());
  Frame::StepSeconds(1.5f);  // The bar refuses a change while it moves.
  manager->SetEditMode(false);
  ASSERT_FALSE(manager->IsEditModeActive());
  EXPECT_FALSE(held->IsBeingDragged());
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(held);
  EXPECT_TRUE(tapped);
}

TEST_F(FurnishedRoom, AHeldPieceJumpsOnlyToAPlaceRightByIt) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> picture = Add("hd_picture_sun", {16, 2});
  ASSERT_TRUE(picture);
  const Vec2 placed = picture->TargetPos();
  const Ref<TouchInputParser> parser = picture->EditModeTouchParser();
  parser->OnPick.Raise(At(placed, TouchPhase::Began), true);
  struct Case {
    float off;
    HDFurniture::PositionStatus status;
  };
  // Above the highest place for its foot, 0.3 units away it is drawn back; 0.5 units away it follows the finger.
  const float top = 4.2f;
  for (const Case& c :
       {Case{0.3f, HDFurniture::PositionStatus::Surface}, {0.5f, HDFurniture::PositionStatus::Invalid}}) {
    const Vec2 finger{placed.x, top + c.off + (placed.y - picture->CollisionArea()->GetBottomVudizPoint().y)};
    parser->OnMove.Raise(At(finger), true);
    EXPECT_EQ(picture->PosStatus(), c.status) << c.off;
  }
}

TEST_F(FurnishedRoom, OtherPiecesAndWindowsKeepAWallPieceOff) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> first = Add("hd_picture_sun", {16, 2});
  const Ref<HDFurniture> second = Add("hd_picture_sun", {16, 2});
  ASSERT_TRUE(first && second);
  const Rect a = first->GetVudizCollisionRect(), b = second->GetVudizCollisionRect();
  EXPECT_FALSE(a.Overlaps(b)) << "the second goes beside the first";
  // Carried over the window, it cannot stay: it floats with a red outline, and goes beside the window when let go.
  Carry(second, {9.6f, -3.2f + 3.0f});
  EXPECT_EQ(second->PosStatus(), HDFurniture::PositionStatus::Invalid);
  LetGo(second);
  EXPECT_EQ(second->PosStatus(), HDFurniture::PositionStatus::Surface);
  const Rect window{6.79f, 0.53f, 5.62f, 5.28f};  // Touching its edge is clear of it.
  EXPECT_FALSE(second->GetVudizCollisionRect().Overlaps(window));
}

TEST_F(FurnishedRoom, OnlyTheEditTouchMovesFurnitureAndOnlyInEditMode) {
  const Ref<HDFurniture> lamp = Add("hd_floor_lamp", {10, -5});
  ASSERT_TRUE(lamp);
  const Ref<TouchInputParser> edit = lamp->EditModeTouchParser();
  const Ref<TouchInputParser> play = lamp->MainComponentContainer()->GetComponent<TouchInputParser>();
  ASSERT_TRUE(play);
  const Ref<TouchParserManager> touches = TouchParserManager::Instance();
  EXPECT_TRUE(touches->CheckIfShouldIgnoreInteraction(edit));
  EXPECT_FALSE(touches->CheckIfShouldIgnoreInteraction(play)) << "its switch works in play mode";
  manager->SetEditMode(true);
  EXPECT_FALSE(touches->CheckIfShouldIgnoreInteraction(edit));
  EXPECT_TRUE(touches->CheckIfShouldIgnoreInteraction(play));
}

TEST_F(FurnishedRoom, AFlippedPieceStaysFlippedWhileItGlidesAndOverTheBin) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> chair = Add("hd_armchair", {12, -5});
  ASSERT_TRUE(chair);
  const Ref<Node> main = chair->MainComponentContainer()->transform();
  main->SetLocalScale({-1, 1, 1});
  Carry(chair, {14, -4});
  EXPECT_LT(main->LocalScale().x, 0);
  // Dragged for a second to the bin at the left edge: it bobs there at 0.8 of its size, still mirrored.
  const Vec2 bin = XY(manager->TrashArea->transform()->Position());
  Carry(chair, bin);
  Frame::StepSeconds(1);
  chair->EditModeTouchParser()->OnMove.Raise(At(bin), true);
  Frame::Step();
  EXPECT_EQ(chair->PosStatus(), HDFurniture::PositionStatus::TrashArea);
  EXPECT_FLOAT_EQ(main->LocalScale().x, -0.8f);
  LetGo(chair);
  EXPECT_FALSE(chair) << "let go over the bin, it is thrown away";
}

TEST_F(FurnishedRoom, OnlyPiecesNamedFlippableGetAFlipButtonInEditMode) {
  const Ref<HDFurniture> chair = Add("hd_armchair", {12, -5});
  ASSERT_TRUE(chair);
  chair->TryToAddFlippableScript({"hd_kitchen_chair_red"});
  EXPECT_FALSE(chair->MainComponentContainer()->GetComponent<HDFlippableFurniture>());
  chair->TryToAddFlippableScript({"hd_armchair"});
  const Ref<HDFlippableFurniture> flippable = chair->MainComponentContainer()->GetComponent<HDFlippableFurniture>();
  ASSERT_TRUE(flippable) << chair->MainComponentContainer()->node()->Name;
  Frame::Step();
  manager->SetEditMode(true);
  ASSERT_TRUE(flippable->ButtonInstance()) << "the room's package names the button";
  const Ref<Node> main = chair->MainComponentContainer()->transform();
  const Ref<TouchInputParser> button = flippable->ButtonInstance()->GetComponent<TouchInputParser>();
  button->OnPick.Raise(VTouch(), true);
  EXPECT_LT(main->LocalScale().x, 0);
  Frame::Step();
  EXPECT_GT(flippable->ButtonInstance()->WorldScale().x, 0) << "the button is never shown mirrored";
  button->OnPick.Raise(VTouch(), true);
  EXPECT_GT(main->LocalScale().x, 0);
  Frame::StepSeconds(1.5f);  // The bar refuses a change while it moves.
  manager->SetEditMode(false);
  Frame::Step();
  EXPECT_FALSE(flippable->ButtonInstance());
}

TEST_F(FurnishedRoom, ACeilingLampHangsLowerTheNearerTheFrontItStands) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> lamp = Add("hd_ceiling_lamp_teal", {10, -7});
  ASSERT_TRUE(lamp);
  const Ref<HDClampCeilingFurnitureY> hanging =
      lamp->MainComponentContainer()->GetComponentInChildren<HDClampCeilingFurnitureY>();
  ASSERT_TRUE(hanging);
  const auto heightWithFootAt = [&](float y) {
    Carry(lamp, {10, y + 0.01f});
    LetGo(lamp);
    return hanging->transform()->Position().y;
  };
  const float top = manager->SceneTopY;
  EXPECT_NEAR(heightWithFootAt(-6.5f), top - hanging->maxY, 0.05f) << "the front of the floor";
  EXPECT_NEAR(heightWithFootAt(-2.5f), top - hanging->minY, 0.05f) << "by the back wall";
  // While it is carried, a line grows down to its foot in about a sixth of a second.
  lamp->EditModeTouchParser()->OnPick.Raise(At(Position(lamp), TouchPhase::Began), true);
  Frame::StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(hanging->Visibility(), 1);
}

// The outline grows in with an overshoot of its shader's offset, pulses and reddens where its piece cannot stay,
// stops pulsing as soon as it can, and shrinks away when edit mode ends.
TEST_F(FurnishedRoom, TheOutlineGrowsInReddensWhereThePieceCannotStayAndShrinksAway) {
  EXPECT_FLOAT_EQ(HDFurnitureOutline::EaseOutBack(0.5f, 4), 1.375f);
  EXPECT_FLOAT_EQ(HDFurnitureOutline::EaseOutBack(1, 4), 1);
  const Ref<HDFurniture> chair = Add("hd_kitchen_chair_red", {10, -5});
  ASSERT_TRUE(chair);
  const Ref<HDFurnitureOutline> outline = chair->GetComponent<HDFurnitureOutline>();
  ASSERT_TRUE(outline);
  EXPECT_TRUE(outline->OutlineObjects().Empty()) << "made when first shown";
  manager->SetEditMode(true);
  Frame::Step();
  ASSERT_FALSE(outline->OutlineObjects().Empty());
  const Ref<Material> material = outline->OutlineMaterial();
  EXPECT_EQ(material->ShaderName, HDFurnitureOutline::kShader);
  for (const Ref<Node>& object : outline->OutlineObjects())
    EXPECT_EQ(object->GetComponent<MeshRenderer>()->Materials, List<Ref<Material>>{material});
  const auto offset = [&] { return material->GetFloat(HDFurnitureOutline::ScaleShaderProp); };
  const auto pulse = [&] { return material->GetFloat(HDFurnitureOutline::PulseAmplitudeShaderProp); };
  float widest = -1;
  for (int frame = 0; frame < 36; ++frame) {
    Frame::Step();
    widest = std::max(widest, offset());
  }
  EXPECT_GT(widest, 0.03f) << "it overshoots";
  EXPECT_NEAR(offset(), 0, 0.005f);

  Carry(chair, {10, -2.5f + 6.6f});
  LetGo(chair);
  EXPECT_FLOAT_EQ(pulse(), HDFurnitureOutline::kPulseAmplitude);
  const auto green = [&] { return material->GetColor(HDFurnitureOutline::ColorShaderProp).g; };
  EXPECT_NEAR(green(), 0.35f, 1e-5f) << "red";
  Carry(chair, {10, -4});
  EXPECT_FLOAT_EQ(pulse(), 0);
  LetGo(chair);
  EXPECT_FLOAT_EQ(green(), 1) << "white again";

  Frame::StepSeconds(1.5f);  // The bar refuses a change while it moves.
  manager->SetEditMode(false);
  Frame::StepSeconds(0.3f);
  for (const Ref<Node>& object : outline->OutlineObjects()) EXPECT_FALSE(object->IsActiveSelf());
}

// A part that hangs below the piece's main object, as a ceiling lamp's does, is sorted by no one: its outline must lie
// behind the whole drawing of its own accord, or it covers the drawing's back shapes.
TEST_F(FurnishedRoom, TheOutlineOfAHangingPartLiesBehindAllOfItsDrawing) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> lamp = Add("hd_ceiling_lamp_teal", {10, -5});
  ASSERT_TRUE(lamp);
  Frame::Step();
  const Ref<Node> hanging = lamp->MainComponentContainer()->transform()->Find("Hanging");
  const Ref<Node> outline = hanging->Find("OutlineMesh");
  ASSERT_TRUE(outline);
  EXPECT_GT(outline->LocalPosition().z, hanging->GetComponent<MeshRenderer>()->LocalBounds().Max().z);
}

TEST_F(FurnishedRoom, AThingMadeToStayInPlayMovesOnlyInEditMode) {
  const Ref<Component> added =
      manager->AddItem(KeloTemplateReference(guids_["hd_toy_box"]), nullptr, {10, -5, 0}, true);
  const Ref<Item> box = added.As<Item>();
  ASSERT_TRUE(box);
  Frame::Step();
  ASSERT_TRUE(box->GetComponent<HDOnlyDraggableInEditMode>());
  EXPECT_FALSE(box->Drag.Enabled);
  manager->SetEditMode(true);
  EXPECT_TRUE(box->Drag.Enabled);
  Frame::StepSeconds(1.5f);
  manager->SetEditMode(false);
  EXPECT_FALSE(box->Drag.Enabled);
}

// Taking a second swatch while the brush is still held goes on with the same drag, which one lift ends.
TEST_F(FurnishedRoom, ASecondSwatchTakenWhileTheBrushIsHeldEndsWithTheOneLift) {
  manager->SetEditMode(true);
  const Ref<HDPaintWallsAndFloors> brush = manager->PaintWallsAndFloorsComponent();
  ASSERT_TRUE(brush);
  int ended = 0;
  manager->FurnishingContext().OnLastDragEnded.Add([&ended] { ++ended; });
  const HDPaintableSurface::PaintParams paint = HDPaintableSurface::PaintParams::Blank();
  brush->StartDrag(paint, {"paint_rose", CatalogCategory::Paint});
  brush->StartDrag(paint, {"paint_sky", CatalogCategory::Paint});
  brush->StopDrag(VTouch(), true);
  EXPECT_FALSE(manager->FurnishingContext().IsDraggingInProgress());
  EXPECT_EQ(ended, 1);
}

// The brush's cursor lies in the room all the time, but a child sees it, and it takes the finger, only while a
// swatch is dragged.
TEST_F(FurnishedRoom, TheBrushCursorShowsAndTakesAFingerOnlyWhileASwatchIsDragged) {
  const Ref<HDPaintWallsAndFloors> brush = manager->PaintWallsAndFloorsComponent();
  ASSERT_TRUE(brush && brush->cursor);
  Frame::Step();
  const Ref<TouchInputParser> parser = brush->cursor->TouchInputParser();
  EXPECT_TRUE(parser->TouchBusy);
  EXPECT_FALSE(brush->cursor->icon->HasValidSVG());
  manager->SetEditMode(true);
  HDPaintableSurface::PaintParams paint = HDPaintableSurface::PaintParams::Blank();
  paint.AllowedSurfaces = HDPaintableSurface::PaintParams::Surface::All;
  brush->StartDrag(paint, {"paint_rose", CatalogCategory::Paint});
  EXPECT_FALSE(parser->TouchBusy);
  EXPECT_TRUE(brush->cursor->icon->HasValidSVG());
  brush->StopDrag(VTouch(), true);
  EXPECT_TRUE(parser->TouchBusy);
  EXPECT_FALSE(brush->cursor->icon->HasValidSVG());
}

// Each drawing of a surface shows the one of a paint's colours that its material's mix chooses.
TEST_F(FurnishedRoom, APaintColoursWallsAndFloorsEachInTheirOwnColour) {
  HDPaintableSurface::PaintParams paint = HDPaintableSurface::PaintParams::Blank();
  paint.AllowedSurfaces = HDPaintableSurface::PaintParams::Surface::All;
  paint.FrontWallsColor = Color(1, 0, 0, 1);
  paint.FloorColor = Color(0, 0, 1, 1);
  const auto colourOf = [](const Ref<HDPaintableSurface>& surface) {
    return surface->SvgMeshesToPaint()
        .First()
        ->GetComponent<SvgMeshInterfaceMaterialOverrider>()
        ->sourceMaterial->MainColor();
  };
  int painted = 0;
  for (const Ref<HDPaintableSurface>& surface : Scenes::FindAll<HDPaintableSurface>()) {
    EXPECT_TRUE(surface->MatchesType(paint.AllowedSurfaces));
    surface->SetCatalogInfoAndApplyPaint(paint, {"paint_test", CatalogCategory::Paint});
    EXPECT_EQ(colourOf(surface), surface->surfaceType == HDSurfType::Wall ? paint.FrontWallsColor : paint.FloorColor);
    EXPECT_EQ(surface->initialCatalogSwatchInfo.Id, "paint_test");
    ++painted;
  }
  EXPECT_EQ(painted, 3);
}

// The first visit hides the catalog's handle, until edit mode has been opened and closed; the next points out the
// things to play with, each category's button bouncing until one of them is opened.
TEST_F(FurnishedRoom, TheFirstVisitLeadsToEditModeAndTheNextToTheThingsToPlayWith) {
  const Ref<Node> handle = Scenes::Find<HideHandle>(Search::IncludeInactive)->node();
  EXPECT_FALSE(handle->IsActiveSelf());
  EXPECT_TRUE(Onboarding::ShouldIntroduceHomeDesignerInterior());
  manager->SetEditMode(true);
  Frame::StepSeconds(1.5f);
  manager->SetEditMode(false);
  EXPECT_FALSE(Onboarding::ShouldIntroduceHomeDesignerInterior());
  EXPECT_FALSE(handle->IsActiveSelf()) << "hidden for the whole visit";

  const Ref<HomeDesignerInteriorOnboardingBehaviour> onboarding =
      Scenes::Find<HomeDesignerInteriorOnboardingBehaviour>();
  onboarding->IntroducePlaysetObjects();
  EXPECT_TRUE(onboarding->IsBouncing(CatalogCategory::Food));
  EXPECT_TRUE(onboarding->IsBouncing(CatalogCategory::BathroomStuff));
  EXPECT_FALSE(onboarding->IsBouncing(CatalogCategory::Chairs));
  const Ref<Node> badge = Scenes::Find<EditModeButton>(Search::IncludeInactive)->NewPONotification;
  EXPECT_TRUE(badge->IsActiveSelf());
  for (const Ref<CategoryButton>& button : Scenes::FindAll<CategoryButton>(Search::IncludeInactive)) {
    if (button->GetCategory() == CatalogCategory::Food) button->OnPointerClick({});
  }
  EXPECT_FALSE(onboarding->IsBouncing(CatalogCategory::Food));
  EXPECT_TRUE(onboarding->IsBouncing(CatalogCategory::BathroomStuff)) << "the others go on";
  EXPECT_FALSE(badge->IsActiveSelf());
  EXPECT_FALSE(Onboarding::ShouldIntroduceHomeDesignerPlaysetObjects());
}

// Each thing of an arrangement gets an id of its own, made in a house, with its own template's GUID; one put away in
// the arrangement stays put away, and is loaded a frame later.
TEST_F(FurnishedRoom, AnArrangementGivesEachOfItsThingsTheIdentityOfItsOwnTemplate) {
  manager->SetEditMode(true);
  const Ref<HDFurniture> tray = Add("hd_test_combo", {10, -5});
  ASSERT_TRUE(tray);
  const Ref<Node> root = tray->MainComponentContainer()->transform();
  const Ref<Node> cup = root->Find("Cup"), mug = root->Find("Mug");
  ASSERT_TRUE(cup && mug);
  EXPECT_FALSE(mug->IsActiveSelf());
  for (const Ref<Node>& node : {root, cup, mug}) {
    const SaveState& state = node->GetComponent<ComponentContainer>()->MySaveState;
    EXPECT_TRUE(state.MyID.IsHDInstantiated()) << node->Name;
    EXPECT_FALSE(state.TemplateGUID.empty()) << node->Name;
    EXPECT_EQ(node->GetComponent<ComponentContainer>()->LoadedThis, ComponentContainer::LoadType::LOADED) << node->Name;
  }
  EXPECT_NE(cup->GetComponent<ComponentContainer>()->MySaveState.TemplateGUID,
            mug->GetComponent<ComponentContainer>()->MySaveState.TemplateGUID);
  EXPECT_EQ(cup->Parent(), root) << "back on the tray";
}

}  // namespace
