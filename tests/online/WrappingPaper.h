#pragma once

#include "frame/KeloTemplateReference.h"
#include "tests/support/TestWorld.h"

/// A wrapping paper 1.2 units a side, whose look is scaled as it wraps: the one paper the gift tests wrap things in.
inline KeloTemplateReference AddWrappingPaper(TestWorld& world) {
  return KeloTemplateReference(world.AddTemplate("Wrappers/Paper", Data::FromJson(R"({
      "name": "Paper", "components": [
        {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.6, 0], "Size": [1.2, 1.2]}},
        {"class": "Item", "ScaleComponent": {"ScaleTransform": "Scale"}, "WrappingComponent": {"Enabled": true},
         "VudizCollisionDetector": {"GroundCollisionBox": "."}, "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Scale"}]})")));
}
