#pragma once

#include "engine/scene/Document.h"
#include "tests/support/Support.h"
#include "tools/bake/Expander.h"
#include "tools/bake/Yaml.h"

/// The document for nodes written as in a scene's `nodes` (see docs/content.md). They can use the shipped templates,
/// drawings and sounds.
inline Data ExpandYaml(const std::string& yaml) {
  static const auto sources = bake::Sources::WithBakedArt("content");
  Data::Array nodes;
  for (bake::Blueprint& node : sources.templates.ComposeAll(bake::ParseYaml(yaml, "test"))) {
    bake::Expander::Substitute(node);
    nodes.push_back(bake::Expander(sources).ExpandNode(node));
  }
  return nodes;
}

/// Adds such nodes to the active scene.
inline List<Ref<Node>> SpawnYaml(const std::string& yaml) { return Document::Spawn(ExpandYaml(yaml)); }
