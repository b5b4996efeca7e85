/*
 * Checks the small components that sit beside a particle system, by building a few nodes in code,
 * stepping frames and reading back what is left playing, spawned or moved. The component under
 * test gets its fields in a callback and then does its work over the frames that follow or when an
 * event is raised. Puff gives a burst that is over well within a second, so a one-second step
 * tells a finished system from a running one.
 */
#include "behaviours/AutoKillParticleSystem.h"
#include "behaviours/FastForwardParticlesOnPlay.h"
#include "behaviours/ParticleCircleShapeMirrorFixer.h"
#include "behaviours/ParticleEmitEvent.h"
#include "behaviours/ParticleLockZ.h"
#include "behaviours/ParticleStarfieldHelper.h"
#include "behaviours/ParticlesMoveToTarget.h"
#include "behaviours/RandomlyEmitParticles.h"
#include "behaviours/ShowParticlesUntilTap.h"
#include "behaviours/SpawnParticleObjectOnTap.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Waveform.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/sound/AudioManager.h"
#include "tappables/EffectObject.h"
#include "tests/support/Support.h"

namespace {

// The burst comes at time 0 and its particles live half a second, so emission is over after 0.2 s
// and the last particle is gone after about 0.5 s. Tests below lean on both numbers.
Ref<ParticleSystem> Puff(const std::string& name, Ref<Node> parent = {}) {
  return Node::Create(name, parent)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
    made.Bursts = {ParticleBurst{0, 5}};
    made.Lifetime = 0.5f;
    made.Duration = 0.2f;
  });
}

TEST(AutoKillParticleSystem, RemovesItsObjectWhenItsParticlesHaveRunOutOrItIsSwitchedOff) {
  const auto lone = Puff("Poof");
  lone->node()->AddComponent<AutoKillParticleSystem>();
  const auto holder = Node::Create("Holder");
  const auto inner = Puff("Sparks", holder);
  inner->node()->AddComponent<AutoKillParticleSystem>(
      [&](AutoKillParticleSystem& made) { made.KillThisInstead = holder; });
  const auto switchedOff = Puff("Smoke");
  switchedOff->node()->AddComponent<AutoKillParticleSystem>();
  // The three have to outlive their first frames: a component that took a system with no particles
  // yet for a finished one would fail here.
  Frame::Step(2);
  EXPECT_TRUE(lone && holder && switchedOff);
  switchedOff->node()->SetActive(false);
  Frame::Step();
  EXPECT_FALSE(switchedOff);
  Frame::StepSeconds(1);
  EXPECT_FALSE(lone);
  EXPECT_FALSE(holder);
}

TEST(AutoKillParticleSystem, WarnsOfARedundantPuff) {
  LogCapture log;
  Puff("SimplePoof(Clone)")->node()->AddComponent<AutoKillParticleSystem>();
  Frame::Step();
  EXPECT_TRUE(log.Contains("SimplePoof(Clone) may be a redundant particle system!"));
}

// A case raises one turn-off and then one stateless tap. The tap is expected to puff whatever the
// flags, hence puffs + 1 at the check: the last row, a remote turn-off with spawnOnRemoteTap set,
// gives 1 + 1 = 2 copies.
TEST(SpawnParticleObjectOnTap, PuffsOnTapsAndOnlyOnTheSwitchOffsItIsToldTo) {
  const auto puffTemplate = Node::Create("Puff");
  puffTemplate->SetActive(false);
  const std::tuple<bool, bool, bool, int> cases[] = {
      // silently, remotely, spawnOnRemoteTap, puffs
      {false, false, false, 1},
      {true, false, false, 0},
      {false, true, false, 0},
      {false, true, true, 1},
  };
  for (const auto& [silently, remotely, onRemote, puffs] : cases) {
    const auto button = Node::Create("Button")->AddComponent<EffectObject>([](EffectObject& made) {
      made.Tappable.Enabled = true;
      made.StatelessTappable.Enabled = true;
    });
    const auto spawner = button->node()->AddComponent<SpawnParticleObjectOnTap>([&](SpawnParticleObjectOnTap& made) {
      made.particleTemplate = puffTemplate;
      made.button = button;
      made.spawnOnTappableTurnOf = true;
      made.spawnOnRemoteTap = onRemote;
    });
    spawner->transform()->SetPosition({3, 4, 0});
    button->Tappable.OnTurnedOff.Raise(silently, remotely);
    button->StatelessTappable.OnTapped.Raise();
    int spawned = 0;
    // Copies are sought among the scene's roots and by the clone's name, so the template itself,
    // called Puff, is not counted.
    for (Ref<Node> node : Scenes::Roots()) {
      spawned += node->Name == "Puff(Clone)" && node->Position() == Vec3(3, 4, 0);
    }
    EXPECT_EQ(spawned, puffs + 1) << silently << remotely << onRemote;
    // The cases share one scene and step no frame, so copies left standing would be counted in the
    // next case.
    for (Ref<Node> node : Scenes::Roots()) {
      if (node->Name == "Puff(Clone)") DestroyNow(node);
    }
  }
}

