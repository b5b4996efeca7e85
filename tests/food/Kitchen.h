#pragma once

#include "engine/render/Camera.h"
#include "food/LiquidHolderSimple.h"
#include "food/LiquidManager.h"
#include "food/LiquidSource.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageGeneral.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "tests/support/Support.h"

constexpr Color kRed(1, 0, 0), kBlue(0, 0, 1);

/// A scene of its own for each test, with what liquids need, and basins and taps made to order.
class Kitchen : public testing::Test {
 protected:
  Kitchen() { Furnish(); }

  /// Starts the scene afresh.
  static void Furnish() {
    Scenes::LoadNow("Kitchen", Data::Array());
    Make<LiquidManager>("Liquids");
    Make<ResourcePackageGeneral>("Sounds");
    const Ref<Node> camera = Node::Create("Camera");
    camera->SetPosition({0, 0, -1000});
    camera->AddComponent<Camera>()->IsMain = true;
    camera->AddComponent<BehaviourUpdater>();
  }

  /// Its opening is a unit box around `x`.
  static Ref<LiquidHolderSimple> Basin(float x = 0, void (*configure)(LiquidContainer&) = nullptr) {
    const Ref<Node> node = Node::Create("Basin");
    node->SetPosition({x, 0, 0});
    const Ref<CollisionArea> opening = node->AddComponent<CollisionArea>();
    return node->AddComponent<LiquidHolderSimple>([&](LiquidHolderSimple& basin) {
      basin.LiquidHolder.Enabled = true;
      basin.LiquidHolder.MouthDetectionArea = opening;
      if (configure) configure(basin.LiquidHolder);
    });
  }

  /// Its spout is over a unit box around the origin.
  static Ref<LiquidSource> Tap(Color color, bool byItself = false) {
    const Ref<Node> node = Node::Create("Tap");
    const Ref<CollisionArea> spout = node->AddComponent<CollisionArea>();
    const Ref<TouchInputParser> parser = node->AddComponent<TouchInputParser>();
    return node->AddComponent<LiquidSource>([&](LiquidSource& tap) {
      tap.ContainerArea = spout;
      tap.TouchParser = parser;
      tap.DispensesIndependently = byItself;
      tap.LiquidComponent.LiquidColor = color;
      tap.LiquidComponent.ClearAmount = 1;
    });
  }

 public:
  /// An item with a unit box for its ground, and whatever `configure` gives it.
  template <class Configure>
  static Ref<Item> Thing(const std::string& name, Vec2 position, Configure configure) {
    const Ref<Node> node = Node::Create(name);
    node->SetPosition(WithZ(position));
    const Ref<Node> scale = Node::Create("Scale", node);
    const Ref<CollisionArea> ground = node->AddComponent<CollisionArea>();
    return node->AddComponent<Item>([&](Item& item) {
      item.ScaleComponent.ScaleTransform = scale;
      item.VudizCollisionDetector.GroundCollisionBox = ground;
      item.DepthSorting.SortingType = DepthSort::SortType::Base;
      item.DepthSorting.SortArea = ground;
      configure(item, node);
    });
  }

  /// Food that cooks where it is heated.
  static Ref<Item> Steak(Vec2 at) {
    return Thing("Steak", at, [](Item& steak, Ref<Node>) { steak.CookableComponent.Enabled = true; });
  }

  /// A pot of red water, which boils where it is heated.
  static Ref<Item> Pot(Vec2 at) {
    return Thing("Pot", at, [](Item& pot, Ref<Node>) {
      pot.LiquidHolder.Enabled = true;
      pot.LiquidHolder.LiquidComponent.ClearAmount = 1;
      pot.LiquidHolder.LiquidComponent.LiquidColor = kRed;
    });
  }

  static Liquid Drink(Color color, int clear = 1, int smoke = 0) {
    Liquid liquid;
    liquid.LiquidColor = color;
    liquid.ClearAmount = clear;
    liquid.SmokeAmount = smoke;
    return liquid;
  }
};

inline bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-5f;
}
