#include <functional>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/window/Screen.h"
#include "tests/engine/TestView.h"
#include "tests/support/Support.h"

namespace {

/// Writes down the renderers that a camera sees, by the names of their nodes.
class SeenWitness : public Behaviour {
 public:
  static inline std::string seen;

  void OnBeforeObjectRender() override { seen += NodeName(); }
};

/// Writes down its node's name with a mark, and can take itself away in the hook.
class MarkedWitness : public Behaviour {
 public:
  bool goesWhenHeard = false;

  void OnBeforeObjectRender() override {
    SeenWitness::seen += NodeName() + "'";
    if (goesWhenHeard) DestroyNow(this);
  }
};

/// Has no hook before an object is drawn.
class Bystander : public Behaviour {};

/// Counts the moves of its node that it was told of.
class MoveListener : public Behaviour {
 public:
  int heard = 0;

  void OnNodeMoved() override { ++heard; }
};

/// A camera that sees the world from (-5, -5) to (5, 5), and renderers that cameras keep from frame to frame.
class CullingTest : public TestViewTest {
 protected:
  /// A unit square with its corner at the node, watched by a witness.
  static Ref<MeshRenderer> Square(const std::string& name, Vec2 corner, Ref<Node> parent = {}) {
    const auto renderer = Make<MeshRenderer>(name, parent);
    renderer->node()->SetLocalPosition(WithZ(corner));
    renderer->SharedMesh = Mesh::UnitQuad();
    renderer->Materials = {Material::Default(Shader::kOpaque)};
    renderer->node()->AddComponent<SeenWitness>();
    return renderer;
  }

