/*
 * Checks a light that changes colour with an animation, and a knob that trembles under the finger.
 * The light tests jump the animator to a frame, step, and read either the prop's light or the wall
 * it shines on. The vibration tests send pointer events straight to the trigger and watch the
 * knob's scale. Its random jitter is judged by its largest swing or by the draws it leaves
 * untouched.
 */
#include "behaviours/AnimationLightSyncer.h"
#include "behaviours/VibrateOnDrag.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerTrigger.h"
#include "presentation/light/PlaysetLitObject.h"
#include "presentation/light/SceneLighting.h"
#include "tappables/EffectObject.h"
#include "tests/behaviours/AnimatedProp.h"
#include "tests/engine/TestView.h"
#include "tests/support/Support.h"

namespace {

TEST(AnimationLightSyncer, BlendsItsLightThroughItsColoursOverThePlay) {
  FreshScene scene;
  const auto node = Node::Create("Disco ball");
  const auto prop = node->AddComponent<EffectObject>([](EffectObject& made) { made.LightComponent.Enabled = true; });
  const auto animator = AddAnimator(node, MakeSquaresAnimation(5, "disco"));
  node->AddComponent<AnimationLightSyncer>([&](AnimationLightSyncer& made) {
    made.animator = animator;
    made.colors = {Color32(255, 0, 0), Color32(0, 255, 0), Color32(0, 0, 255)};
  });
  // The five frames are spread over three colours, so the last frame, 4, falls on the last colour.
  // Frame 1 is a quarter of the way, which is half way between red and green, and frame 2 is green
  // itself.
  const std::tuple<int, Color> kFrames[] = {
      {0, Color(1, 0, 0)}, {1, Color(0.5f, 0.5f, 0)}, {2, Color(0, 1, 0)}, {4, Color(0, 0, 1)}};
  for (const auto& [frame, color] : kFrames) {
    animator->Jump(frame);
    Frame::Step();
    EXPECT_EQ(prop->LightComponent.lightColor, color) << frame;
  }
}

// A wall beside the lamp takes each colour of its light as the wall is drawn, though neither the wall nor the lamp
// moves.
TEST(AnimationLightSyncer, WhatItsLightShinesOnTakesEachOfItsColoursAsItIsDrawn) {
  FreshScene scene;
  const Ref<Camera> camera = OpenTestView();
  camera->node()->AddComponent<SceneLighting>();
  const auto wall = Make<MeshRenderer>("Wall");
  wall->SharedMesh = Mesh::UnitQuad();
  wall->Materials = {Material::Default(Shader::kOpaque)};
  wall->node()->AddComponent<PlaysetLitObject>();
  const auto node = Node::Create("Disco ball");
  node->SetPosition({1, 0, 0});
  node->AddComponent<EffectObject>([](EffectObject& made) {
    made.LightComponent.Enabled = true;
    made.Tappable.State = TappableObject::StateEnum::On;
  });
  const auto animator = AddAnimator(node, MakeSquaresAnimation(5, "disco"));
  node->AddComponent<AnimationLightSyncer>([&](AnimationLightSyncer& made) {
    made.animator = animator;
    made.colors = {Color32(255, 0, 0), Color32(0, 0, 255)};
  });
  SceneLighting::Instance()->EnableLightLevelOverride(0);  // Dark, so that the lamp's pool shows.

  const PropertyId globalLight("_GlobalLight");
  // Going back to frame 0 shows that the wall follows the light each time, and did not just take
  // one new colour.
  for (const int frame : {0, 4, 0}) {
    animator->Jump(frame);
    Frame::Step(3);
    // This is read from the wall's own properties and not from the shader globals, since the
    // lamp's colour is wanted as it reaches this one object.
    const Color lit = wall->Properties.GetColor(globalLight);
    if (frame == 0) {
      EXPECT_GT(lit.r, lit.b + 0.3f) << "red";
    } else {
      EXPECT_GT(lit.b, lit.r + 0.3f) << "blue";
    }
  }
  // The scene and the screen are put back, so that the camera and view opened above do not carry
  // over into later tests.
  Scenes::LoadNow("Empty", Data::Array());
  Screen::Set({});
}

TEST(AnimationLightSyncer, WarnsOfALightThatIsNotEnabled) {
  FreshScene scene;
  LogCapture log;
  const auto node = Node::Create("Lamp");
  // The light component is left as it is made, not enabled. The warning names the node and comes
  // without a frame being stepped.
  node->AddComponent<EffectObject>();
  const auto animator = AddAnimator(node, MakeSquaresAnimation(2, "lamp"));
  node->AddComponent<AnimationLightSyncer>([&](AnimationLightSyncer& made) {
    made.animator = animator;
    made.colors = {Color32(255, 0, 0), Color32(0, 0, 255)};
  });
  EXPECT_TRUE(log.Contains("Lamp's LightSource isn't actually enabled!"));
}

TEST(VibrateOnDrag, TremblesWhilePressedMoreWhileDraggedAndSettlesWhenLetGo) {
  FreshScene scene;
  const auto knob = Node::Create("Knob");
  const auto trigger = knob->AddComponent<PointerTrigger>();
  knob->AddComponent<VibrateOnDrag>([&](VibrateOnDrag& made) {
    made.eventTrigger = trigger;
    made.vibratingTransforms = {knob};
    made.scalePower = 0.5f;
  });
  // Gives the largest departure of the scale from 1 over 30 frames. A single frame would say
  // little, because a random tremble may happen to pass close to 1.
  auto spread = [&] {
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      Frame::Step();
      largest = std::max(largest, std::abs(knob->LocalScale().x - 1));
    }
    return largest;
  };
  Frame::Step();
  EXPECT_EQ(spread(), 0);
  trigger->OnPointerDown({});
  const float pressed = spread();
  EXPECT_GT(pressed, 0.01f);
  // Pressing alone already trembles, so the drag is measured against that and not against rest.
  trigger->OnDrag({});
  EXPECT_GT(spread(), pressed);
  trigger->OnPointerUp({});
  // The tremble dies down gradually after release, so 60 frames are let go by before the one that
  // counts.
  spread();
  spread();
  EXPECT_LT(spread(), 0.01f);
}

// Its jitter is for show: a button that trembles on the map must not shift what the game draws by chance later.
TEST(VibrateOnDrag, TremblesOnAChanceOfItsOwn) {
  FreshScene scene;
  // Serves as the yardstick: its next draw must equal the next one from Random after the
  // trembling. If the knob had drawn from Random as well, the two would have drifted apart.
  const GamesChance untouched(7);
  const auto knob = Node::Create("Knob");
  const auto trigger = knob->AddComponent<PointerTrigger>();
  knob->AddComponent<VibrateOnDrag>([&](VibrateOnDrag& made) {
    made.eventTrigger = trigger;
    made.vibratingTransforms = {knob};
  });
  Frame::Step();
  trigger->OnPointerDown({});
  Frame::Step(20);
  // Makes sure that the knob did tremble, for otherwise the comparison below would hold without
  // proving anything.
  EXPECT_NE(knob->LocalScale().x, 1);
  EXPECT_EQ(Random::Value(), untouched.Next());
}

}  // namespace
