/*
 * Builds node trees in two passes: `Shape` first makes the nodes and components of the whole
 * input, then `Build` reads the components' fields, so a reference may name a node that comes
 * later in the data. `Read` picks a reader by the kind of a field's type and is called again for
 * whatever that value contains. Two members carry the context down this recursion: `node_`, from
 * which text references are resolved, and `owner_`, which adopts embedded parts. Problems are
 * reported through the `Data` at fault, and an exception during either pass destroys the roots
 * made so far.
 */
#include "engine/scene/DocumentReader.h"

#include "engine/scene/AssetStore.h"
#include "engine/scene/Document.h"

namespace engine {
namespace detail {
namespace {

// Without a separator the whole text comes first and the second half is empty, so "a" and "a."
// give the same result. "a.b.c" gives "a" and "b.c". Both halves are views into the caller's text.
std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char separator) {
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

[[noreturn]] void FailUnknownField(const TypeInfo& type, std::string_view name, const Data& place) {
  std::vector<std::string> names;
  for (const FieldInfo& field : type.AllFields()) names.emplace_back(field.name);
  place.FailUnknown(fmt::format("field of {}", type.ShortName()), name, names);
}

// An integer is taken as it is, without a look at the enumerators. An array is a set of flags:
// names that stand for 1 and 4 give 5, and an empty array gives 0.
int64_t ReadEnumerator(const TypeInfo& type, const Data& data) {
  if (data.IsInteger()) return data.AsInteger();
  if (data.IsArray()) {
    int64_t flags = 0;
    for (const Data& flag : data.AsArray()) flags |= ReadEnumerator(type, flag);
    return flags;
  }
  if (std::optional<int64_t> number = type.FindEnumerator(data.AsText())) return *number;
  std::vector<std::string> names;
  for (const auto& [name, number] : type.enumerators) names.emplace_back(name);
  data.FailUnknown(fmt::format("value of {}", type.ShortName()), data.AsText(), names);
}

// Detects overflow by reading the number back after storing it: 300 in an unsigned 8-bit field
// comes back as 44 and fails. By then the field has already been written.
void ReadWholeNumber(const TypeInfo& type, void* value, int64_t number, const Data& place) {
  type.SetInteger(value, number);
  if (type.GetInteger(value) != number) place.Fail(fmt::format("{} does not fit in {}", number, type.name));
}

/// Whether the field holds a part that is made on demand (an optional part).
bool IsPartOnDemand(const TypeInfo& type) { return type.kind == TypeInfo::Kind::Optional && type.element()->asObject; }

/// The first part of a type among an object's own embedded parts, or else among theirs. A part made on demand is
/// made when it is the one: what refers to it uses it.
Object* FindPart(const TypeInfo& type, void* object, const TypeInfo& wanted) {
  // Direct parts are all tried before any nested one. If the first field holds a wanted part
  // inside it and the second field is itself a wanted part, the second one is taken.
  for (const FieldInfo& field : type.AllFields()) {
    if (IsPartOnDemand(*field.type)) {
      void* holder = field.In(object);
      // Asked before `at`, because reaching into an empty holder makes the part. One that was made
      // only to be looked at is taken away again below, so a search leaves no extra parts behind.
      const bool made = field.type->count(holder) > 0;
      Object* part = field.type->element()->asObject(field.type->at(holder, 0));
      if (wanted.fromObject(part)) return part;
      if (!made) field.type->reset(holder, 0);
      continue;
    }
    Object* part = field.type->asObject ? field.type->asObject(field.In(object)) : nullptr;
    if (part && wanted.fromObject(part)) return part;
  }
  // Each field is searched to its full depth before the next one, so below the first level the
  // order of the fields decides.
  for (const FieldInfo& field : type.AllFields()) {
    if (IsPartOnDemand(*field.type)) {
      void* holder = field.In(object);
      const bool made = field.type->count(holder) > 0;
      if (Object* part = FindPart(*field.type->element(), field.type->at(holder, 0), wanted)) return part;
      if (!made) field.type->reset(holder, 0);
      continue;
    }
    if (Object* part = FindPart(*field.type, field.In(object), wanted)) return part;
  }
  return nullptr;
}

/// Follows a path such as "Tappable.TurnOnSound" through embedded parts.
Object* FollowFields(const TypeInfo& type, void* object, std::string_view path) {
  // The end of the path is the object reached so far, or null if its type cannot be seen as an
  // `Object`.
  if (path.empty()) return type.asObject ? type.asObject(object) : nullptr;
  auto [name, rest] = SplitAtFirst(path, '.');
  const FieldInfo* field = type.FindField(name);
  if (field && IsPartOnDemand(*field->type)) {
    // Unlike in `FindPart`, a part made here stays, since the path asks for it by name.
    return FollowFields(*field->type->element(), field->type->at(field->In(object), 0), rest);
  }
  return field ? FollowFields(*field->type, field->In(object), rest) : nullptr;
}

/// The node, one of its components or one of their parts, as `selector` ("Class.field") and `wanted` ask.
Object* Select(Node& node, std::string_view selector, const TypeInfo& wanted) {
  // For "EffectObject.Tappable" the class is "EffectObject" and the field path "Tappable". The
  // node itself can only be the target when there is no selector.
  if (selector.empty() && wanted.fromObject(&node)) return &node;
  auto [className, fieldPath] = SplitAtFirst(selector, '.');
  std::vector<Component*> candidates = SceneGraph::Components(node);
  if (!className.empty()) {
    const TypeInfo* named = TypeInfo::FindClass(className);
    // A base class also selects the components derived from it. An unknown class leaves no
    // candidates, so the result is null and `ReadReference` reports it.
    std::erase_if(candidates, [&](Component* component) { return !named || !component->Class().DerivesFrom(*named); });
  }
  for (Component* component : candidates) {
    // `dynamic_cast<void*>` gives the address of the complete object, which is what the fields of
    // its actual class are counted from. With no field path the component itself is tried, so a
    // fitting component wins over a part of an earlier one.
    Object* target = FollowFields(component->Class(), dynamic_cast<void*>(component), fieldPath);
    if (target && wanted.fromObject(target)) return target;
  }
  // A field that was named must be the target itself. The search through parts is only for
  // selectors that leave the field open.
  if (!fieldPath.empty()) return nullptr;
  for (Component* component : candidates) {
    if (Object* part = FindPart(component->Class(), dynamic_cast<void*>(component), wanted)) return part;
  }
  return nullptr;
}

Ref<Object> LoadReferredAsset(std::string_view path, const Data& place) {
  if (Ref<Object> asset = AssetStore::Load(std::string(path))) return asset;
  List<std::string> paths = Assets::PathsUnder("");
  place.FailUnknown("asset", path, {paths.begin(), paths.end()});
}

}  // namespace

List<Ref<Node>> DocumentReader::Spawn(const Data& nodes) {
  DocumentReader reader;
  reader.Build(nodes.AsArray(), SceneGraph::Home::Scene, [](Ref<Node>) {});
  return {reader.roots_.begin(), reader.roots_.end()};
}

Ref<Node> DocumentReader::BuildTemplate(const Data& node, const std::function<void(Ref<Node>)>& onShaped) {
  DocumentReader reader;
  // The single node is passed as a span of one, so exactly one root exists once `Build` returns.
  reader.Build({&node, 1}, SceneGraph::Home::Templates, onShaped);
  return reader.roots_.front();
}

// Keeps pointers into `nodes` between the two passes, so the data must stay alive and unmoved
// until this returns.
void DocumentReader::Build(std::span<const Data> nodes, SceneGraph::Home home,
                           const std::function<void(Ref<Node>)>& onShaped) {
  try {
    for (const Data& node : nodes) Shape(node, nullptr);
    // Runs for all roots before the first field is read, so a reference met while reading can
    // already lead to what the callback has set up.
    for (Node* root : roots_) onShaped(root);
    for (auto [component, fields] : components_) {
      // Relative paths start at the node of the component being read, so this must be set anew for
      // each one.
      node_ = component->node().Get();
      ReadObject(component->Class(), *component, *fields);
    }
  } catch (...) {
    // The roots are not linked to a home yet at this point. Destroying them takes the half-built
    // trees away before the caller sees the error.
    SceneGraph::Destroy(roots_);
    throw;
  }
  // Linking waits until all fields are read, and introducing waits until all roots are linked, so
  // the hooks of one root find the others complete and in place.
  for (Node* root : roots_) SceneGraph::Link(*root, nullptr, home);
  SceneGraph::Introduce(roots_);
}

void DocumentReader::Shape(const Data& definition, Node* parent) {
  Node& node = *SceneGraph::NewNode(parent);
  // Recorded before any key is read, so that `Build` can clean the node up if one of them fails.
  if (!parent) roots_.push_back(&node);
  for (const auto& [key, value] : definition.AsMap()) {
    if (key == "name") {
      node.Name = FromData<std::string>(value);
    } else if (key == "tag") {
      node.Tag = value.AsText();
    } else if (key == "layer") {
      node.SetLayer(FromData<int>(value));
      if (node.Layer() < 0 || node.Layer() > 31) value.Fail("a layer is between 0 and 31");
    } else if (key == "active") {
      node.SetActive(value.AsBool());
    } else if (key == "position") {
      node.SetLocalPosition(FromData<Vec3>(value));
    } else if (key == "rotation") {
      // A single number turns the node about the z axis: 90 becomes (0, 0, 90).
      node.SetLocalEulerAngles(value.IsNumber() ? Vec3(0, 0, value.AsFloat()) : FromData<Vec3>(value));
    } else if (key == "scale") {
      // Only an array of three sets z. Anything else is read as two dimensions with z at 1, so [2,
      // 3] becomes (2, 3, 1).
      bool hasZ = value.IsArray() && value.AsArray().size() == 3;
      node.SetLocalScale(hasZ ? FromData<Vec3>(value) : WithZ(FromData<Vec2>(value), 1));
    } else if (key != "components" && key != "children") {
      value.FailUnknown("key of a node", key,
                        {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
    }
  }
  // Handled after the loop, so a node's own values are set before its components and children are
  // made, in whatever order the keys stand.
  if (const Data* components = definition.Find("components")) {
    for (const Data& component : components->AsArray()) ShapeComponent(component, node);
  }
  if (const Data* children = definition.Find("children")) {
    for (const Data& child : children->AsArray()) Shape(child, &node);
  }
}

void DocumentReader::ShapeComponent(const Data& definition, Node& node) {
  const TypeInfo& type = ClassOf(definition, TypeOf<Component>());
  if (!type.makeObject) definition.Fail(fmt::format("{} is abstract", type.name));
  // If the class has a field called "enabled", the key belongs to that field and is read in the
  // second pass. The component then starts enabled.
  const Data* enabled = type.FindField("enabled") ? nullptr : definition.Find("enabled");
  components_.emplace_back(SceneGraph::NewComponent(node, type, !enabled || enabled->AsBool()), &definition);
}

// Without a "class" key the wanted type comes back even if it cannot be made, so callers check
// `makeObject` or `makeShared` themselves.
const TypeInfo& DocumentReader::ClassOf(const Data& definition, const TypeInfo& wanted) {
  const Data* name = definition.Find("class");
  if (!name) return wanted;
  const TypeInfo* type = TypeInfo::FindClass(name->AsText());
  if (type && type->DerivesFrom(wanted)) return *type;
  std::vector<std::string> names;
  for (const TypeInfo* candidate : TypeInfo::AllClasses()) {
    if (candidate->DerivesFrom(wanted)) names.emplace_back(candidate->ShortName());
  }
  name->FailUnknown(fmt::format("{} class", wanted.ShortName()), name->AsText(), names);
}

void DocumentReader::ReadObject(const TypeInfo& type, Object& object, const Data& fields) {
  owner_ = &object;
  ReadFields(type, dynamic_cast<void*>(&object), fields);
}

void DocumentReader::Read(const TypeInfo& type, void* value, const Data& data) {
  using enum TypeInfo::Kind;
  switch (type.kind) {
    case Bool: *static_cast<bool*>(value) = data.AsBool(); return;
    case Float: *static_cast<float*>(value) = data.AsFloat(); return;
    case Double: *static_cast<double*>(value) = data.AsNumber(); return;
    // A whole number is accepted as text, so 7 gives "7" without quotes in the content.
    case Text: *static_cast<std::string*>(value) = data.IsInteger() ? data.ToJson() : data.AsText(); return;
    case Ref: *static_cast<ObjectId*>(value) = ReadReference(*type.element(), data); return;
    case Integer: return ReadWholeNumber(type, value, data.AsInteger(), data);
    case Enum: return ReadWholeNumber(type, value, ReadEnumerator(type, data), data);
    case Custom: return type.read(value, data);
    case Class: return ReadFields(type, value, data);
    case Shared: return ReadShared(type, value, data);
    case List:
    case Optional:
    case Table: return ReadElements(type, value, data);
  }
}

void DocumentReader::ReadFields(const TypeInfo& type, void* object, const Data& fields) {
  // Done before the fields are read. Inside a shared object `owner_` is null and nothing is
  // adopted.
  if (owner_ && type.asObject) Lifetime::Adopt(*type.asObject(object), *owner_);
  for (const auto& [name, value] : fields.AsMap()) {
    // A field that the data leaves out keeps the value it has. "class" has been used by `ClassOf`
    // and "enabled" by `ShapeComponent`, so those two are not unknown here.
    if (const FieldInfo* field = type.FindField(name)) {
      Read(*field->type, field->In(object), value);
    } else if (name != "class" && !(name == "enabled" && type.DerivesFrom(TypeOf<Component>()))) {
      FailUnknownField(type, name, value);
    }
  }
}

void DocumentReader::ReadElements(const TypeInfo& type, void* value, const Data& data) {
  const TypeInfo& element = *type.element();
  if (data.IsNull()) return type.reset(value, 0);
  if (type.kind == TypeInfo::Kind::Optional) {
    // A value that is already there is kept and read over, so the fields that the data leaves out
    // survive.
    if (type.count(value) == 0) type.reset(value, 1);
    Read(element, type.at(value, 0), data);
  } else if (type.kind == TypeInfo::Kind::Table) {
    type.reset(value, 0);
    for (const auto& [name, entry] : data.AsMap()) {
      Data key = name;
      // The key takes over the place of its entry, so an error in converting it can point into the
      // content.
      key.origin = entry.origin;
      Read(element, type.addEntry(value, key), entry);
    }
  } else {
    int count = static_cast<int>(data.AsArray().size());
    type.reset(value, count);
    // A type with a fixed number of places may take fewer than asked: five entries for three
    // places leave a count of 3 and fail. This must come before the loop, which would otherwise go
    // past the end.
    if (count > type.count(value)) data.Fail(fmt::format("expected at most {} entries", type.count(value)));
    for (int i = 0; i < count; ++i) Read(element, type.at(value, i), data.AsArray()[i]);
  }
}

void DocumentReader::ReadShared(const TypeInfo& type, void* value, const Data& data) {
  if (data.IsNull()) return type.reset(value, 0);
  const TypeInfo& objectType = ClassOf(data, *type.element());
  if (!objectType.makeShared) data.Fail(fmt::format("{} cannot be made from content", objectType.name));
  std::shared_ptr<void> object = objectType.makeShared();
  // The actual class goes along with the object, since it may derive from the element type that
  // the field declares.
  type.setShared(value, object, objectType);
  Object* owner = std::exchange(owner_, nullptr);  // What is shared may outlive the component.
  ReadFields(objectType, object.get(), data);
  owner_ = owner;
}

ObjectId DocumentReader::ReadReference(const TypeInfo& wanted, const Data& data) {
  if (data.IsNull()) return {};
  // A map defines an asset. If the wanted type is not an asset type itself, the map is read as a
  // plain `Asset`, and its "class" key can say more.
  if (data.IsMap()) return AssetStore::Define(data, wanted.isAsset ? wanted : TypeOf<Asset>()).Id();

  auto [path, selector] = SplitAtFirst(data.AsText(), ':');
  // Without a node to start from, text can only name an asset, even without "@".
  bool isAssetPath = wanted.isAsset || !node_ || path.starts_with('@');
  if (path.starts_with('@')) path.remove_prefix(1);
  Ref<Object> start = isAssetPath ? LoadReferredAsset(path, data) : Ref<Object>(FollowPath(path, data));
  // An asset that is a node, such as a template, is searched with the selector just like a node of
  // the tree.
  Ref<Node> node = start.As<Node>();
  Object* target = node ? Select(*node, selector, wanted) : start.Get();
  if (!target || !wanted.fromObject(target)) {
    data.Fail(fmt::format("'{}' leads to no {}", data.AsText(), wanted.ShortName()));
  }
  return target->Id();
}

Ref<Node> DocumentReader::FollowPath(std::string_view path, const Data& data) const {
  Ref<Node> node = node_;
  std::string_view rest = path;
  // Takes the leading steps one at a time: "../../Door" climbs twice and leaves "Door". Climbing
  // past a root makes the node null, which ends the loop and leads to the error below.
  while (node && (SplitAtFirst(rest, '/').first == "." || SplitAtFirst(rest, '/').first == "..")) {
    if (rest.starts_with("..")) node = node->Parent();
    rest = SplitAtFirst(rest, '/').second;
  }
  // After an explicit step the rest is looked up from that node only. A path without one, such as
  // "Door", goes to the nearest match instead.
  if (node && !rest.empty()) node = rest == path ? FindNearest(rest) : node->Find(rest);
  if (node) return node;

  std::vector<std::string> names;
  for (Node* root : roots_) {
    for (Ref<Node> candidate : root->Subtree()) names.push_back(candidate->Name);
  }
  data.FailUnknown("node", path, names);
}

Ref<Node> DocumentReader::FindNearest(std::string_view path) const {
  auto [name, rest] = SplitAtFirst(path, '/');
  Node* searched = nullptr;
  // Widens the search by one ancestor per round and skips the subtree that the last round covered.
  // From a lamp in a hall it looks below the lamp, then through the rest of the hall, and so on
  // up. After the topmost node the scope is null, and the last round takes in all roots of this
  // build.
  for (Node* scope = node_;; searched = std::exchange(scope, scope->Parent().Get())) {
    std::vector<Node*> queue = scope ? std::vector{scope} : roots_;
    // Breadth first, so a match closer to the scope wins over a deeper one.
    for (size_t i = 0; i < queue.size(); ++i) {
      Node* node = queue[i];
      if (node == searched) continue;
      if (node->Name == name) {
        // A node with the right name but without the rest of the path does not end the search.
        if (Ref<Node> found = rest.empty() ? node : node->Find(rest)) return found;
      }
      queue.insert(queue.end(), SceneGraph::Children(*node).begin(), SceneGraph::Children(*node).end());
    }
    if (!scope) return {};
  }
}

}  // namespace detail

// This reader has neither a node nor an owner, so text references are taken as asset paths and
// parts are not adopted.
void ReadValue(const TypeInfo& type, void* value, const Data& data) {
  detail::DocumentReader().Read(type, value, data);
}

List<Ref<Node>> Document::Spawn(const Data& nodes) { return detail::DocumentReader::Spawn(nodes); }

Ref<Node> Document::BuildTemplate(const Data& node) {
  return detail::DocumentReader::BuildTemplate(node, [](Ref<Node>) {});
}

}  // namespace engine
