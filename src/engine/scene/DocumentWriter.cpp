/*
 * Turns live nodes, components and field values back into data, as the counterpart of the reader.
 * `Dump` walks the tree and calls `DumpComponent`, which goes through the described fields with
 * `WriteFields`. From there `WriteValue` picks a writer by the kind of the type, and the writers
 * for fields, elements and shared objects call it again for what they contain. References are
 * written as text and not followed, so they cannot lead the walk in circles.
 */
#include "engine/scene/Document.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

Data WriteReference(Ref<Object> target) {
  if (!target) return {};
  if (Ref<Node> node = target.As<Node>()) return (node->IsTemplate() ? "@" : "") + node->Path();
  // An asset without a resource path has only its name to show.
  if (Ref<Asset> asset = target.As<Asset>()) return asset->ResourcePath().empty() ? asset->Name : asset->ResourcePath();
  // Both a component and a part of one come to this point. For a part the text names the component
  // that holds it, as in "Hall/Lamp:DoorChime", and not the field.
  auto* owner = dynamic_cast<Component*>(&detail::Lifetime::WholeOf(*target));
  if (!owner) return "(a part)";
  return fmt::format("{}:{}", WriteReference(owner->node()).AsText(), owner->Class().ShortName());
}

// Callers pass in a map that already has entries, such as the class, and the fields are added to
// it.
Data WriteFields(const TypeInfo& type, const void* object, Data fields = Data::Map()) {
  for (const FieldInfo& field : type.AllFields()) fields.Set(field.name, WriteValue(*field.type, field.In(object)));
  return fields;
}

Data WriteShared(const TypeInfo& type, const void* value) {
  if (type.count(value) == 0) return {};
  auto [cppType, object] = type.dynamicObject(value);
  // Looks up the class the object really has, which may derive from the declared one. A class
  // without a description gives an empty map, which differs from the null of an empty pointer.
  const TypeInfo* objectType = TypeInfo::FindClass(*cppType);
  if (!objectType) return Data::Map();
  if (objectType == type.element()) return WriteFields(*objectType, object);
  // The class is named only where it differs from the declared type, because the reader assumes
  // the declared one when the key is absent.
  return WriteFields(*objectType, object, Data::Map{{"class", std::string(objectType->name)}});
}

Data WriteElements(const TypeInfo& type, const void* value) {
  auto element = [&](int i) { return WriteValue(*type.element(), type.at(const_cast<void*>(value), i)); };
  // The count is asked first, because reaching into an empty optional part would make it, and a
  // dump must not change the object.
  if (type.kind == TypeInfo::Kind::Optional) return type.count(value) ? element(0) : Data();
  Data elements = type.keyAt ? Data(Data::Map()) : Data(Data::Array());
  for (int i = 0; i < type.count(value); ++i) {
    if (type.keyAt) {
      elements.Set(type.keyAt(value, i), element(i));
    } else {
      elements.Add(element(i));
    }
  }
  return elements;
}

Data WriteEnumerator(const TypeInfo& type, int64_t number) {
  std::string name = type.EnumeratorName(number);
  // A number without an enumerator of its own, such as flags 1 and 4 combined to 5, is written as
  // a number. The reader takes both forms.
  return type.FindEnumerator(name) ? Data(name) : Data(number);
}

}  // namespace

Data WriteValue(const TypeInfo& type, const void* value) {
  using Kind = TypeInfo::Kind;
  switch (type.kind) {
    case Kind::Bool: return *static_cast<const bool*>(value);
    case Kind::Float: return *static_cast<const float*>(value);
    case Kind::Double: return *static_cast<const double*>(value);
    case Kind::Text: return *static_cast<const std::string*>(value);
    case Kind::Integer: return type.GetInteger(value);
    case Kind::Enum: return WriteEnumerator(type, type.GetInteger(value));
    case Kind::Custom: return type.write(value);
    case Kind::Ref: return WriteReference(Ref<Object>::FromId(*static_cast<const ObjectId*>(value)));
    case Kind::Class: return WriteFields(type, value);
    case Kind::Shared: return WriteShared(type, value);
    // Lists, optionals and tables.
    default: return WriteElements(type, value);
  }
}

Data Document::DumpComponent(Ref<Component> component) {
  const TypeInfo& type = component->Class();
  // Needs the address of the complete object, since the fields are those of its actual class.
  return WriteFields(type, dynamic_cast<const void*>(&*component),
                     Data::Map{{"class", std::string(type.ShortName())}, {"enabled", component->IsEnabled()}});
}

// The node must not be null. Inactive children and disabled components are not filtered out here,
// and their state is written with them.
Data Document::Dump(Ref<Node> node) {
  Data::Array components, children;
  for (Component* component : detail::SceneGraph::Components(*node)) components.push_back(DumpComponent(component));
  for (Ref<Node> child : node->Children()) children.push_back(Dump(child));
  Data dump = Data::Map{{"name", node->Name},
                        {"active", node->IsActiveSelf()},
                        {"tag", node->Tag},
                        {"layer", node->Layer()},
                        {"position", ToData(node->LocalPosition())},
                        {"rotation", ToData(node->LocalEulerAngles())},
                        {"scale", ToData(node->LocalScale())}};
  dump.Set("components", std::move(components));
  dump.Set("children", std::move(children));
  return dump;
}

}  // namespace engine
