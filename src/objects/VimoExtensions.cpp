/*
 * Copies nodes in two ways. Spawning instantiates a template, names the copy and passes it through
 * `SetNewUniqueID`, which gives the containers in it fresh ids and save records that agree with
 * them. The visual copy instead builds bare nodes and carries over only the renderers and the lit
 * component, level by level, so that nothing in it has an id or a record.
 */
#include "objects/VimoExtensions.h"

#include "engine/input/Clipboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/ComponentContainer.h"
#include "persistence/VimoSerialization.h"
#include "presentation/light/PlaysetLitObject.h"

namespace VimoExtensions {
namespace {

void CopySprite(Node& target, const SpriteRenderer& source) {
  auto copy = target.AddComponent<SpriteRenderer>();
  copy->Sprite = source.Sprite;
  copy->Materials = source.Materials;
  copy->Tint = source.Tint;
  copy->SetEnabled(source.IsEnabled());
}

void CopyMesh(Node& target, const MeshRenderer& source, bool copyMesh) {
  auto copy = target.AddComponent<MeshRenderer>();
  copy->SharedMesh = source.SharedMesh;
  // The mesh becomes the copy's own only on request, and only if there is one. Otherwise both
  // renderers go on sharing it.
  if (copyMesh && source.SharedMesh) copy->OwnMesh();
  copy->Materials = source.Materials;
  // Unlike the mesh, the materials are made the copy's own every time, once the list has been
  // taken over.
  copy->OwnMaterials();
  copy->SetEnabled(source.IsEnabled());
}

/// What is saved by its template is made again from it at a visit, under the template's name; it is named so from
/// the first.
Ref<Node> NamedAfterTemplate(Ref<Node> copy, Ref<Node> original, const std::string& templateGUID) {
  // With an empty GUID the copy keeps the name that `Instantiate` gave it.
  if (!templateGUID.empty()) copy->Name = original->Name;
  return copy;
}

}  // namespace

Ref<Node> SetNewUniqueID(Ref<Node> object, const std::string& templateGUID, InstantiatedType kind) {
  for (auto container : object->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive)) {
    // This is only logged: the container still gets its id and record, with an empty template
    // GUID.
    if (templateGUID.empty() && container->IsSaved()) {
      Log::Error("You have to specify a prefabGUID in order to save instantiated object {}",
                 container->transform()->Path());
    }
    SaveState& state = container->MySaveState;
    state.MyID = VimoSerialization::GetNewInstantiatedID(kind);
    state.Instantiated = true;
    state.TemplateGUID = templateGUID;
    if (container->IsBase()) {
      container->DepthSorting.OverrideAddToBaseDepthHandlers();
      container->DepthSorting.CalculateBaseThickness();
    }
    // The record is built after the state above has been filled in. The same id, GUID and flag are
    // then written to the saved state, so that both sides agree.
    container->BindRecord(container->ConstructSerializableObject());
    SaveState::SerializableSaveState& saved = container->MySICC()->serializableSaveState;
    saved.IDComponent = state.MyID;
    saved.TemplateGUID = templateGUID;
    saved.Instantiated = true;
  }
  return object;
}

Ref<Node> SpawnUnique(Ref<Node> original, const std::string& templateGUID) {
  return SetNewUniqueID(NamedAfterTemplate(Instantiate(original), original, templateGUID), templateGUID);
}

float FrontmostZ() {
  // The near plane lies that far ahead of the camera, wherever the camera stands.
  Ref<Camera> camera = Camera::Main();
  // A camera at z -10 with a near distance of 0.3 gives -9.69, which is 0.01 beyond the near
  // plane.
  return camera->node()->Position().z + camera->Near + 0.01f;
}

Ref<Node> SpawnUniqueAt(Ref<Node> original, Vec3 position, Quat rotation, const std::string& templateGUID) {
  // A caller that needs another depth sets z on the result, as `WrappingSpot` does.
  const Ref<Node> copy = Instantiate(original, WithZ(XY(position), FrontmostZ()), rotation);
  return SetNewUniqueID(NamedAfterTemplate(copy, original, templateGUID), templateGUID);
}

// Only children are walked, so a renderer on `source` itself is not copied.
void MakeVisualCopy(Ref<Node> target, Ref<Node> source, bool copyMesh) {
  for (Ref<Node> child : source->Children()) {
    // An inactive child is left out with its whole subtree, as the recursion below is never
    // reached for it.
    if (!child->IsActiveSelf()) continue;
    Ref<Node> copy = Node::Create("tempcopy", target);
    copy->SetPosition(child->Position());
    copy->SetRotation(child->Rotation());
    copy->SetLocalScale(child->LocalScale());
    if (auto sprite = child->GetComponent<SpriteRenderer>()) CopySprite(*copy, *sprite);
    if (auto mesh = child->GetComponent<MeshRenderer>()) CopyMesh(*copy, *mesh, copyMesh);
    if (child->GetComponent<PlaysetLitObject>()) copy->AddComponent<PlaysetLitObject>();
    MakeVisualCopy(copy, child, copyMesh);
  }
}

void CopyToClipboard(const std::string& text) { Clipboard::SetText(text); }

}  // namespace VimoExtensions
