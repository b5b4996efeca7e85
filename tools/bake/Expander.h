#pragma once

#include "tools/bake/Sources.h"

namespace bake {

/// Spells out variables and short forms, giving the documents that the engine reads.
class Expander {
 public:
  explicit Expander(const Sources& sources) : sources_(sources) {}

  /// Replaces every variable in a tree with its value.
  static void Substitute(Blueprint& node);

  /// Takes a tree whose variables are replaced.
  Data ExpandNode(const Blueprint& node) const;
  Data ExpandAsset(const Data& definition) const;
  Data ExpandValue(const TypeInfo& type, const Data& value) const;

  const Sources& sources() const { return sources_; }
  /// The drawing of the node being expanded, or of its nearest ancestor that has one. Fails when there is none.
  const Data& Art(const Data& place) const;

 private:
  Data ExpandFields(const TypeInfo& type, Data fields) const;
  Data ExpandReference(const TypeInfo& wanted, const Data& value) const;
  Data ExpandCustom(const TypeInfo& type, const Data& value) const;

  const Sources& sources_;
  const Data* art_ = nullptr;
};

// The game's own short forms, in Shorthands.cpp.

/// Gives a node with `art` the components that draw it.
void AddArtComponents(Blueprint& node);
/// Turns whatever content wrote for a class into a map of its fields, whose values may still be short forms.
Data SpellOutClass(const TypeInfo& type, Data value, const Expander& expander);
/// Turns a text written for an asset into its resource path, or into a definition.
Data SpellOutAsset(const TypeInfo& type, const Data& text, const Expander& expander);

}  // namespace bake