TEST(ParticleEmitEvent, SoundsOnceForAllThatIsEmittedBetweenTwoLateTicks) {
  Make<AudioManager>("Audio");
  const auto sparks = Puff("Sparks");
  const auto emitEvent = sparks->node()->AddComponent<ParticleEmitEvent>([](ParticleEmitEvent& made) {
    made.EmitSound.Enabled = true;
    // Eighty samples at 8000 a second last 10 ms, so any sound of the opening burst is long over
    // when silence is checked a second later.
    made.EmitSound.AudioClips = {Assets::Create<SoundClip>(Waveform{8000, 1, std::vector<int16_t>(80)})};
  });
  Frame::StepSeconds(1);
  EXPECT_FALSE(emitEvent->EmitSound.IsPlaying());
  sparks->Emit(2);
  sparks->Emit(3);
  Frame::Step();
  EXPECT_TRUE(emitEvent->EmitSound.IsPlaying());
}

TEST(ParticleCircleShapeMirrorFixer, TakesOnTheMirroringOfItsAncestors) {
  for (int mirrored : {0, 1, 2}) {
    Ref<Node> parent = Node::Create("Top");
    // Mirrors the current node, then hangs a fresh one under it. With mirrored = 2, Top and the
    // first Mirror are flipped and the flips cancel, so the fixer keeps 2. With 1 it must turn to
    // -2, as -1 * -2 = 2 keeps its world scale positive.
    for (int i = 0; i < mirrored; ++i) {
      parent->SetLocalScale({-1, 1, 1});
      parent = Node::Create("Mirror", parent);
    }
    const auto fixer = Make<ParticleCircleShapeMirrorFixer>("Ring", parent);
    fixer->transform()->SetLocalScale({2, 1, 1});
    Frame::Step(2);
    EXPECT_EQ(fixer->transform()->LocalScale().x, mirrored == 1 ? -2 : 2) << mirrored;
    EXPECT_GT(fixer->transform()->WorldScale().x, 0) << mirrored;
  }
}

TEST(ShowParticlesUntilTap, SparklesUntilAButtonIsFirstTappedAndNeverAgainAfter) {
  for (bool tappedBefore : {false, true}) {
    const auto controller =
        Node::Create("Found")->AddComponent<EffectObject>([](EffectObject& made) { made.Tappable.Enabled = true; });
    controller->Tappable.SetState(TappableObject::StateOf(tappedBefore), /*silently=*/true);
    const auto button = Node::Create("Drawer")->AddComponent<EffectObject>(
        [](EffectObject& made) { made.StatelessTappable.Enabled = true; });
    const auto sparkles = Puff("Sparkles");
    sparkles->PlayOnActivate = false;
    Node::Create("Hint")->AddComponent<ShowParticlesUntilTap>([&](ShowParticlesUntilTap& made) {
      made.showHideController = controller;
      made.particles = sparkles;
      made.buttons = {button};
    });
    // With PlayOnActivate off and the system stopped, sparkles seen after the next frame were
    // started by the hint.
    sparkles->Stop();
    Frame::Step();
    EXPECT_EQ(sparkles->IsPlaying(), !tappedBefore);
    button->StatelessTappable.OnTapped.Raise();
    // Asks about emission and not IsPlaying, since sparkles already in the air may live out their
    // half second.
    EXPECT_FALSE(sparkles->IsEmitting());
    EXPECT_TRUE(controller->Tappable.IsOn());
  }
}

