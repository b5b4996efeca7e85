/*
 * Spawns particle systems from JSON, as content does, steps time and checks how many particles
 * there are, where they are and which state the system is in. Effect builds the node around the
 * fields that a test gives, and State puts the three flags into words so that one comparison
 * covers them. Several expected numbers rest on default settings, such as a Lifetime and a
 * Duration of about one second, so a changed default shows up here.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Document.h"
#include "tests/support/Support.h"

namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  // Loading an empty scene removes the nodes that the test spawned, so none of its systems are
  // stepped in the next one.
  ~ParticleSystemTest() override { Scenes::LoadNow("Empty", Data::Array()); }

  static Ref<ParticleSystem> Effect(std::string_view fields, Ref<Node> parent = {}) {
    // The doubled braces are literal ones for fmt. The single pair near the end takes the fields.
    const Ref<Node> node = Document::Spawn(Data::FromJson(
        fmt::format(R"([{{"name": "Effect", "components": [{{"class": "ParticleSystem", {}}}]}}])", fields)))[0];
    node->SetParent(parent);
    return node->GetComponent<ParticleSystem>();
  }

  static std::string State(Ref<ParticleSystem> system) {
    return fmt::format("{}{}{}", system->IsPlaying() ? "playing " : "", system->IsEmitting() ? "emitting " : "",
                       system->IsAlive() ? "alive" : "over");
  }
};

TEST_F(ParticleSystemTest, PlayingEmittingAndAliveAreThreeThings) {
  const auto system = Effect(R"("Duration": 0.5, "RateOverTime": 20)");
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(State(system), "playing emitting alive");
  // At 0.6 seconds the Duration of 0.5 is past, so nothing new comes, but the last particles still
  // live.
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(State(system), "playing alive");
  Frame::StepSeconds(1);
  EXPECT_EQ(State(system), "over");

  system->Play();
  Frame::StepSeconds(0.3f);
  // Stop ends playing at once, where running out leaves the system playing until its last particle
  // is gone.
  system->Stop();
  EXPECT_EQ(State(system), "alive");
  Frame::StepSeconds(1.1f);
  EXPECT_EQ(State(system), "over");
}

TEST_F(ParticleSystemTest, EmitsWhatItsSettingsSay) {
  // Counts after 2.25 seconds. A rate of 10 gives 22 whole particles, and 12 after a delay of one
  // second. A burst without a time comes at 0, so one cycle gives 4 + 1. Looped, cycles start at
  // 0, 1 and 2 and the late burst comes twice: 3 * 4 + 2 = 14.
  const std::pair<const char*, int> cases[] = {
      {R"("RateOverTime": 10, "Looping": true)", 22},
      {R"("RateOverTime": 10, "Looping": true, "StartDelay": 1)", 12},
      {R"("RateOverTime": 10, "Looping": true, "MaxParticles": 7)", 7},
      {R"("RateOverTime": 10, "PlayOnActivate": false)", 0},
      {R"("Bursts": [4, {"Time": 0.5, "Count": 1}])", 5},
      {R"("Bursts": [4, {"Time": 0.5, "Count": 1}], "Looping": true)", 14},
  };
  for (const auto& [fields, expected] : cases) {
    const auto system = Effect(fields);
    // Longer than the test runs, so no particle dies and the count is all that were emitted.
    system->Lifetime = 10;
    Frame::StepSeconds(2.25f);
    EXPECT_EQ(system->ParticleCount(), expected) << fields;
  }
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndFollowTheirNode) {
  for (const ParticleSpace space : {ParticleSpace::Local, ParticleSpace::World}) {
    const auto system = Effect(R"("Direction": 90, "StartSpeed": 2, "Lifetime": 5, "Gravity": 0.1)");
    system->Space = space;
    // Turns the direction of 90 degrees back to 0, so the particle flies along x. Gravity still
    // pulls down the world's y.
    system->node()->SetEulerAngles({0, 0, -90});
    system->Emit(1);
    // Moved after emitting: a local particle is carried along, to 10 + 2 = 12, while a world one
    // stays on its course, at 2.
    system->node()->SetPosition({10, 0, 0});
    Frame::StepSeconds(1);
    // The fall is half of 9.81 * 0.1 over one second, about 0.49.
    const Vec3 expected(space == ParticleSpace::Local ? 12 : 2, -0.49f, 0);
    EXPECT_LT(Distance(system->WorldBounds().center, expected), 0.01f);
  }
}

TEST_F(ParticleSystemTest, ATrailIsSpreadAlongThePath) {
  const auto system = Effect(R"("RateOverDistance": 1, "StartSpeed": 0, "Space": "World")");
  Frame::Step();
  // Four units in one frame at one particle per unit: they must lie at 1, 2, 3 and 4, not all
  // where the node ended up.
  system->node()->SetPosition({4, 0, 0});
  Frame::Step();
  ASSERT_EQ(system->ParticleCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(system->Particles()[i].Position.x, i + 1);
}

TEST_F(ParticleSystemTest, SimulatingAheadPausesUntilPlayedAndReachesChildren) {
  constexpr const char* kStream = R"("RateOverTime": 20, "Looping": true, "PlayOnActivate": false)";
  const auto parent = Effect(kStream), child = Effect(kStream, parent->node());
  // Far more than a lifetime, so the stream is in its steady state: 20 a second living for about a
  // second.
  parent->Simulate(100);
  const float age = child->Particles().First().Age;
  Frame::Step();
  EXPECT_EQ(child->Particles().First().Age, age);
  parent->Play(Children::Without);
  Frame::Step();
  // Play goes on from the simulated state. A restart would have almost no particles after one
  // frame.
  EXPECT_NEAR(parent->ParticleCount(), 20, 1);
  EXPECT_TRUE(parent->IsEmitting() && child->IsPaused());
}

TEST_F(ParticleSystemTest, HidingKeepsParticlesAndDeactivatingEndsThem) {
  const auto system = Effect(R"("Bursts": [3])");
  Frame::Step();
  system->SetEnabled(false);
  system->SetEnabled(true);
  Frame::Step();
  EXPECT_EQ(system->ParticleCount(), 3);
  system->node()->SetActive(false);
  EXPECT_EQ(State(system), "over");
  // Activating plays the burst afresh, and the state shows it before the next frame has run.
  system->node()->SetActive(true);
  EXPECT_EQ(State(system), "playing emitting alive");
}

TEST_F(ParticleSystemTest, AnIdleSystemCostsTheFrameNothingUntilSomethingStartsInIt) {
  // The count is shared by all systems, so the test compares with what it was at the start.
  const int before = ParticleSystem::VisitedCount();
  List<Ref<ParticleSystem>> idle;
  for (int i = 0; i < 20; ++i) idle.Add(Effect(R"("RateOverTime": 10, "PlayOnActivate": false, "Lifetime": 0.5)"));
  const auto burst = Effect(R"("Bursts": [2], "Lifetime": 0.5)");
  Frame::Step();
  EXPECT_EQ(ParticleSystem::VisitedCount(), before + 1);

  // Each way of starting one brings it back, and it goes on as it would have.
  idle[0]->Play();
  idle[1]->Emit(3);
  idle[2]->Simulate(0.3f, Children::Without);
  idle[3]->Particles();
  Frame::StepSeconds(0.3f);
  EXPECT_EQ(State(idle[0]), "playing emitting alive");
  EXPECT_EQ(idle[1]->ParticleCount(), 3);
  EXPECT_EQ(State(idle[2]), "alive");
  // The burst and the first three. The fourth was only asked for its particles and had none, so it
  // is no longer visited.
  EXPECT_EQ(ParticleSystem::VisitedCount(), before + 4);
  Frame::StepSeconds(1);
  EXPECT_EQ(State(burst), "over");
  EXPECT_EQ(State(idle[1]), "over");
  EXPECT_EQ(ParticleSystem::VisitedCount(), before + 2);  // The one still emitting, and the paused one.
}

TEST_F(ParticleSystemTest, ADisabledSystemStillStartsWhenItsNodeComesBack) {
  for (const bool disabledWhileHidden : {false, true}) {
    const auto system = Effect(R"("RateOverTime": 10, "Lifetime": 5, "Looping": true)");
    // Stopped and emptied, the system falls idle in the half second below, so coming back has to
    // start it from nothing.
    system->Stop();
    system->Clear();
    Frame::StepSeconds(0.5f);
    // The system is disabled either before or after its node is hidden. In both cases it is still
    // disabled when the node returns, and must play again.
    if (!disabledWhileHidden) system->SetEnabled(false);
    system->node()->SetActive(false);
    if (disabledWhileHidden) system->SetEnabled(false);
    Frame::Step();
    system->node()->SetActive(true);
    Frame::StepSeconds(0.5f);
    EXPECT_EQ(State(system), "playing emitting alive") << disabledWhileHidden;
  }
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnInTheirColourAndSize) {
  Document::Spawn(
      Data::FromJson(R"([{"name": "Camera", "position": [0, 0, -5], "components": [{"class": "Camera"}]}])"));
  Effect(R"("Bursts": [1], "StartSpeed": 0, "StartSize": 2, "SizeOverLife": [1, 7], "StartColor": "#ffff00",
            "ColorOverLife": ["#ffffff", "#00ffff", "#00ffff", "#000000"])");
  // Half of the life has passed: the size is 2 times the middle of 1 and 7, so 8, and the colour
  // lies between the two equal middle keys. Yellow times cyan leaves green.
  Frame::StepSeconds(0.5f);
  const Ref<Texture> picture = Rendering::CaptureScreen();
  const Vec2i middle(picture->Width() / 2, picture->Height() / 2);
  const int inside = RoundToInt(3.4f / 7.68f * middle.y);
  EXPECT_EQ(picture->Pixel(middle.x + inside, middle.y), Color32(0, 255, 0));
  // As far along both axes is 1.41 times as far from the middle: 4.8 units, outside the round
  // particle's radius of 4 though inside its square.
  EXPECT_EQ(picture->Pixel(middle.x + inside, middle.y + inside), Color32(0, 0, 0));
}

}  // namespace