  static std::string SeenInAFrame() {
    SeenWitness::seen.clear();
    Frame::Step();
    return SeenWitness::seen;
  }
};

TEST_F(CullingTest, WhatComesIntoViewIsSeenInThatFrame) {
  const std::vector<std::pair<std::string, void (*)(MeshRenderer&)>> changes = {
      {"its node moves", [](MeshRenderer& square) { square.node()->SetPosition({1, 1, 0}); }},
      {"its parent moves", [](MeshRenderer& square) { square.node()->Parent()->SetPosition({-20, 0, 0}); }},
      {"its parent shrinks", [](MeshRenderer& square) { square.node()->Parent()->SetLocalScale({0.1f, 0.1f, 1}); }},
      {"its mesh changes",
       [](MeshRenderer& square) {
         square.OwnMesh()->SetVertices({{-20, 0, 0}, {-20, 1, 0}, {-19, 1, 0}, {-19, 0, 0}});
       }},
      {"its mesh is told other bounds",
       [](MeshRenderer& square) { square.OwnMesh()->SetBounds(Bounds::FromMinMax({-21, -1, 0}, {-19, 1, 0})); }},
      {"it is given another mesh",
       [](MeshRenderer& square) {
         const Ref<Mesh> wide = Assets::Create<Mesh>();
         wide->SetVertices({{-30, 0, 0}, {-30, 1, 0}, {0, 1, 0}, {0, 0, 0}});
         wide->SetTriangles({0, 1, 2, 0, 2, 3});
         square.SharedMesh = wide;
       }},
      {"it is given none, and then the quad again",
       [](MeshRenderer& square) {
         square.SharedMesh = nullptr;
         Frame::Step();
         square.node()->Parent()->SetPosition({-20, 0, 0});
         square.SharedMesh = Mesh::UnitQuad();
       }},
  };
  for (const auto& [change, make] : changes) {
    const Ref<Node> holder = Node::Create("Holder");
    const Ref<MeshRenderer> square = Square("S", {20, 0}, holder);
    square->OwnMesh();  // Before it is first seen, so that a change to it is one to the mesh alone.
    EXPECT_EQ(SeenInAFrame(), "") << change;
    make(*square);
    EXPECT_EQ(SeenInAFrame(), "S") << change;
    DestroyNow(holder);
  }
}

TEST_F(CullingTest, WhatLeavesTheViewIsNoLongerSeen) {
  const Ref<MeshRenderer> square = Square("S", {0, 0});
  EXPECT_EQ(SeenInAFrame(), "S");
  square->node()->SetPosition({40, 40, 0});
  EXPECT_EQ(SeenInAFrame(), "");
  square->node()->SetPosition({-3, 2, 0});
  EXPECT_EQ(SeenInAFrame(), "S");
  square->SetEnabled(false);
  EXPECT_EQ(SeenInAFrame(), "");
}

TEST_F(CullingTest, WhatACameraSawIsVisibleUntilAFrameGoesByUnseenWhereverItsEntryWent) {
  const Ref<MeshRenderer> first = Square("A", {0, 0});
  const Ref<MeshRenderer> second = Square("B", {2, 2});
  EXPECT_FALSE(second->IsVisible());
  EXPECT_EQ(SeenInAFrame(), "AB");
  EXPECT_TRUE(first->IsVisible());
  EXPECT_TRUE(second->IsVisible());
  // The first leaves the cameras' renderers and the second takes its place among them.
  first->SetEnabled(false);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(second->IsVisible());
  // Back before a frame goes by: it was seen in the last one.
  first->SetEnabled(true);
  EXPECT_TRUE(first->IsVisible());
  second->node()->SetPosition({40, 40, 0});
  EXPECT_EQ(SeenInAFrame(), "A");
  EXPECT_TRUE(second->IsVisible()) << "seen in the frame before";
  EXPECT_EQ(SeenInAFrame(), "A");
  EXPECT_TRUE(first->IsVisible());
  EXPECT_FALSE(second->IsVisible());
  // Away for a frame, and back.
  first->SetEnabled(false);
  EXPECT_EQ(SeenInAFrame(), "");
  EXPECT_EQ(SeenInAFrame(), "");
  first->SetEnabled(true);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_EQ(SeenInAFrame(), "A");
  EXPECT_TRUE(first->IsVisible());
}

TEST_F(CullingTest, HooksComeInTheOrderOfAWalkOverEveryRenderer) {
  // Spread over cells of any grid, and not in the order in which they came.
  Ref<Node> b;
  for (const auto& [name, corner] :
       {std::pair("a", Vec2(4, 4)), {"b", {-4.5f, -4.5f}}, {"c", {0, 0}}, {"d", {-4, 3}}, {"e", {2, -3}}}) {
    const Ref<Node> node = Square(name, corner)->node();
    if (node->Name == "b") b = node;
  }
  Square("far", {100, 0});
  EXPECT_EQ(SeenInAFrame(), "abcde");
  // One that leaves gives its place to the last, and one that comes back is last.
  b->SetActive(false);
  EXPECT_EQ(SeenInAFrame(), "acde");
  b->SetActive(true);
  EXPECT_EQ(SeenInAFrame(), "acdeb");
}

TEST_F(CullingTest, TheHookBeforeDrawingGoesToTheBehavioursTheNodeHoldsNow) {
  const Ref<Node> node = Square("S", {0, 0})->node();
  node->AddComponent<Bystander>();
  EXPECT_EQ(SeenInAFrame(), "S");
  EXPECT_EQ(SeenInAFrame(), "S");
  const Ref<MarkedWitness> marked = node->AddComponent<MarkedWitness>();
  EXPECT_EQ(SeenInAFrame(), "SS'");
  DestroyNow(node->GetComponent<SeenWitness>());
  EXPECT_EQ(SeenInAFrame(), "S'");
  EXPECT_EQ(SeenInAFrame(), "S'");
  marked->SetEnabled(false);
  EXPECT_EQ(SeenInAFrame(), "");
  marked->SetEnabled(true);
  EXPECT_EQ(SeenInAFrame(), "S'");
  // One that takes itself away is heard once.
  marked->goesWhenHeard = true;
  EXPECT_EQ(SeenInAFrame(), "S'");
  detail::Lifetime::TrimGraveyard(0);  // Its memory is freed too.
  EXPECT_EQ(SeenInAFrame(), "");
  node->AddComponent<SeenWitness>();
  EXPECT_EQ(SeenInAFrame(), "S");
}

TEST_F(CullingTest, AThingIsSeenByTheCamerasOfTheLayerItIsOnNow) {
  camera->Layers = 1 << 0 | 1 << 2;
  const Ref<Node> still = Square("S", {0, 0})->node(), other = Square("O", {2, 2})->node();
  other->SetLayer(3);
  EXPECT_EQ(SeenInAFrame(), "S");
  // Neither moves, and each has been measured on its layer before.
  still->SetLayer(3);
  other->SetLayer(2);
  EXPECT_EQ(SeenInAFrame(), "O");
  still->SetLayer(0);
  EXPECT_EQ(SeenInAFrame(), "SO");
}

TEST_F(CullingTest, LargeThingsAndTurnedCamerasAreCulledAsBefore) {
  const Ref<MeshRenderer> floor = Square("F", {-50, -6});
  floor->node()->SetLocalScale({100, 1.5f, 1});
  Square("S", {3, 3});
  EXPECT_EQ(SeenInAFrame(), "FS");
  camera->node()->SetLocalEulerAngles({0, 0, 30});
  EXPECT_EQ(SeenInAFrame(), "FS");
  camera->node()->SetPosition({0, 200, -10});
  EXPECT_EQ(SeenInAFrame(), "");
}

TEST_F(CullingTest, ParticlesAreSeenWhereTheyFly) {
  const auto system = Make<ParticleSystem>("P");
  system->node()->SetPosition({20, 0, 0});
  system->node()->AddComponent<SeenWitness>();
  system->Space = ParticleSpace::World;
  system->PlayOnActivate = false;
  system->StartSpeed = 0;
  system->Lifetime = 100;
  EXPECT_EQ(SeenInAFrame(), "");
  system->Emit(1);
  system->Particles().First().Position = {0, 0, 0};
  EXPECT_EQ(SeenInAFrame(), "P");
}

TEST_F(CullingTest, ANodeTellsOfItsNextMoveOrThatOfOneAboveItOnce) {
  const auto top = Node::Create("top"), middle = Node::Create("middle", top), other = Node::Create("other");
  const auto listener = Make<MoveListener>("thing", middle);
  const auto hear = [&] { listener->node()->HearNextMove(*listener); };

  // A move of its own, however it comes, is heard once, even if the node has not been read since it last moved.
  listener->node()->SetLocalPosition({1, 0, 0});
  hear();
  hear();
  listener->node()->SetLocalScale({2, 2, 1});
  listener->node()->SetLocalEulerAngles({0, 0, 30});
  EXPECT_EQ(listener->heard, 1);

  const std::vector<std::function<void()>> movesAbove = {
      [&] { top->SetLocalPosition({0, 1, 0}); },
      [&] { middle->SetLocalEulerAngles({0, 0, 10}); },
      [&] { middle->SetParent(other); },
  };
  for (const auto& move : movesAbove) {
    const int before = listener->heard;
    hear();
    move();
    EXPECT_EQ(listener->heard, before + 1);
  }
  // Nothing else moves it: setting the pose it has tells nothing.
  hear();
  listener->node()->SetLocalPosition({1, 0, 0});
  top->SetLocalPosition({0, 1, 0});
  EXPECT_EQ(listener->heard, 4);

  // One that is gone by then is not told.
  hear();
  DestroyNow(listener);
  detail::Lifetime::TrimGraveyard(0);
  other->SetLocalPosition({5, 0, 0});
  EXPECT_FALSE(listener);
}

}  // namespace
