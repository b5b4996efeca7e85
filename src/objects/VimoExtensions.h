#pragma once

#include <string>

#include "engine/Engine.h"

/// Which counter the id of an object made at run time comes from.
enum class InstantiatedType { Regular, HomeDesignerFurniture };

/// Makes new objects from templates.
namespace VimoExtensions {

/// Gives every container at and below `object` a new id and a new record. Saved ones need the template's GUID.
Ref<Node> SetNewUniqueID(Ref<Node> object, const std::string& templateGUID,
                         InstantiatedType kind = InstantiatedType::Regular);
Ref<Node> SpawnUnique(Ref<Node> original, const std::string& templateGUID);
template <class T>
Ref<T> SpawnUniqueTyped(Ref<T> original, const std::string& templateGUID) {
  return SpawnUnique(original->node(), templateGUID)->template GetComponent<T>();
}
/// The z just inside the camera's view.
float FrontmostZ();
/// For effects: the copy is put in front of everything, whatever the position's z.
Ref<Node> SpawnUniqueAt(Ref<Node> original, Vec3 position, Quat rotation = {1, 0, 0, 0},
                        const std::string& templateGUID = {});

/// Puts lifeless look-alikes of the active descendants of `source` under `target`.
void MakeVisualCopy(Ref<Node> target, Ref<Node> source, bool copyMesh = false);
void CopyToClipboard(const std::string& text);

}  // namespace VimoExtensions
