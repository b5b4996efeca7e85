/*
 * Makes a flip button when edit mode goes on and destroys it when edit mode goes off. OnFirstFrame
 * finds the container and the button's template, then HideShow does the work for the current mode
 * and for each later change. A pick on the button reaches FLipFurniture, which mirrors the piece
 * through the sign of its x scale.
 */
#include "homedesigner/interior/HDFlippableFurniture.h"

#include "engine/render/LineRenderer.h"
#include "frame/ResourcePackageHomeDesigner.h"
#include "homedesigner/interior/HDFlipButton.h"
#include "homedesigner/interior/HDFurniture.h"
#include "homedesigner/interior/HDSceneManager.h"
#include "machines/NegateMirroring.h"
#include "objects/ComponentContainer.h"
#include "objects/Item.h"
#include "objects/VimoDestroyer.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"

DESCRIBE(HDFlippableFurniture, Behaviour);

namespace {

constexpr float kAboveSortArea = 1;  ///< Vudiz units over the top of the piece.

}  // namespace

void HDFlippableFurniture::OnActivate() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Add(this, &HDFlippableFurniture::HideShow);
}

void HDFlippableFurniture::OnDeactivate() {
  if (const Ref<HDSceneManager> manager = HDSceneManager::Instance())
    manager->OnEditModeChanged.Remove(this, &HDFlippableFurniture::HideShow);
  if (buttonInstance && touch) touch->OnPick.Remove(this, &HDFlippableFurniture::FLipFurniture);
}

void HDFlippableFurniture::OnFirstFrame() {
  owner = GetComponent<ComponentContainer>();
  if (ResourcePackageHomeDesigner::IsPresent())
    flipButtonTemplate = ResourcePackageHomeDesigner::Instance()->FurnitureFlipButton;
  // The event reports changes alone, so a piece that appears while edit mode is already on has to
  // ask for the mode itself.
  const Ref<HDSceneManager> manager = HDSceneManager::Instance();
  HideShow(manager && manager->IsEditModeActive());
}

void HDFlippableFurniture::HideShow(bool active) {
  if (!active) {
    // Repeated calls are harmless: without a button there is nothing to remove, and with one no
    // second is made.
    if (!buttonInstance) return;
    if (touch) touch->OnPick.Remove(this, &HDFlippableFurniture::FLipFurniture);
    VimoDestroyer::Destroy(buttonInstance);
    buttonInstance = nullptr;
    touch = nullptr;
    return;
  }
  if (buttonInstance || !flipButtonTemplate || !owner) return;
  // A piece with a line, drawn or inactive, has its button beside the line, under the same parent;
  // others have it on the main node.
  const Ref<LineRenderer> line = GetComponentInChildren<LineRenderer>(Search::IncludeInactive);
  const Ref<Node> parent = line ? line->node()->Parent() : owner->transform();
  buttonInstance = Instantiate(flipButtonTemplate, parent);
  if (const Ref<HDFlipButton> button = buttonInstance->GetComponent<HDFlipButton>())
    button->SetOwnerFurniture(GetComponentInChildren<HDFurniture>());
  const Ref<::CollisionArea> sortArea = owner->DepthSorting.SortArea;
  // A sort area whose top is at 3 puts the button at 4; without an area it sits at 1.
  const float height = sortArea ? sortArea->GetLocalTopLeft().y + kAboveSortArea : kAboveSortArea;
  buttonInstance->SetLocalPosition({0, height, 0});
  // It gets the main node, whose x scale FLipFurniture negates, so that the button can answer the
  // mirroring.
  buttonInstance->AddComponent<NegateMirroring>()->SetMirrorTransform(owner->transform());
  touch = buttonInstance->GetComponent<TouchInputParser>();
  if (touch) touch->OnPick.Add(this, &HDFlippableFurniture::FLipFurniture);
}

void HDFlippableFurniture::FLipFurniture(const VTouch& /*touch*/, bool /*inside*/) {
  if (!owner) return;
  const Ref<Node> main = owner->transform();
  Vec3 scale = main->LocalScale();
  scale.x = -scale.x;
  main->SetLocalScale(scale);
  if (const Ref<HDFlipButton> button = main->GetComponentInChildren<HDFlipButton>()) button->AnimateOnTap();
  // Items are told the resulting state, not to toggle: going from 1 to -1 passes true, and back to
  // 1 passes false.
  for (const Ref<Item>& item : main->GetComponentsInChildren<Item>()) item->ScaleComponent.Mirror(scale.x < 0);
}
