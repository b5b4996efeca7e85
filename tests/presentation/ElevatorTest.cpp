/*
 * Rides a lift between two floors, each a scene of its own, and checks the door, the needle, the
 * button frames and the scene in which the ride ends. Both floors are built from one JSON
 * template. A press goes to the cabin, which closes its door, waits, changes the scene, and opens
 * the door again on arrival. The cabin is replaced along with the scene, so the helpers look it up
 * at each call and no test keeps hold of one.
 */
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/GlobalSaveMetaData.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/photo/RecordingManager.h"
#include "presentation/scenery/Elevator.h"
#include "presentation/scenery/SceneObject.h"
#include "tests/support/Support.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr const char* kGround = "DadiMallGroundLevel";
constexpr const char* kFashion = "DadiMallFashionLevel";  // Its camera starts at x 5.71.
constexpr float kGroundAngle = 10, kFashionAngle = 50;    ///< Degrees of the floor needle.

/// Two floors of a building, each with a cabin whose door opens on a tappable and whose needle shows the floor.
class ElevatorTest : public testing::Test {
 protected:
  ElevatorTest() {
    const auto frames = Assets::Create<MeshAnimationAsset>();
    for (const char* frame : {"normal", "selected", "refused"})
      frames->frameReferences.Add(SVGMeshResource::Reference::Named("Test", frame));
    // The floors name this asset by its path, so it has to be registered before the first of them
    // is entered.
    Assets::Register("Test/ElevatorButton", frames);
    for (const char* floor : {kGround, kFashion}) world.AddLocation(floor, Floor());
    TestWorld::Enter(kGround);
  }
  ~ElevatorTest() override {
    // Some of the refusal cases set these two flags, which outlive the scene and would block
    // presses in later tests.
    LoadingManager::LockGuiInteractions = false;
    TouchParserManager::Instance()->BlockAllInputs = false;
  }

  // Doubled braces come out as single ones in the JSON. {0} and {1} are the scene names and {2}
  // and {3} the needle angles, so on either floor button 0 leads to the ground level and button 1
  // to the fashion level.
  static Data Floor() {
    return Data::FromJson(fmt::format(R"([
      {{"name": "Cabin", "components": [
        {{"class": "BoxCollider", "Size": [2, 2]}},
        {{"class": "Elevator", "MySaveState": {{"ignoreSerialize": true}}, "SurfaceCollider": {{"Type": "Normal"}},
          "Buttons": [{{"SceneName": "{0}", "TouchParser": "Ground", "animator": "Ground", "FloorArrowAngle": {2}}},
                      {{"SceneName": "{1}", "TouchParser": "Fashion", "animator": "Fashion", "FloorArrowAngle": {3}}}],
          "AnimatedDoor": "Door", "PostCloseDoorTime": 1, "floorArrow": "Needle", "floorArrowSpeed": 0.5,
          "shouldMoveVertically": true, "verticalMoveTransforms": ["Box"], "verticalMoveRange": [-3, 3],
          "verticalMoveSpeed": 2}}],
        "children": [
          {{"name": "Door", "components": [
            {{"class": "SceneObject", "MySaveState": {{"ignoreSerialize": true}}, "Tappable": {{"Enabled": true}}}}]}},
          {{"name": "Ground", "components": [{{"class": "CollisionArea"}}, {{"class": "TouchInputParser", "CBArea": "."}},
                                            {{"class": "MeshAnimator", "AnimationAsset": "Test/ElevatorButton"}}]}},
          {{"name": "Fashion", "components": [{{"class": "CollisionArea"}}, {{"class": "TouchInputParser", "CBArea": "."}},
                                             {{"class": "MeshAnimator", "AnimationAsset": "Test/ElevatorButton"}}]}},
          {{"name": "Needle"}},
          {{"name": "Box"}}]}},
      {{"name": "Recorder", "components": [{{"class": "RecordingManager"}}]}},
      {{"name": "Back", "components": [{{"class": "BackButton"}}]}}])",
                                      kGround, kFashion, kGroundAngle, kFashionAngle));
  }

  static Ref<Elevator> Cabin() { return Elevator::CurrentSceneElevator; }
  static TappableObject& Door() { return Cabin()->AnimatedDoor->Tappable; }
  static int FrameOf(int button) { return Cabin()->Buttons[button].animator->CurrentFrame; }
  static float Needle() { return Cabin()->floorArrow->LocalEulerAngles().z; }
  /// As a finger lifted on the button does it.
  static void Press(int button) {
    const Ref<TouchInputParser> parser = Cabin()->Buttons[button].TouchParser;
    // Raised on the parser itself, past the input queue, so a refusal in these tests has to come
    // from whoever listens to this event.
    parser->OnReleaseWithParser.Raise(VTouch(), true, parser);
  }

  /// Until the floor's cabin has had its first frame.
  static bool RideTo(const std::string& floor) {
    // Gives up after 600 frames, so a ride that never arrives fails the test and does not hang it.
    for (int frame = 0; frame < 600 && PlaysetPlugin::CurrentSceneName() != floor; ++frame) Frame::Step();
    Frame::Step(2);
    return PlaysetPlugin::CurrentSceneName() == floor;
  }

  TestWorld world;
  // Lives as long as the test, so it still holds the lines of cabins whose scenes are gone.
  LogCapture log;
};

