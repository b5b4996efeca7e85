#pragma once

#include "engine/core/Data.h"
#include "engine/scene/Node.h"

/// Nodes as data, the way the package stores them:
///
///     {"name": "Lamp", "active": true, "tag": "", "layer": 0, "position": [1, 2, 0], "rotation": 0, "scale": 1,
///      "components": [{"class": "DoorChime", "enabled": true, "Door": "FrontDoor:EffectObject.Tappable"}],
///      "children": []}
///
/// A reference to a node, component or part is `path[:Class][.field]`. The path is "." for the node itself, or
/// starts with ".." or with the name of the nearest node so called: first among the node and its descendants, then
/// its parent's, and so on. Without a class or field, the first component or embedded part of the wanted type is
/// taken. "@path" starts at a template instead. A reference to an asset is its resource path, or a map that defines
/// it on the spot (equal maps give the same asset).
namespace engine::Document {

/// Builds an array of nodes whole, adds them to the active scene, then runs their hooks. Throws `ContentError`.
List<Ref<Node>> Spawn(const Data& nodes);
/// Builds a tree that belongs to no scene. Throws `ContentError`.
Ref<Node> BuildTemplate(const Data& node);

/// A subtree with all of its described fields, for people and scripts to read.
Data Dump(Ref<Node> node);
Data DumpComponent(Ref<Component> component);

}  // namespace engine::Document
