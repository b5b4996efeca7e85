/*
 * Builds Blueprint trees from the maps that content writes. Composing starts with a bare node and
 * lays definitions over it in Apply, which first brings in the templates named by `from` and then
 * the definition's own keys, so the later layer wins. By its name, a key sets the node's name,
 * merges into its `keys`, or changes its components or children. Templates must have been added
 * before a definition that names them is composed.
 */
#include "tools/bake/Blueprint.h"

#include "engine/storage/Md5.h"
#include "tools/bake/Yaml.h"

namespace bake {
namespace {

// Each template followed and each level of children adds one to the depth, so a template that
// reaches itself fails at depth 65 instead of recursing without end.
constexpr int kDeepestNesting = 64;

/// The keys that say where a copy of a template goes, and do not make it a different thing.
const std::vector<std::string> kPlacementKeys = {"from", "id", "at", "px", "on", "rotation", "flip", "active"};
const std::vector<std::string> kOtherNodeKeys = {"name",  "abstract", "art", "with",
                                                 "scale", "layer",    "tag", "children"};

bool IsAmong(const std::vector<std::string>& names, const std::string& name) { return std::ranges::count(names, name); }

bool IsAbstract(const Data& definition) {
  const Data* flag = definition.Find("abstract");
  return flag && flag->AsBool();
}

const TypeInfo& FindComponentClass(const std::string& name, const Data& place) {
  const TypeInfo* type = TypeInfo::FindClass(name);
  if (type && type->DerivesFrom(TypeOf<Component>())) return *type;
  // An unknown lower-case key ends up here too, as Apply takes what it does not know for a
  // component, so the suggestions hold the node keys as well.
  std::vector<std::string> names = kPlacementKeys;
  names.insert(names.end(), kOtherNodeKeys.begin(), kOtherNodeKeys.end());
  for (const TypeInfo* known : TypeInfo::AllClasses()) {
    if (known->DerivesFrom(TypeOf<Component>())) names.emplace_back(known->ShortName());
  }
  place.FailUnknown("component class or key", name, names);
}

/// A class that extends an inherited component's class takes its place, and a base class stands for it.
void ApplyComponent(const std::string& key, const Data& fields, Blueprint& node) {
  // "A#b" gives the class "A" and the label "#b". Without a '#' the label is empty; npos itself
  // would make the second substr throw.
  size_t mark = std::min(key.find('#'), key.size());
  const TypeInfo& type = FindComponentClass(key.substr(0, mark), fields);
  std::string label = key.substr(mark);
  auto existing = std::ranges::find_if(node.components, [&](const Blueprint::Part& part) {
    return part.label == label && (part.type->DerivesFrom(type) || type.DerivesFrom(*part.type));
  });
  if (fields.IsNull()) {
    if (existing == node.components.end())
      fields.Fail(fmt::format("there is no {0} to remove; to add one, write '{0}: {{}}'", key));
    node.components.erase(existing);
  } else if (existing == node.components.end()) {
    node.components.push_back({&type, label, fields});
  } else {
    // The type only narrows: a key with the base class keeps the more derived type, and its fields
    // are merged into that component.
    if (type.DerivesFrom(*existing->type)) existing->type = &type;
    Merge(existing->fields, fields);
  }
}

/// Follows all but the last name of a path, and leaves that one in `path`.
Blueprint& FindParentOnPath(Blueprint& top, std::string& path, const Data& place) {
  // "a/b/c" goes to the child "a" with "b/c" left, then to its child "b" with "c" left. The last
  // name is not looked up, so the caller can add it, but those before it must exist.
  size_t slash = path.find('/');
  if (slash == std::string::npos) return top;
  std::string name = path.substr(0, slash);
  path.erase(0, slash + 1);
  auto child = std::ranges::find(top.children, name, &Blueprint::name);
  if (child != top.children.end()) return FindParentOnPath(*child, path, place);
  std::vector<std::string> names;
  for (const Blueprint& known : top.children) names.push_back(known.name);
  place.FailUnknown("child", name, names);
}

std::string DefaultName(const Data& definition) {
  for (const char* key : {"from", "art"}) {
    const Data* value = definition.Find(key);
    if (value && value->IsArray() && !value->AsArray().empty()) value = &value->AsArray().front();
    if (value && value->IsText()) return value->AsText().substr(0, value->AsText().find('#'));
  }
  return "Node";
}

}  // namespace

Blueprint::Part* Blueprint::Find(const TypeInfo& type) {
  auto found = std::ranges::find_if(components, [&](const Part& part) { return part.type->DerivesFrom(type); });
  return found == components.end() ? nullptr : &*found;
}

void Merge(Data& target, const Data& overrides) {
  if (!target.IsMap() || !overrides.IsMap()) {
    target = overrides;
    return;
  }
  for (const auto& [key, value] : overrides.AsMap()) {
    Data* existing = target.Find(key);
    Merge(existing ? *existing : target.Set(key, {}), value);
  }
}

void Templates::Add(const Data& file) {
  if (file.IsNull()) return;
  for (const auto& [name, definition] : file.AsMap()) {
    // For a taken name emplace keeps the first definition, so `entry` gives the place to name in
    // the message.
    auto [entry, isNew] = definitions_.emplace(name, definition);
    const Data::Origin& first = entry->second.origin;
    if (!isNew) definition.Fail(fmt::format("the template '{}' is also at {}:{}", name, first.file, first.line));
  }
}

const Data& Templates::Definition(const Data& name) const {
  if (auto found = definitions_.find(name.AsText()); found != definitions_.end()) return found->second;
  std::vector<std::string> names;
  for (const auto& [known, definition] : definitions_) names.push_back(known);
  name.FailUnknown("template", name.AsText(), names);
}

std::vector<std::string> Templates::ConcreteNames() const {
  std::vector<std::string> names;
  for (const auto& [name, definition] : definitions_) {
    if (!IsAbstract(definition)) names.push_back(name);
  }
  return names;
}

std::string Templates::Guid(const std::string& name) { return Md5::Hex(name); }

Blueprint Templates::Compose(const Data& definition, std::string name) const {
  // The name given here is only a start: a `name` key in the definition or its templates replaces
  // it.
  Blueprint node{.name = name.empty() ? DefaultName(definition) : name, .keys = At(definition, Data::Map())};
  Apply(definition, node, 0);
  return node;
}

std::vector<Blueprint> Templates::ComposeAll(const Data& definitions) const {
  Blueprint holder;
  ApplyChildren(definitions, holder, 0);
  return std::move(holder.children);
}

Blueprint Templates::ComposeTemplate(const std::string& name) const {
  // For a template that is not abstract, going through `from` sets `templateName` and leaves
  // `customised` false, which composing its definition directly would not do.
  return Compose(At(Definition(name), Data::Map{{"from", name}}));
}

void Templates::Apply(const Data& definition, Blueprint& node, int depth) const {
  if (depth > kDeepestNesting) definition.Fail("this template contains or extends itself");
  if (const Data* from = definition.Find("from")) {
    // In a list, a later template is laid over the earlier ones. A list counts as customised even
    // with one entry.
    for (const Data& name : from->IsArray() ? from->AsArray() : Data::Array{*from}) ApplyTemplate(name, node, depth);
    if (from->IsArray()) node.customised = true;
  }
  for (const auto& [key, value] : definition.AsMap()) {
    bool isPlacement = IsAmong(kPlacementKeys, key);
    if (!isPlacement) node.customised = true;
    if (key == "children") {
      ApplyChildren(value, node, depth);
    } else if (key == "name") {
      node.name = FromData<std::string>(value);
    } else if (isPlacement || IsAmong(kOtherNodeKeys, key)) {
      // Both keys set the position, so the one applied last drops the other; an inherited `px`
      // would otherwise stay beside a new `at`.
      if (key == "at" || key == "px") node.keys.Take(key == "at" ? "px" : "at");
      Merge(node.keys, Data::Map{{key, value}});
    } else {
      ApplyComponent(key, value, node);
    }
  }
}

void Templates::ApplyTemplate(const Data& name, Blueprint& node, int depth) const {
  // Read before the template is applied, since that fills the node.
  bool wasBlank = node.components.empty() && node.children.empty();
  const Data& definition = Definition(name);
  Apply(definition, node, depth + 1);
  if (IsAbstract(definition)) return;
  // This runs after the template's own Apply, so the outermost concrete template wins. If B
  // extends A, a blank node is first a copy of A, B's keys mark it customised, and here it becomes
  // a plain copy of B. An abstract B returns above and leaves a customised copy of A.
  node.templateName = name.AsText();
  node.customised = !wasBlank;
}

void Templates::ApplyChildren(const Data& children, Blueprint& top, int depth) const {
  auto append = [](Blueprint& parent, std::string name, const Data& definition) -> Blueprint& {
    return parent.children.emplace_back(Blueprint{.name = std::move(name), .keys = At(definition, Data::Map())});
  };
  if (children.IsArray()) {
    // A list only adds children; changing or removing an inherited one takes the map form.
    for (const Data& child : children.AsArray()) Apply(child, append(top, DefaultName(child), child), depth + 1);
    return;
  }
  // The pair is copied, as FindParentOnPath shortens the path.
  for (auto [path, child] : children.AsMap()) {
    Blueprint& parent = FindParentOnPath(top, path, child);
    auto existing = std::ranges::find(parent.children, path, &Blueprint::name);
    if (!child.IsNull()) {
      Apply(child, existing == parent.children.end() ? append(parent, path, child) : *existing, depth + 1);
    } else if (existing != parent.children.end()) {
      parent.children.erase(existing);
    } else {
      child.Fail(fmt::format("there is no child {0} to remove; to add one, write '{0}: {{}}'", path));
    }
  }
}

}  // namespace bake
