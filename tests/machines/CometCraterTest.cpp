/*
 * Builds a comet ride by hand, starts it with its button and steps frames until the ride has gone
 * up, come down and settled. MakeCrater keeps the button, sky and seat in the fixture, so that a
 * test can watch the parts that the crater moves and paints. The day flag belongs to Sun itself
 * and not to a scene, so it is set before each ride, and the night test puts it back to day.
 */
#include "behaviours/ShakeBehaviour.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "machines/CometCrater.h"
#include "presentation/sky/Sun.h"
#include "tests/rides/Fairground.h"

namespace {

class Comet : public Fairground {
 protected:
  /// A crater whose seat rests at 0.5, is shot up to 3 after a shake of a second, and whose floor lies at -0.3,
  /// under a sky of two vertices, one below its middle and one above, with no sun in the scene.
  Ref<CometCrater> MakeCrater() {
    button = MakeSwitch("CometButton");
    const Ref<Node> skyNode = Node::Create("Sky");
    sky = skyNode->AddComponent<MeshRenderer>();
    const Ref<Mesh> mesh = sky->OwnMesh();
    mesh->SetVertices({{0, -1, 0}, {0, 1, 0}});
    // The node is woken only after the seat, its shake and the crater's fields are set, so the
    // crater never starts half configured.
    const Ref<Node> node = Asleep("Comet");
    seat = Node::Create("Seat", node);
    seat->SetLocalPosition({0, 0.5f, 0});
    seat->AddComponent<ShakeBehaviour>([](ShakeBehaviour& made) { made.duration = 1; });
    const Ref<CometCrater> crater = node->AddComponent<CometCrater>([&](CometCrater& made) {
      made.couch = seat;
      made.playButton = button;
      made.defaultPosition = 0.5f;
      made.topPosition = 3;
      made.bottomPosition = -0.3f;
      made.skyMeshFilter = sky;
    });
    node->SetActive(true);
    Frame::Step();
    return crater;
  }

  Ref<EffectObject> button;
  Ref<MeshRenderer> sky;
  Ref<Node> seat;
};

TEST_F(Comet, ARideGoesUpIsPaintedUnderTheDaySkyFallsIntoTheCraterAndComesToRestAgain) {
  Sun::SetIsDay(true);
  const Ref<CometCrater> crater = MakeCrater();
  const List<Color32> drawn = sky->OwnMesh()->Colors();
  button->Tappable.TurnOn();
  EXPECT_EQ(crater->state, CometCrater::CometCraterState::MovingUp);
  EXPECT_TRUE(button->Tappable.TouchParser->TouchBusy);
  // A tenth of a second short of the shake's one second, so the seat must still be at rest and the
  // sky unpainted.
  Run(0.9f);
  EXPECT_FLOAT_EQ(seat->LocalPosition().y, 0.5f) << "it rises only when its shake is over";
  EXPECT_EQ(sky->OwnMesh()->Colors(), drawn);

  while (crater->state == CometCrater::CometCraterState::MovingUp) Frame::Step();
  // The loop stops on the first frame after the rise, when the seat may have gone a little past 3.
  EXPECT_GE(seat->LocalPosition().y, 3);
  // One colour for each vertex, in the mesh's order: the vertex at y -1 takes the first and the
  // one at y 1 the second.
  const List<Color32> painted{Sun::DefaultSkyColorDay, Sun::DefaultSkyColorDay2};
  EXPECT_EQ(sky->OwnMesh()->Colors(), painted) << "a sky where no sun stands takes a sun's own colours";
  EXPECT_TRUE(button->Tappable.TouchParser->TouchBusy) << "a tap in the air does nothing";

  while (crater->state == CometCrater::CometCraterState::MovingDown) Frame::Step();
  EXPECT_EQ(crater->state, CometCrater::CometCraterState::MovingBackUp);
  EXPECT_FALSE(button->Tappable.TouchParser->TouchBusy) << "free again from the crash on";
  Run(10);
  EXPECT_EQ(crater->state, CometCrater::CometCraterState::None);
  EXPECT_NEAR(seat->LocalPosition().y, 0.5f, 0.05f);
  EXPECT_FALSE(button->Tappable.IsOn());
}

TEST_F(Comet, BeforeDawnTheSkyAtTheTopTakesTheNightsColours) {
  Sun::SetIsDay(false);
  const Ref<CometCrater> crater = MakeCrater();
  // Called directly, since the colours depend on the day flag and need no ride.
  crater->UpdateSkyMeshColors();
  const List<Color32> painted{Sun::DefaultSkyColorNight, Sun::DefaultSkyColorNight2};
  EXPECT_EQ(sky->OwnMesh()->Colors(), painted);
  Sun::SetIsDay(true);
}

}  // namespace
