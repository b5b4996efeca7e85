#pragma once

#include "frame/KeloTemplateReference.h"
#include "tests/support/TestWorld.h"

/// A wrapping paper 1.2 units a side, whose look is scaled as it wraps: the one paper the gift tests wrap things in,
/// under another name where a test tells two papers apart.
inline KeloTemplateReference AddWrappingPaper(TestWorld& world, const std::string& name = "Paper") {
  std::string paper = R"({
      "name": "NAME", "components": [
        {"class": "CollisionArea", "BoxTestRect": {"BlPos": [-0.6, 0], "Size": [1.2, 1.2]}},
        {"class": "Item", "ScaleComponent": {"ScaleTransform": "Scale"}, "WrappingComponent": {"Enabled": true},
         "VudizCollisionDetector": {"GroundCollisionBox": "."}, "DepthSorting": {"SortingType": "Base", "SortArea": "."}}],
      "children": [{"name": "Scale"}]})";
  paper.replace(paper.find("NAME"), 4, name);
  return KeloTemplateReference(world.AddTemplate("Wrappers/" + name, Data::FromJson(paper)));
}