TEST_F(ElevatorTest, ARideClosesTheDoorGoesUpAndOpensItOnTheOtherFloor) {
  Door().TurnOn(true);
  Press(1);
  EXPECT_EQ(FrameOf(1), Elevator::Button::kSelected);
  // The door is already shut, but PostCloseDoorTime is one second, so after half a second the
  // scene has not changed yet.
  Frame::StepSeconds(0.5f);
  EXPECT_FALSE(Door().IsOn());
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), kGround);

  ASSERT_TRUE(RideTo(kFashion));
  EXPECT_EQ(GlobalSaveMetaData::TryGetCameraPositionForScene(kFashion), 5.71f);
  EXPECT_FALSE(Door().IsOn()) << "the door opens once the cabin has come up";
  EXPECT_EQ(FrameOf(0), Elevator::Button::kNormal);
  // This button belongs to the new scene and was never pressed there; the cabin marks the floor it
  // has arrived at.
  EXPECT_EQ(FrameOf(1), Elevator::Button::kSelected);
  Frame::StepSeconds(2);
  EXPECT_TRUE(Door().IsOn());
  // By the time the door is open, the moving box has come to rest at 0, the middle of its range
  // from -3 to 3.
  EXPECT_FLOAT_EQ(Cabin()->verticalMoveTransforms[0]->LocalPosition().y, 0);

  Press(0);
  ASSERT_TRUE(RideTo(kGround));
  Frame::StepSeconds(2);
  // Each line names the floors by their button numbers, then the stage and the direction. A ride
  // writes one line on leaving and one on arriving, and going from 0 to 1 counts as up.
  for (const char* line :
       {"0 -> 1, Leaving, GoUp", "0 -> 1, Arriving, ComeUp", "1 -> 0, Leaving, GoDown", "1 -> 0, Arriving, ComeDown"}) {
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

TEST_F(ElevatorTest, PressingTheCurrentFloorWhileArrivingStillOpensTheDoor) {
  Press(1);
  ASSERT_TRUE(RideTo(kFashion));
  // RideTo returns before the door has opened, so this press falls within the arrival and must not
  // cancel the opening.
  Press(1);
  Frame::StepSeconds(2);
  EXPECT_TRUE(Door().IsOn());
}

TEST_F(ElevatorTest, AButtonRefusedWhileRecordingShowsSoForHalfASecond) {
  Scenes::Find<RecordingManager>()->OnStartRecord.Raise();
  Press(1);
  EXPECT_EQ(FrameOf(1), Elevator::Button::kRefused);
  Frame::StepSeconds(0.6f);
  EXPECT_EQ(FrameOf(1), Elevator::Button::kNormal);

  // Leaving the preview ends what the start of the recording began, and the same button is
  // accepted again.
  Scenes::Find<RecordingManager>()->OnExitPreview.Raise();
  Press(1);
  EXPECT_TRUE(RideTo(kFashion)) << "a refusal leaves the buttons free";
}

struct Refusal {
  const char* name;
  int button;
  // Run inside the test, once the fixture has built the world, and not while the cases are being
  // listed.
  void (*prepare)();
};

class RefusedPressTest : public ElevatorTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPressTest, StaysOnTheFloorWhileTheNeedleTurns) {
  GetParam().prepare();
  Press(GetParam().button);
  // Well beyond the one-second wait after the door closes, so a ride that had been accepted would
  // show as a change of scene.
  Frame::StepSeconds(5);
  EXPECT_EQ(PlaysetPlugin::CurrentSceneName(), kGround);
  // A refused press still turns the needle to the floor that was asked for: 10 for button 0, 50
  // for button 1.
  EXPECT_FLOAT_EQ(Needle(), GetParam().button == 0 ? kGroundAngle : kFashionAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, RefusedPressTest,
    testing::Values(Refusal{"ThisFloor", 0, [] {}},
                    Refusal{"LockedInterface", 1, [] { LoadingManager::LockGuiInteractions = true; }},
                    Refusal{"BlockedInput", 1, [] { TouchParserManager::Instance()->BlockAllInputs = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The door is the first child in the cabin's JSON, and the only one with a SceneObject.
TEST_F(ElevatorTest, TheSeatIsWhatStandsFirstInTheCabin) { EXPECT_EQ(Cabin()->GetSeat(), Cabin()->AnimatedDoor); }

}  // namespace
