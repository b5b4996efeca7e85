/*
 * Switches an item's dragging and its optional outline on and off together, following the scene
 * manager's edit mode.
 */
#include "homedesigner/interior/HDOnlyDraggableInEditMode.h"

#include "homedesigner/interior/HDFurnitureOutline.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "objects/Item.h"

DESCRIBE(HDOnlyDraggableInEditMode, Behaviour, owner, useOutlines, outlineSourceMeshes);

void HDOnlyDraggableInEditMode::OnActivate() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Add(this, &HDOnlyDraggableInEditMode::SetDragging);
}

void HDOnlyDraggableInEditMode::OnDeactivate() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Remove(this, &HDOnlyDraggableInEditMode::SetDragging);
}

void HDOnlyDraggableInEditMode::OnFirstFrame() {
  if (!owner) owner = GetComponent<Item>();
  if (useOutlines) {
    outline = GetComponent<HDFurnitureOutline>();
    if (outline) outline->Init(outlineSourceMeshes);
  }
  // The event reports only changes, so the mode already in force is read here, once the owner and
  // the outline are known.
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  SetDragging(manager && manager->IsEditModeActive());
}

void HDOnlyDraggableInEditMode::SetDragging(bool active) {
  if (owner) owner->Drag.Enabled = active;
  // Without an outline, the item's dragging has still been switched above.
  if (!outline) return;
  if (active) {
    outline->ShowOutline();
  } else {
    outline->HideOutline();
  }
}
