/*
 * Checks how a piece of furniture finds its place on walls and floors, and how the state around it
 * changes. A fitting context is built over surfaces, RecalculateCollisionData cuts the obstructors
 * out of them for one piece height, and Fit then moves the segment it is given and returns the
 * chosen surface, or null. Later tests take a surface's outline, the vote on edit mode, the record
 * of running drags and the registration of obstructors one at a time. The last test joins
 * surfaces, obstructors and fitting on spawned content.
 */
#include "engine/physics/Collider.h"
#include "homedesigner/interior/HDFurnishableSurface.h"
#include "homedesigner/interior/HDFurnitureFittingContext.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "homedesigner/interior/HDSurfaceObstructor.h"
#include "placement/CollisionArea.h"
#include "tests/support/Content.h"

namespace {

using HQuads::HLineSegment;

/// A wall or floor given straight as quads.
class Surface : public Behaviour, public IHDSurface {
 public:
  HDSurfType type = HDSurfType::Floor;
  List<HQuads::HQuad> quads;

  bool MatchesType(HDSurfType t) const override { return t == type; }
  const List<HQuads::HQuad>& HQuads() const override { return quads; }
};

// An obstacle whose answers are set by hand. With `fixed` true it still blocks when the context is
// told to ignore other pieces; with false it then drops out.
struct Block : ISurfaceObstructor {
  Block(Rect rect, HDSurfType type, bool fixed) : rect(rect), type(type), fixed(fixed) {}
  Rect GetVudizCollisionRect() const override { return rect; }
  HDSurfType SurfaceType() const override { return type; }
  bool CantIgnore() const override { return fixed; }
  Rect rect;
  HDSurfType type;
  bool fixed;
};

Ref<Surface> MakeSurface(HDSurfType type, Rect box) {
  const Ref<Surface> surface = Make<Surface>(type == HDSurfType::Wall ? "Wall" : "Floor");
  surface->type = type;
  // One quad is enough for a rectangle: the box {0, 2, 20, 6} becomes a top edge at y 8 and a
  // bottom edge at y 2, each starting at x 0 and 20 wide.
  surface->quads.Add({HLineSegment(box.x, box.y + box.height, box.width), HLineSegment(box.x, box.y, box.width)});
  return surface;
}

/// A wall from y 2 to 8 above a floor from y -4 to 2, both 20 wide.
class Room : public testing::Test {
 protected:
  Ref<Surface> wall = MakeSurface(HDSurfType::Wall, {0, 2, 20, 6});
  Ref<Surface> floor = MakeSurface(HDSurfType::Floor, {0, -4, 20, 6});
  // Spans x 30 to 40 at the floor's own height, so between x 20 and 30 there is a gap where a
  // segment lies on neither.
  Ref<Surface> otherFloor = MakeSurface(HDSurfType::Floor, {30, -4, 10, 6});
};

TEST_F(Room, APieceFitsNearestOnItsOwnKindOfSurfaceClearOfWhatBlocks) {
  HDFurnitureFittingContext<Surface> floors({floor, otherFloor});
  const Block window({4, 3, 4, 3}, HDSurfType::Wall, true);
  const Block bed({4, -3, 6, 2}, HDSurfType::Floor, false);
  const Block chest({12, -3, 2, 1}, HDSurfType::Floor, true);
  floors.RecalculateCollisionData(1, {&window, &bed, &chest}, false);
  struct Case {
    const char* what;
    HLineSegment from;
    bool ignoring;
    // Empty for two different outcomes, told apart below by the width: no surface takes the piece,
    // or one does but the exact place is left open.
    std::optional<HLineSegment> to;
  };
  for (const Case& c : {
           Case{"on free floor", {1, 0, 2}, false, HLineSegment(1, 0, 2)},
           Case{"a window does not block the floor", {5, 1.5f, 2}, false, HLineSegment(5, 1.5f, 2)},
           Case{"from over the bed down to the floor's front edge, which the bed grown by the piece's height reaches",
                {6, -3.5f, 2},
                false,
                HLineSegment(6, -4, 2)},
           Case{"ignoring other pieces, over the bed", {6, -3.5f, 2}, true, HLineSegment(6, -3.5f, 2)},
           Case{"a fixed block still counts", {12.5f, -3.5f, 1}, true, std::nullopt},
           Case{"too wide for any floor", {0, 0, 25}, false, std::nullopt},
       }) {
    // The blocked areas are worked out afresh for each case. Were they to pile up, the bed cut out
    // by the earlier cases would still push the piece away in the case that ignores it.
    floors.RecalculateCollisionData(1, {&window, &bed, &chest}, c.ignoring);
    // Fit writes the place it finds into its argument, so it gets a copy and `c.from` stays as it
    // was for the comparison below.
    HLineSegment segment = c.from;
    const Ref<Surface> chosen = floors.Fit(segment);
    if (!c.to) {
      // Both floors together offer at most 20 in one stretch, so a width of 25 fits nowhere; the
      // segment must then come back unmoved.
      if (c.from.width > 20) {
        EXPECT_FALSE(chosen) << c.what;
        EXPECT_EQ(segment, c.from) << c.what;
      } else {
        EXPECT_TRUE(chosen) << c.what;
        // The chest covers y -3 to -2 and a piece of height 1 reaches up from its foot, so feet
        // between y -4 and -2 are barred over x 12 to 14. The comparisons are strict because
        // touching the edge of that area is allowed.
        EXPECT_FALSE(segment.x < 14 && segment.Right() > 12 && segment.y > -4 && segment.y < -2) << c.what;
      }
      continue;
    }
    EXPECT_EQ(chosen, floor) << c.what;
    EXPECT_NEAR(segment.x, c.to->x, 1e-4f) << c.what;
    EXPECT_NEAR(segment.y, c.to->y, 1e-4f) << c.what;
  }
}

TEST_F(Room, ThePlaceNearestOverAllSurfacesWinsAndTheFirstOnATie) {
  // Lies exactly where `floor` does, so any place on one is equally near on the other and only
  // their order in the list can decide.
  const Ref<Surface> twin = MakeSurface(HDSurfType::Floor, {0, -4, 20, 6});
  HDFurnitureFittingContext<Surface> floors({floor, twin, otherFloor});
  floors.RecalculateCollisionData(1, {}, false);
  // Width 2 puts the last start on `floor` at x 18, 9 away from 27, while `otherFloor` begins 3
  // away at x 30. It wins although it comes last in the list.
  HLineSegment segment(27, 0, 2);
  EXPECT_EQ(floors.Fit(segment), otherFloor);
  EXPECT_EQ(segment, HLineSegment(30, 0, 2));
  segment = {5, 5, 2};
  EXPECT_EQ(floors.Fit(segment), floor);
  segment = {5, 0, 2};
  // The rectangle limits where the foot may go: x 10 to 14 and y -1 to 0. The segment keeps its y,
  // which lies on the upper edge, and slides from x 5 to 10.
  EXPECT_EQ(floors.Fit(segment, {10, -1, 4, 1}), floor);
  EXPECT_EQ(segment, HLineSegment(10, 0, 2));
  segment = {5, 0, 2};
  EXPECT_FALSE(floors.Fit(segment, {50, 50, 0, 0})) << "a rectangle of zero size elsewhere still clips";
}

TEST(HDFurnishableSurface, CutsItsOutlineOnceWhereItStands) {
  const Ref<Node> node = Node::Create("Wall");
  node->SetLocalPosition({10, 1, 0});
  node->AddComponent<PolygonCollider>()->Points = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  const Ref<HDFurnishableSurface> wall =
      node->AddComponent<HDFurnishableSurface>([](auto& made) { made.surfaceType = HDSurfType::Wall; });
  // Index 1 is the body of the rectangle; index 0 is the thin sliver that splitting leaves along
  // its lower edge.
  const Rect box = wall->HQuads()[1].GetBoundingBox();
  EXPECT_NEAR(box.x, 10, 1e-4f);
  EXPECT_NEAR(box.width, 4, 1e-4f);
  node->SetLocalPosition({0, 0, 0});
  // The node has moved back to 0, yet the quads stay at x 10: they are in world space and are not
  // cut again when the node moves.
  EXPECT_NEAR(wall->HQuads()[1].GetBoundingBox().x, 10, 1e-4f);
  EXPECT_TRUE(wall->MatchesType(HDSurfType::Wall));
  EXPECT_FALSE(wall->MatchesType(HDSurfType::Floor));
}

TEST(HDSceneManager, ASwitchIsAskedOfEveryoneInTurnAndTheFirstRefusalStopsIt) {
  const Ref<HDSceneManager> manager = Make<HDSceneManager>("Manager");
  std::vector<int> asked;
  std::vector<bool> changed, blocked;
  bool secondAllows = false;
  // The comma expression notes who was asked and then gives the vote, so `asked` shows the order
  // as well as where the asking stopped.
  manager->OnEditModeChanging.Add([&](bool) { return asked.push_back(1), true; });
  manager->OnEditModeChanging.Add([&](bool) { return asked.push_back(2), secondAllows; });
  manager->OnEditModeChanging.Add([&](bool) { return asked.push_back(3), true; });
  manager->OnEditModeChanged.Add([&](bool active) { changed.push_back(active); });
  manager->OnEditModeChangeBlocked.Add([&](bool active) { blocked.push_back(active); });
  manager->SetEditMode(true);
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  // The blocked event carries the mode that was asked for, not the one that stays in force.
  EXPECT_EQ(blocked, std::vector<bool>{true});
  EXPECT_FALSE(manager->IsEditModeActive());
  secondAllows = true;
  manager->SetEditMode(true);
  // Edit mode is already on here, so this call must not raise OnEditModeChanged again; `changed`
  // holds one entry at the end.
  manager->SetEditMode(true);
  EXPECT_TRUE(manager->IsEditModeActive());
  EXPECT_EQ(changed, std::vector<bool>{true});
}

// A second swatch taken while the brush is held starts the same drag again: one release still ends it.
TEST(HDSceneFurnishingContext, ADragStartedTwiceEndsWithItsOneRelease) {
  HDSceneFurnishingContext context;
  int ended = 0;
  context.OnLastDragEnded.Add([&] { ++ended; });
  const ObjectId brush = Node::Create("Brush")->Id();
  const ObjectId chair = Node::Create("Chair")->Id();
  context.RegisterStartDrag(brush);
  context.RegisterStartDrag(chair);
  // Drags are told apart by id and not counted: three starts and two ends would leave a plain
  // counter at 1, and the drag would never finish.
  context.RegisterStartDrag(brush);
  context.RegisterEndDrag(brush);
  EXPECT_TRUE(context.IsDraggingInProgress());
  context.RegisterEndDrag(chair);
  EXPECT_FALSE(context.IsDraggingInProgress());
  EXPECT_EQ(ended, 1);
}

TEST(HDSurfaceObstructor, RegistersOnceWhenTheManagerComesAfterIt) {
  const Ref<Node> window = Node::Create("Window");
  window->AddComponent<CollisionArea>();
  const Ref<HDSurfaceObstructor> obstructor = window->AddComponent<HDSurfaceObstructor>();
  EXPECT_FALSE(obstructor->IsRegistered());
  const Ref<HDSceneManager> manager = Make<HDSceneManager>("Manager");
  int changes = 0;
  // Subscribed before the first frame step, so the late registration is counted too. The two
  // changes are that one and the removal when the window is switched off.
  manager->FurnishingContext().OnActiveObstructorsChange.Add([&](const ISurfaceObstructor*) { ++changes; });
  Frame::Step(2);
  EXPECT_TRUE(obstructor->IsRegistered());
  EXPECT_EQ(manager->FurnishingContext().ListActiveObstructors().Count(), 1);
  window->SetActive(false);
  EXPECT_TRUE(manager->FurnishingContext().ListActiveObstructors().Empty());
  EXPECT_EQ(changes, 2);
}

}  // namespace