TEST(RandomlyEmitParticles, PlaysAtOnceAndThenAfterEachRandomWait) {
  const auto bubbles = Puff("Bubbles");
  bubbles->PlayOnActivate = false;
  bubbles->node()->AddComponent<RandomlyEmitParticles>(
      [](RandomlyEmitParticles& made) { made.RandomInterval = {2, 2}; });
  bubbles->Stop();
  Frame::Step();
  EXPECT_TRUE(bubbles->IsEmitting());
  Frame::StepSeconds(1);
  EXPECT_FALSE(bubbles->IsPlaying());
  // About 2.07 s have passed after this step. Equal bounds pin the random wait to 2 s, and a play
  // emits for 0.2 s, so the check lands inside the second play; a much longer step would miss it.
  Frame::StepSeconds(1.05f);
  EXPECT_TRUE(bubbles->IsEmitting());
}

TEST(ParticlesMoveToTarget, SteersEveryParticleAtItsTargetButLeavesLockedAxesAlone) {
  const auto target = Node::Create("Drain");
  target->SetPosition({0, -10, 0});
  const auto water = Node::Create("Water")->AddComponent<ParticleSystem>([](ParticleSystem& made) {
    made.Looping = true;
    made.Lifetime = 5;
    made.RateOverTime = 0;
  });
  water->node()->AddComponent<ParticlesMoveToTarget>([&](ParticlesMoveToTarget& made) {
    made.targetTransform = target;
    made.Strength = 3;
    made.LockX = true;
  });
  water->Emit(1);
  water->Particles()[0].Position = {4, 0, 0};
  water->Particles()[0].Velocity = {1, 1, 0};
  Frame::Step(2);
  const Vec3 velocity = water->Particles()[0].Velocity;
  EXPECT_NEAR(velocity.x, 1, 0.05f) << "Locked";
  // The particle began with a y speed of +1. A velocity of 3 aimed from (4, 0) at (0, -10) has a y
  // part of -3 * 10 / 10.77, about -2.8, just past the bound.
  EXPECT_LT(velocity.y, -2.5f);
}

}  // namespace

TEST(ParticleStarfieldHelper, ASkyWithoutItsStarsSetShootsNoneAndGoesOn) {
  const auto sky = Node::Create("Sky");
  const auto shooter = Node::Create("ShootingStar", sky)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
    made.RateOverTime = 0;
    made.Lifetime = 10;
  });
  // The particles field stays unset, so there is no star system to measure and the density has to
  // come out as 0.
  const auto stars = sky->AddComponent<ParticleStarfieldHelper>([&](ParticleStarfieldHelper& made) {
    made.density = ParticleStarfieldHelper::StarfieldType::Wilderness;
    made.shootingStarSpawner = shooter;
  });
  EXPECT_EQ(stars->CalculateStarDensity(), 0);
  Frame::StepSeconds(3);
  EXPECT_TRUE(stars);
  EXPECT_EQ(shooter->ParticleCount(), 0);
}

// A wild sky twenty units wide and ten high shoots about one star in ten seconds. Its stars are for show, so they are
// drawn from a chance of the sky's own, and the game's next draw is the one that it would have been without them.
TEST(ParticleStarfieldHelper, AWildSkyShootsAStarNowAndThenWithoutMovingTheGamesChance) {
  // Has to come before the sky is made, so that it knows the next draw of a game without one.
  const GamesChance gamesDraw(11);
  const auto sky = Node::Create("Sky")->AddComponent<ParticleSystem>([](ParticleSystem& made) {
    made.RateOverTime = 0;
    made.ShapeScale = {20, 10};
  });
  const auto shooter =
      Node::Create("ShootingStar", sky->node())->AddComponent<ParticleSystem>([](ParticleSystem& made) {
        made.Looping = true;
        // Far longer than the 300 s stepped, so no shooting star dies and ParticleCount is the
        // total.
        made.Lifetime = 1000;
      });
  sky->node()->AddComponent<ParticleStarfieldHelper>([&](ParticleStarfieldHelper& made) {
    made.density = ParticleStarfieldHelper::StarfieldType::Wilderness;
    made.particles = sky;
    made.shootingStarSpawner = shooter;
  });
  Frame::StepSeconds(300);
  // One star in ten seconds makes about 30 in 300 s. The bounds leave room for chance and still
  // catch a rate that is three times off.
  EXPECT_GE(shooter->ParticleCount(), 12);
  EXPECT_LE(shooter->ParticleCount(), 50);
  EXPECT_EQ(Random::Value(), gamesDraw.Next());
}

