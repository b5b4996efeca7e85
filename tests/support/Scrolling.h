#pragma once

#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"
#include "tests/support/Support.h"

/// A background that a finger scrolls the main camera over, within an area 200 units wide and 20 high.
inline Ref<ScrollingBackground> MakeScrollingBackground() {
  const auto area = Make<CollisionArea>("Area");
  area->SetSize(200, 20);
  const Ref<Node> node = Node::Create("Background");
  node->AddComponent<TouchInputParser>();
  return node->AddComponent<ScrollingBackground>(
      [&](ScrollingBackground& made) { made.touchArea = made.clampArea = area; });
}
