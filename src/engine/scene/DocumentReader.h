#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/SceneGraph.h"

namespace engine::detail {

/// Turns data into nodes, components and field values. `Document.h` gives the format.
class DocumentReader {
 public:
  static List<Ref<Node>> Spawn(const Data& nodes);
  /// Calls `onShaped` when the nodes and components exist and no field is read yet.
  static Ref<Node> BuildTemplate(const Data& node, const std::function<void(Ref<Node>)>& onShaped);
  /// The class that a map names, which must be a `wanted`; or else `wanted`.
  static const TypeInfo& ClassOf(const Data& definition, const TypeInfo& wanted);

  void ReadObject(const TypeInfo& type, Object& object, const Data& fields);
  void Read(const TypeInfo& type, void* value, const Data& data);

 private:
  void Build(std::span<const Data> nodes, SceneGraph::Home home, const std::function<void(Ref<Node>)>& onShaped);
  void Shape(const Data& definition, Node* parent);
  void ShapeComponent(const Data& definition, Node& node);

  void ReadFields(const TypeInfo& type, void* object, const Data& fields);
  void ReadElements(const TypeInfo& type, void* value, const Data& data);
  void ReadShared(const TypeInfo& type, void* value, const Data& data);
  ObjectId ReadReference(const TypeInfo& wanted, const Data& data);
  Ref<Node> FindNearest(std::string_view path) const;
  Ref<Node> FollowPath(std::string_view path, const Data& data) const;

  std::vector<Node*> roots_;
  std::vector<std::pair<Component*, const Data*>> components_;
  Node* node_ = nullptr;     ///< Where references start from.
  Object* owner_ = nullptr;  ///< Whose parts are being read.
};

}  // namespace engine::detail
