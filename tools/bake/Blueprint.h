#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace bake {

/// A node as content describes it, with its templates merged in and its short forms not yet spelled out.
struct Blueprint {
  struct Part {
    const TypeInfo* type;
    std::string label;  ///< Tells two components of one class apart.
    Data fields;
  };

  std::string name;
  Data keys;  ///< The lower-case keys, such as `art`, `at` and `with`. Its origin is the node's.
  std::vector<Part> components;
  std::vector<Blueprint> children;
  std::string templateName;  ///< The template that this node is a copy of, if any.
  bool customised = false;   ///< It differs from that template in more than its place.

  /// The first component that is a `type`.
  Part* Find(const TypeInfo& type);
  const Part* Find(const TypeInfo& type) const { return const_cast<Blueprint*>(this)->Find(type); }
};

/// The named templates of content/templates, and how definitions build on them.
class Templates {
 public:
  /// Takes a file's map of names to definitions. Fails on a name that is taken.
  void Add(const Data& file);

  bool Has(const std::string& name) const { return definitions_.contains(name); }
  /// Fails on an unknown name.
  const Data& Definition(const Data& name) const;
  /// Those that are not `abstract`, sorted.
  std::vector<std::string> ConcreteNames() const;
  /// Follows from the name alone, so it survives a move to another file.
  static std::string Guid(const std::string& name);
  static std::string ResourcePath(const std::string& name) { return "Templates/" + name; }

  Blueprint Compose(const Data& definition, std::string name = {}) const;
  /// From a list of definitions, or a map of them by name.
  std::vector<Blueprint> ComposeAll(const Data& definitions) const;
  Blueprint ComposeTemplate(const std::string& name) const;

 private:
  void Apply(const Data& definition, Blueprint& node, int depth) const;
  void ApplyTemplate(const Data& name, Blueprint& node, int depth) const;
  void ApplyChildren(const Data& children, Blueprint& parent, int depth) const;

  std::map<std::string, Data> definitions_;
};

/// Merges maps key by key; any other value replaces what was there.
void Merge(Data& target, const Data& overrides);

}  // namespace bake