// A sky of long-lived stars starts full whenever it starts to shine: at first, after it was stopped, and after the
// picture that holds it was put away and shown again. Stopped, it loses its stars at once.
TEST(FastForwardParticlesOnPlay, StartsFullEachTimeItStartsAndClearsWhenStopped) {
  const auto picture = Node::Create("Picture");
  const auto sky = Node::Create("Sky", picture)->AddComponent<ParticleSystem>([](ParticleSystem& made) {
    made.Looping = true;
    made.RateOverTime = 2;
    made.Lifetime = 10;
  });
  sky->node()->AddComponent<FastForwardParticlesOnPlay>([&](FastForwardParticlesOnPlay& made) {
    made.particles = sky;
    // Two stars a second that live 10 s settle at about 20, and a skip of 10 s reaches that. Two
    // frames alone would give hardly one star, so more than 15 shows that the skip took place.
    made.fastForwardAmount = 10;
    made.clearOnStop = true;
  });
  Frame::Step(2);
  EXPECT_GT(sky->ParticleCount(), 15) << "at first";
  sky->Stop();
  Frame::Step();
  EXPECT_EQ(sky->ParticleCount(), 0) << "stopped";
  sky->Play();
  Frame::Step(2);
  EXPECT_GT(sky->ParticleCount(), 15) << "played again";
  // The parent is put away, not the sky's own node, so the restart has to work when the sky is
  // hidden through an ancestor.
  picture->SetActive(false);
  Frame::Step();
  picture->SetActive(true);
  Frame::Step(2);
  EXPECT_GT(sky->ParticleCount(), 15) << "shown again";
}

// Whatever depth its particles have drifted to, they are drawn in the depth plane of their node, whether they live in
// the world or in the node, and keep their place across it.
TEST(ParticleLockZ, DrawsEveryParticleInTheDepthOfItsNode) {
  for (const ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
    const auto shelf = Node::Create("Shelf");
    shelf->SetPosition({0, 0, 3});
    const auto glitter = Node::Create("Glitter", shelf)->AddComponent<ParticleSystem>([&](ParticleSystem& made) {
      made.Space = space;
      made.RateOverTime = 0;
      made.Lifetime = 10;
    });
    glitter->transform()->SetLocalPosition({1, 2, -0.5f});
    const auto lock = glitter->node()->AddComponent<ParticleLockZ>();
    glitter->Emit(2);
    // Depths on either side of the plane. The node stands at z = 3 - 0.5 = 2.5 in the world, which
    // is the depth expected below for both spaces.
    glitter->Particles()[0].Position = {0.5f, 0.25f, 7};
    glitter->Particles()[1].Position = {-1, 1, -4};
    const auto inWorld = [&](const Particle& particle) {
      return space == ParticleSpace::World ? particle.Position
                                           : glitter->transform()->TransformPoint(particle.Position);
    };
    const Vec3 before[] = {inWorld(glitter->Particles()[0]), inWorld(glitter->Particles()[1])};
    // Called by hand with no frame in between, so the particles cannot drift and their x and y can
    // be compared with those from before.
    lock->OnBeforeObjectRender();
    for (int i = 0; i < 2; ++i) {
      const Vec3 after = inWorld(glitter->Particles()[i]);
      EXPECT_NEAR(after.z, 2.5f, 1e-4f) << i;
      EXPECT_NEAR(after.x, before[i].x, 1e-4f) << i;
      EXPECT_NEAR(after.y, before[i].y, 1e-4f) << i;
    }
    Destroy(shelf);
    Frame::Step();
  }
}