namespace {

// The shipped room: two walls and a floor, and windows that keep wall furniture off them.
TEST(HDRoom, AWallPieceFitsBetweenTheWindowsOfTheRoom) {
  SpawnYaml(R"(
Furnishing: {from: hd_room}
Window1: {from: hd_window, with: {box: [678, -582, 1242, -52]}}
Window2: {from: hd_window, with: {box: [2028, -582, 2592, -52]}}
)");
  Frame::Step(2);
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->FurnishingContext().ListActiveObstructors().Count(), 2);
  List<Ref<HDFurnishableSurface>> walls;
  // The search also returns the floor, which must not be offered to a piece that hangs on a wall.
  for (const Ref<HDFurnishableSurface>& surface : Scenes::FindAll<HDFurnishableSurface>()) {
    if (surface->MatchesType(HDSurfType::Wall)) walls.Add(surface);
  }
  ASSERT_EQ(walls.Count(), 2);
  EXPECT_TRUE(walls[0]->wallCarpetsParent);
  HDFurnitureFittingContext<HDFurnishableSurface> context(walls);
  context.RecalculateCollisionData(1.5f, manager->FurnishingContext().ListActiveObstructors(), false);
  HLineSegment picture(9, 3, 2);  // Over the first window.
  EXPECT_EQ(context.Fit(picture), walls[0]);
  // The first window's box in units is x 6.78 to 12.42 and y 0.52 to 5.82, its pixels divided by
  // 100 with y turned over. The picture is 1.5 high, so it is clear when it lies wholly left,
  // right, above or below, and touching counts as clear.
  const bool clear = picture.Right() <= 6.78f + 1e-3f || picture.x >= 12.42f - 1e-3f || picture.y >= 5.82f - 1e-3f ||
                     picture.y + 1.5f <= 0.52f + 1e-3f;
  EXPECT_TRUE(clear) << picture.x << ", " << picture.y;
}

}  // namespace
