/*
 * Runs the buttons of the creator's palette: a button shows one palette item, applies it on a tap
 * and, if it has a drag object, lets a picture of itself be dragged onto a drop target. SetItem
 * fills a button, OnMannequinChanged refreshes it when the mannequin's features change, and
 * CleanUp gives back a borrowed mannequin or item copy. The touch methods keep the current touch
 * and the dragging flag, from which Tick moves the picture. Stencil references hold the drawings
 * inside the palette and inside each preview's own window.
 */
#include "creator/AvatarPaletteButton.h"

#include "characters/CharacterFeatureAsset.h"
#include "characters/CharacterPartHelper.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarItem.h"
#include "creator/AvatarMannequin.h"
#include "creator/AvatarPaletteController.h"
#include "creator/AvatarPaletteItem.h"
#include "creator/CharacterFeatureDragDropTarget.h"
#include "creator/CharacterItemHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "frame/CSTransform.h"
#include "frame/ResourcePackageCharacterCreatorUI.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "objects/Item.h"
#include "persistence/VimoSerialization.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/sound/AudioParams.h"

DESCRIBE(AvatarPaletteButton, KeloButton, svgMeshInterface, dragDropTransform, dragDropOffset, SelectedColor);
DESCRIBE(AvatarPaletteSimpleButton, AvatarPaletteButton, thumbInterfaceFront, thumbInterfaceBack);
DESCRIBE(AvatarPalettePreviewButton, AvatarPaletteButton, maskSVGInterface, MaxScale);
DESCRIBE(AvatarPaletteClothesButton, AvatarPalettePreviewButton);
DESCRIBE(AvatarPaletteBodyTypeButton, AvatarPalettePreviewButton);
DESCRIBE(AvatarPaletteItemButton, AvatarPaletteButton, maskSVGInterface, pivot);
DESCRIBE(AvatarPaletteColorButton, AvatarPaletteButton, buttonAnimator);
DESCRIBE(AvatarPaletteResetButton, AvatarPaletteButton, colorableSurface, tintedShape);

using Category = CharacterFeatureCategoryEnum;

namespace {

constexpr int kPreviewLayer = AvatarInterfaceManager::MANNEQUIN_COPY_CAMERA_LAYER;
// This value is both the number of different window references and the write mask for them, so it
// has to be a run of low bits. Were it 7, the references 1 to 7 would all fit its three bits.
constexpr int kPreviewStencilBits = AvatarPaletteController::PREVIEW_BUTTON_STENCIL_LAYER;
// The whole body stands in front of the button's face: its legs and the back of its shirt lie up to 0.4 behind
// the body's own plane.
constexpr float kPreviewMannequinZ = -0.5f;
constexpr float kPreviewMargin = 0.2f;
constexpr int kAllStencilBits = 255;
constexpr float kPreviewWindow = 1.64f;  ///< The width of a button's window, which a preview fills.
constexpr float kMaskStretch = 100;

void PlayPaletteClip(Ref<SoundClip> clip) {
  if (clip) AudioManager::Play(AudioParams::Create(clip));
}

// The result is null while the resource package is absent, so callers test it before they read a
// sound from it.
const ResourcePackageCharacterCreatorUI* PaletteSounds() {
  return ResourcePackageCharacterCreatorUI::IsPresent() ? &*ResourcePackageCharacterCreatorUI::Instance() : nullptr;
}

// OnCreate passes the palette's stencil as both reference and read mask, so the test looks at
// those bits alone and whatever else stands in the buffer does not matter.
void Mask(Ref<SvgMeshInterface> shape, int reference, int readMask) {
  if (!shape) return;
  shape->isMasked = true;
  shape->SetStencilReference(reference);
  shape->SetStencilReadMask(readMask);
  shape->RefreshMesh();
}

Vec2 FingerInWorld(const KeloInternalTouch& touch) {
  return XY(Camera::Main()->ScreenToWorld(touch.screenPositionData.currentPosition));
}

}  // namespace

// Limbs and their accessories pair across the body; everything else is its own other side.
Category AvatarPaletteButton::TryGetOtherSideOfCharacterFeature(Category category) {
  switch (category) {
    case Category::LegLeft: return Category::LegRight;
    case Category::LegLeftAccessory: return Category::LegRightAccessory;
    case Category::LegRight: return Category::LegLeft;
    case Category::LegRightAccessory: return Category::LegLeftAccessory;
    case Category::ArmLeft: return Category::ArmRight;
    case Category::ArmLeftAccessory: return Category::ArmRightAccessory;
    case Category::ArmRight: return Category::ArmLeft;
    case Category::ArmRightAccessory: return Category::ArmLeftAccessory;
    default: return category;
  }
}

// A left arm fits a target for either arm, but an arm does not fit a target for an arm's
// accessory.
bool AvatarPaletteButton::AreCharacterFeatureCategoriesCompatible(Category a, Category b) {
  return a == b || a == TryGetOtherSideOfCharacterFeature(b);
}

void AvatarPaletteButton::OnEditorValidate() {
  KeloButton::OnEditorValidate();
  if (!svgMeshInterface) svgMeshInterface = GetComponent<SvgMeshInterface>();
  if (!dragDropTransform) dragDropTransform = node()->Find("PaletteDragDropObject");
}

void AvatarPaletteButton::OnCreate() {
  KeloButton::OnCreate();
  // The lookups by name run here as well, and the call reaches the subclass's version, so the
  // references are filled in before the shapes are collected and masked below.
  OnEditorValidate();
  dragDropObject = dragDropTransform;
  if (dragDropObject) dragDropObject->SetActive(false);
  Mask(svgMeshInterface, kPaletteStencil, kPaletteStencil);
  PopulateThumbnailSVGInterfaces(thumbnailSVGInterfaces);
  for (Ref<SvgMeshInterface> shape : thumbnailSVGInterfaces) Mask(shape, kPaletteStencil, kPaletteStencil);
}

void AvatarPaletteButton::SetItem(Shared<AvatarPaletteItem> item, int /*index*/) {
  Item = item;
  if (auto asFeature = item.As<AvatarPaletteFeatureItem>()) featureItem = asFeature;
  SetSelected(item && item->IsSelected());
}

void AvatarPaletteButton::SetSelected(bool selected) {
  if (svgMeshInterface) svgMeshInterface->SetColor(selected ? SelectedColor : Color::White());
}

void AvatarPaletteButton::OnMannequinChanged(const AvatarFeatureSet& /*featureSet*/) {
  if (Item) SetSelected(Item->IsSelected());
}

Ref<SoundClip> AvatarPaletteButton::GetTappedSoundEffect() const {
  return PaletteSounds() ? PaletteSounds()->SFX_ItemSelect : nullptr;
}

void AvatarPaletteButton::Show() {
  node()->SetActive(true);
  if (dragDropObject) dragDropObject->SetActive(false);
}

void AvatarPaletteButton::Hide() { node()->SetActive(false); }

void AvatarPaletteButton::TouchBegan(const KeloInternalTouch& touch) {
  KeloButton::TouchBegan(touch);
  currentTouch = touch;
}

// A drag starts with the first update that comes DRAG_START_TIME or more after the touch began. A
// touch that ends sooner is a tap, and so is any touch on a button without a drag object.
void AvatarPaletteButton::TouchUpdated(const KeloInternalTouch& touch) {
  KeloButton::TouchUpdated(touch);
  currentTouch = touch;
  if (dragDropObject && !isDragging && Time::Now() - touch.startTime >= DRAG_START_TIME) StartDragging();
}

void AvatarPaletteButton::StartDragging() {
  isDragging = true;
  // The scale must be set before the snapshot, because ShowPicture works out the size of its quad
  // from it.
  dragDropObject->SetLocalScale(Vec3(kLiftedScale, kLiftedScale, 1));
  TakeSnapshot();
  dragDropObject->SetActive(true);
}

void AvatarPaletteButton::TakeSnapshot() {
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  const Ref<Camera> camera = manager ? manager->MannequinPreviewCopyCamera : nullptr;
  const Ref<MeshRenderer> face = svgMeshInterface ? svgMeshInterface->GetComponent<MeshRenderer>() : nullptr;
  // Without a camera, a target or a face no picture is taken, but the drag goes on.
  if (!camera || !camera->Target || !face) return;
  const Bounds bounds = face->WorldBounds();
  const Vec3 eye = Camera::Main() ? Camera::Main()->node()->Position() : camera->node()->Position();
  // The camera stands over the centre of the button's face at the main camera's depth. A face 2
  // units high gives a half height of 1, so it fills the picture from top to bottom.
  camera->node()->SetPosition({bounds.center.x, bounds.center.y, eye.z});
  camera->HalfHeight = bounds.Size().y / 2;
  RenderAlone(camera);
  ShowPicture(camera);
}

// The camera sees the copy layer alone, where this button stands for the moment without its neighbours. A button half
// scrolled out of the palette is drawn whole: the palette's mask reaches far for the moment.
void AvatarPaletteButton::RenderAlone(Ref<Camera> camera) {
  const Ref<AvatarPaletteController> palette = AvatarInterfaceManager::Instance->PaletteController;
  const Ref<SvgMeshInterface> mask = palette ? palette->ScrollViewMaskSvgInterface : nullptr;
  const Vec3 maskScale = mask ? mask->node()->LocalScale() : Vec3(1);
  if (mask) mask->node()->SetLocalScale({maskScale.x, maskScale.y * kMaskStretch, maskScale.z});
  // Every node's own layer is remembered, since the nodes under one button may lie on different
  // layers.
  List<std::pair<Ref<Node>, int>> layers;
  const auto lift = [&](const auto& self, Ref<Node> at) -> void {
    // The drag object and its children stay on their layers, so the picture does not contain an
    // earlier picture of itself.
    if (at == dragDropObject) return;
    layers.Add({at, at->Layer()});
    at->SetLayer(kPreviewLayer);
    for (Ref<Node> child : at->Children()) self(self, child);
  };
  lift(lift, node());
  camera->Render();
  // The layers and the mask's scale are put back only after the camera has rendered; any sooner,
  // and the picture would lose the button or the stretched mask.
  for (const auto& [at, layer] : layers) at->SetLayer(layer);
  if (mask) mask->node()->SetLocalScale(maskScale);
}

void AvatarPaletteButton::ShowPicture(Ref<Camera> camera) {
  Ref<MeshRenderer> copy = dragDropObject->GetComponent<MeshRenderer>();
  if (!copy) copy = dragDropObject->AddComponent<MeshRenderer>();
  if (!copy->SharedMaterial()) copy->SetSharedMaterial(Material::Default(Shader::kTransparent));
  copy->OwnMaterial()->SetMainTexture(camera->Target);
  // The camera's half size is converted into the drag object's space, so the quad covers in the
  // world exactly what the camera saw. With a world scale of 2 and a half height of 0.5, the
  // corners lie at 0.25 and are drawn at 0.5.
  const Vec3 half = glm::abs(dragDropObject->InverseTransformVector(Vec3(camera->HalfWidth(), camera->HalfHeight, 0)));
  const Ref<Mesh> quad = copy->OwnMesh();
  quad->Clear();
  // The corners run from lower left through upper left and upper right to lower right. The texture
  // coordinates follow the same order, which keeps the picture upright, and the two triangles
  // share the diagonal from corner 0 to corner 2.
  quad->SetVertices({{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
  quad->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3});
}

// Moves the drag object towards the finger during a drag and back to the button afterwards. The
// object is hidden only once it is home, so a released picture is seen gliding back.
void AvatarPaletteButton::Tick() {
  KeloButton::Tick();
  const Vec2 home = XY(node()->Position());
  dragDropTargetPos = isDragging && currentTouch ? FingerInWorld(*currentTouch) + dragDropOffset : home;
  if (!dragDropObject) return;
  const Vec3 at = dragDropObject->Position();
  // Each tick covers the same share of the remaining way, whatever the frame time. With a share of
  // 0.25, a picture 4 units away moves 1 unit, then 0.75.
  const Vec2 next = Lerp(XY(at), dragDropTargetPos, DRAG_SPEED);
  // The limit is a squared distance. A button at rest takes this branch on every tick, which keeps
  // its hidden picture at home while the palette scrolls.
  if (!isDragging && SqrLength(next - home) < kHideDistanceSqr) {
    dragDropObject->SetActive(false);
    dragDropObject->SetPosition({home.x, home.y, at.z});
    return;
  }
  // A depth just past the main camera's puts the picture in front of the palette and the
  // mannequin.
  dragDropObject->SetPosition({next.x, next.y, Camera::Main()->node()->Position().z + 1});
  dragDropObject->SetActive(true);
}

void AvatarPaletteButton::TouchEnded(const KeloInternalTouch& touch) {
  if (isDragging) {
    List<Ref<CharacterFeatureDragDropTarget>> hits;
    // The drop counts where the picture is, not where the finger is: the two differ by the offset
    // and by the distance the picture still lags behind.
    const Vec2 at = dragDropObject ? XY(dragDropObject->Position()) : FingerInWorld(touch);
    if (CharacterFeatureDragDropTarget::TryGetHitTargets(at, hits)) OnDroppedOnTarget(hits);
  } else if (Item && AvatarInterfaceManager::Instance) {
    AvatarInterfaceManager::Instance->ApplyFeatureSet(Item->GetFeatureSet());
    PlayPaletteClip(GetTappedSoundEffect());
  }
  KeloButton::TouchEnded(touch);
}

// The picture is not hidden here. Clearing the flag and turning the target to the button lets Tick
// bring it home.
void AvatarPaletteButton::EndTouch() {
  KeloButton::EndTouch();
  if (dragDropObject) {
    isDragging = false;
    dragDropTargetPos = XY(node()->Position());
  }
  currentTouch.reset();
}

// True only while a touch is held whose state is something other than Updated, so neither a moving
// finger nor an idle button asks for a new layout.
bool AvatarPaletteButton::ShouldRelayout() { return currentTouch && currentTouch->state != KeloTouchState::Updated; }

void AvatarPaletteButton::OnDroppedOnTarget(const List<Ref<CharacterFeatureDragDropTarget>>& hitTargets) {
  if (PaletteSounds()) PlayPaletteClip(PaletteSounds()->SFX_ItemDrop);
  if (!Item || !AvatarInterfaceManager::Instance) return;
  // Body types and resets concern the whole mannequin, so any target will do and the category is
  // not compared.
  if (Item.Is<AvatarPaletteBodyTypeItem>() || Item.Is<AvatarPaletteResetItem>()) {
    AvatarInterfaceManager::Instance->ApplyFeatureSet(Item->GetFeatureSet());
    return;
  }
  const auto dragged = Item.As<AvatarPaletteFeatureItem>();
  if (!dragged || !dragged->Feature) return;
  for (Ref<CharacterFeatureDragDropTarget> target : hitTargets) {
    if (!target) continue;
    const Category accepts = target->GetCharacterFeatureCategory();
    if (!AreCharacterFeatureCategoriesCompatible(dragged->Feature->Category, accepts)) continue;
    AvatarFeatureSet change;
    // The feature is stored under the target's category, not its own: a left arm dropped on the
    // right arm's target changes the right arm. If several targets under the picture fit, each
    // gets its own change.
    change.CharacterFeatureSet.SetFeatureByCategory(accepts, dragged->Feature->ID);
    AvatarInterfaceManager::Instance->ApplyFeatureSet(change);
    // An accepted picture jumps home at once, while a refused one is left to glide back in Tick.
    if (dragDropObject) dragDropObject->SetPosition(WithZ(XY(node()->Position()), dragDropObject->Position().z));
    dragDropTargetPos = XY(node()->Position());
  }
}

void AvatarPaletteSimpleButton::OnEditorValidate() {
  AvatarPaletteButton::OnEditorValidate();
  if (const Ref<Node> front = node()->Find("ItemThumbnailFront"); front && !thumbInterfaceFront)
    thumbInterfaceFront = front->GetComponent<SvgMeshInterface>();
  if (const Ref<Node> back = node()->Find("ItemThumbnailBack"); back && !thumbInterfaceBack)
    thumbInterfaceBack = back->GetComponent<SvgMeshInterface>();
}

void AvatarPaletteSimpleButton::PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) {
  if (thumbInterfaceFront) list.Add(thumbInterfaceFront);
  if (thumbInterfaceBack) list.Add(thumbInterfaceBack);
}

void AvatarPaletteSimpleButton::SetItem(Shared<AvatarPaletteItem> item, int index) {
  AvatarPaletteButton::SetItem(item, index);
  const auto entry = item.As<AvatarPaletteFeatureItem>();
  const Ref<CharacterFeatureAsset> asset = entry ? entry->Feature : nullptr;
  // The first frame of an animation serves as the thumbnail. A missing or empty animation gives an
  // invalid reference, for which SetSVG clears the shape, so nothing remains of the item shown
  // before.
  auto first = [](Ref<MeshAnimationAsset> animation) {
    return animation && !animation->frameReferences.Empty() ? animation->frameReferences[0]
                                                            : SVGMeshResource::Reference{};
  };
  SetSVG(thumbInterfaceFront, first(asset ? asset->FrontAnimation : nullptr));
  SetSVG(thumbInterfaceBack, first(asset ? asset->BackAnimation : nullptr));
  FitThumbnails();
}

// Front and back are measured together and get the same scale and shift, so the two layers still
// fit each other. If neither has anything drawn, their transforms stay as they are.
void AvatarPaletteSimpleButton::FitThumbnails() {
  std::optional<Bounds> drawn;
  for (Ref<SvgMeshInterface> shape : {thumbInterfaceFront, thumbInterfaceBack}) {
    const Ref<MeshRenderer> renderer = shape ? shape->GetComponent<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMesh) continue;
    const Bounds bounds = renderer->LocalBounds();
    if (bounds.Size() == Vec3(0)) continue;
    if (drawn) {
      drawn->Encapsulate(bounds);
    } else {
      drawn = bounds;
    }
  }
  if (!drawn) return;
  const Vec3 size = drawn->Size();
  // The longer side decides. A drawing 4 by 2 centred at (1, 0) is scaled by kThumbnailSize / 4
  // and moved left by the same amount, which puts its centre on the button's.
  const float scale = kThumbnailSize / std::max(size.x, size.y);
  for (Ref<SvgMeshInterface> shape : {thumbInterfaceFront, thumbInterfaceBack}) {
    if (!shape) continue;
    const Ref<Node> at = shape->node();
    at->SetLocalScale({scale, scale, 1});
    at->SetLocalPosition({-drawn->center.x * scale, -drawn->center.y * scale, at->LocalPosition().z});
  }
}

// A drawing that fails to load is logged and leaves an empty shape; the exception goes no further,
// so the rest of the palette is still filled.
void AvatarPaletteSimpleButton::SetSVG(Ref<SvgMeshInterface> shape, const SVGMeshResource::Reference& reference) {
  if (!shape) return;
  if (!reference.IsValid()) return shape->ResetMesh();
  try {
    shape->SetMesh(reference);
  } catch (const std::exception& error) {
    Log::Error("Failed setting svg {} on {}", reference.Filename32, shape->node()->Name);
    Log::Error("{}", error.what());
    shape->ResetMesh();
  }
}

// Dress hides the hair under a hat that asks for it, so previews of hair leave the hat off.
bool AvatarPalettePreviewButton::ShouldCategoryPreviewButtonsShowHats(std::optional<Category> category) {
  return !category || *category != Category::Hair;
}

bool AvatarPalettePreviewButton::ShouldCategoryPreviewButtonsShowMasks(std::optional<Category> category) {
  if (!category) return true;
  // This relies on the order of the enum: every category before LegLeft counts as part of the
  // face. An entry moved across LegLeft changes whether its previews show masks.
  const bool face = static_cast<int>(*category) < static_cast<int>(Category::LegLeft);
  return !face && *category != Category::Ears && *category != Category::EarsAccessory;
}

void AvatarPalettePreviewButton::OnEditorValidate() {
  AvatarPaletteButton::OnEditorValidate();
  if (!maskSVGInterface) {
    if (const Ref<Node> mask = node()->Find("PreviewMask")) maskSVGInterface = mask->GetComponent<SvgMeshInterface>();
  }
}

// The lookup comes first because the mannequin is parented to the mask it finds. The mannequin
// comes before the base class's OnCreate, which collects and masks the mannequin's shapes along
// with the rest.
void AvatarPalettePreviewButton::OnCreate() {
  OnEditorValidate();
  TakeMannequin();
  AvatarPaletteButton::OnCreate();
}

// The small mannequin is sorted on its own, so that the hat and the mask it puts on are laid out on it.
void AvatarPalettePreviewButton::OnFirstFrame() {
  AvatarPaletteButton::OnFirstFrame();
  if (!previewMannequin) return;
  VimoSerialization::SetupDepth(previewMannequin);
  previewMannequin->DepthSorting.AttachToParentDepthSorter(maskSVGInterface ? maskSVGInterface->node() : node());
}

// Does nothing if the button already holds a mannequin, or while the manager or the pool's
// template is missing. SetItem therefore calls it again, for a button created too early or emptied
// by CleanUp.
void AvatarPalettePreviewButton::TakeMannequin() {
  if (previewMannequin || !AvatarInterfaceManager::Instance) return;
  if (!AvatarInterfaceManager::Instance->MannequinPool.HasTemplate()) return;
  const Ref<Node> parent = maskSVGInterface ? maskSVGInterface->node() : node();
  previewMannequin = AvatarInterfaceManager::Instance->MannequinPool.AcquireObject(parent);
  previewMannequin->node()->SetLocalPosition({0, 0, kPreviewMannequinZ});
  for (Ref<SvgMeshInterface> shape :
       previewMannequin->node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive)) {
    if (!thumbnailSVGInterfaces.Contains(shape)) thumbnailSVGInterfaces.Add(shape);
  }
}

void AvatarPalettePreviewButton::PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) {
  if (!previewMannequin) return;
  for (Ref<SvgMeshInterface> shape :
       previewMannequin->node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive))
    if (!list.Contains(shape)) list.Add(shape);
}

void AvatarPalettePreviewButton::SetItem(Shared<AvatarPaletteItem> item, int index) {
  TakeMannequin();
  // References run from 1 to kPreviewStencilBits and then repeat, so neighbours in a row differ
  // and 0 is never used. With 7 bits' worth, indexes 0 to 6 give 1 to 7, and index 7 gives 1
  // again.
  stencilReference = index % kPreviewStencilBits + 1;
  AvatarPaletteButton::SetItem(item, index);
  const auto entry = item.As<AvatarPaletteFeatureItem>();
  // The feature must be known before the update below, which chooses by its category whether hat
  // and mask show and which part is framed. Entries that carry no feature leave it null.
  feature = entry ? entry->Feature : nullptr;
  UpdatePreview(AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None));
  // This follows the update because dressing can bring in other hat and mask copies, which need
  // this button's reference too.
  UpdateStencilProperties();
  if (previewMannequin) previewMannequin->DepthSorting.CalculateBaseThickness();
}

// The window writes its reference through the preview bits alone and leaves the other stencil bits
// as they are. The drawings are then compared with the composite reference over all bits. Hat and
// mask copies come and go with each dressing, so they get the same reference through ItemHelper.
void AvatarPalettePreviewButton::UpdateStencilProperties() {
  if (maskSVGInterface) {
    maskSVGInterface->isLakeMask = true;
    maskSVGInterface->SetStencilReference(stencilReference);
    maskSVGInterface->SetStencilWriteMask(kPreviewStencilBits);
  }
  for (Ref<SvgMeshInterface> shape : thumbnailSVGInterfaces) {
    if (!shape) continue;
    shape->SetStencilReference(GetCompositeStencilReference());
    shape->SetStencilReadMask(kAllStencilBits);
  }
  if (previewMannequin && previewMannequin->ItemHelper)
    previewMannequin->ItemHelper->UpdateMasking(true, GetCompositeStencilReference());
}

void AvatarPalettePreviewButton::UpdatePreview(const AvatarFeatureSet& featureSet) {
  // The button's own item is laid over the mannequin's current features, so the preview shows how
  // the mannequin would look after a tap.
  AvatarFeatureSet shown = featureSet;
  if (Item) shown.OverrideWithFeatureSet(Item->GetFeatureSet());
  ShowOnMannequin(shown);
}

void AvatarPalettePreviewButton::ShowOnMannequin(const AvatarFeatureSet& shown) {
  if (!previewMannequin) return;
  // The body is dressed at its full scale, without what the last item's framing left behind;
  // RepositionMannequin then sets the new scale.
  previewMannequin->ScaleTransform->SetLocalScale(Vec3(1));
  const std::optional<Category> category = feature ? std::optional(feature->Category) : std::nullopt;
  previewMannequin->Dress(shown.CharacterFeatureSet, ShouldCategoryPreviewButtonsShowHats(category),
                          ShouldCategoryPreviewButtonsShowMasks(category));
  // The layer is set after dressing, since copies from the item cache come back on layer 0.
  if (previewMannequin->ItemHelper) previewMannequin->ItemHelper->SetLayer(kPreviewLayer);
  RepositionMannequin();
}

// Scales and moves the mannequin so that the part in question fills the window, up to MaxScale. A
// part 3.08 by 2 centred at (0, 2) gets 1.64 / (3.08 + 0.2) = 0.5, and the mannequin moves down by
// 2 * 0.5 = 1. The shift is multiplied by the scale because it is applied to the root, while the
// bounds are in the scaled node's space.
void AvatarPalettePreviewButton::RepositionMannequin() {
  if (!previewMannequin) return;
  const Category category = feature ? feature->Category : Category::Head;
  const Bounds bounds = previewMannequin->GetBoundsForFeatureCategory(category);
  const Vec3 size = bounds.Size();
  const float window = maskSVGInterface && maskSVGInterface->MeshComponent() ? kPreviewWindow : 1;
  const float scale = std::min(window / (std::max(size.x, size.y) + kPreviewMargin), MaxScale);
  previewMannequin->ScaleTransform->SetLocalScale({scale, scale, 1});
  const Vec3 at = previewMannequin->node()->LocalPosition();
  previewMannequin->node()->SetLocalPosition({-bounds.center.x * scale, -bounds.center.y * scale, at.z});
}

void AvatarPalettePreviewButton::OnMannequinChanged(const AvatarFeatureSet& featureSet) {
  if (!Item) return;
  SetSelected(Item->IsSelected());
  UpdatePreview(featureSet);
  UpdateStencilProperties();
}

// A button of a row that never showed an entry may hold no mannequin, and no items: there is nothing to give back.
void AvatarPalettePreviewButton::CleanUp() {
  // The shapes belong to a pooled mannequin, so layer and masking are reset before it goes back;
  // its next user would otherwise inherit this button's stencil values.
  for (Ref<SvgMeshInterface> shape : thumbnailSVGInterfaces) {
    if (!shape) continue;
    shape->node()->SetLayer(0);
    shape->isMasked = false;
    shape->SetStencilReference(1);
    shape->SetStencilReadMask(kAllStencilBits);
    shape->RefreshMesh();
  }
  if (!previewMannequin) return;
  // The items are returned before the mannequin is recycled, while this button can still reach
  // them through it.
  if (previewMannequin->ItemHelper) previewMannequin->ItemHelper->ReturnItems();
  if (AvatarInterfaceManager::Instance) AvatarInterfaceManager::Instance->MannequinPool.RecycleObject(previewMannequin);
  previewMannequin = nullptr;
}

// Clothes are shown on one of two bodies: the baby's if the mannequin is a baby now, the adult's
// for every other age. The features come from the manager's set for that age, with the item laid
// over them.
void AvatarPaletteClothesButton::UpdatePreview(const AvatarFeatureSet& featureSet) {
  AvatarFeatureSet shown = Item ? Item->GetFeatureSet() : AvatarFeatureSet{};
  const bool baby =
      AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None).CharacterFeatureSet.Age == AgeSetting::Baby;
  shown.CharacterFeatureSet.Age = baby ? AgeSetting::Baby : AgeSetting::Adult;
  AvatarFeatureSet dressed = AvatarInterfaceManager::Instance->GetFeatureSet(shown.CharacterFeatureSet.Age);
  dressed.OverrideWithFeatureSet(shown);
  (void)featureSet;
  ShowOnMannequin(dressed);
}

// The item's own set is shown alone, without the mannequin's present features, so the button looks
// the same whatever the mannequin wears.
void AvatarPaletteBodyTypeButton::UpdatePreview(const AvatarFeatureSet& /*featureSet*/) {
  const auto entry = Item.As<AvatarPaletteBodyTypeItem>();
  if (!entry) return;
  ShowOnMannequin(entry->GetFeatureSet());
}

// Place and scale are fixed here. Fitting each body to the window would draw small and large ones
// at the same size and hide the difference between them.
void AvatarPaletteBodyTypeButton::RepositionMannequin() {
  if (!previewMannequin) return;
  previewMannequin->ScaleTransform->SetLocalScale({kScale, kScale, 1});
  const Vec3 at = previewMannequin->node()->LocalPosition();
  previewMannequin->node()->SetLocalPosition({kPosition.x, kPosition.y, at.z});
}

void AvatarPaletteItemButton::OnEditorValidate() {
  AvatarPaletteButton::OnEditorValidate();
  if (!maskSVGInterface) {
    if (const Ref<Node> mask = node()->Find("PreviewMask")) maskSVGInterface = mask->GetComponent<SvgMeshInterface>();
  }
  if (!pivot) pivot = node()->Find("Pivot");
}

void AvatarPaletteItemButton::SetItem(Shared<AvatarPaletteItem> item, int index) {
  // Counted as in the preview buttons: from 1 up to kPreviewStencilBits, then from 1 again.
  stencilReference = index % kPreviewStencilBits + 1;
  AvatarPaletteButton::SetItem(item, index);
  const auto entry = item.As<AvatarPaletteFeatureItem>();
  feature = entry ? entry->Feature : nullptr;
  UpdatePreview(AvatarInterfaceManager::Instance->GetFeatureSet(AgeSetting::None));
  if (maskSVGInterface) {
    maskSVGInterface->isLakeMask = true;
    maskSVGInterface->SetStencilReference(stencilReference);
    maskSVGInterface->SetStencilWriteMask(kPreviewStencilBits);
  }
  if (featureInstance) featureInstance->UpdateMasking(true, GetCompositeStencilReference());
  AvatarInterfaceManager::RecalculateDepthThickness(node());
}

// Swaps the shown copy for one of the current feature and hangs it on the pivot. A cached copy
// arrives unmasked and on layer 0, so the reference and the layer are set each time. The reset
// comes after the change of parent, so that the copy sits exactly on the pivot.
void AvatarPaletteItemButton::UpdatePreview(const AvatarFeatureSet& /*featureSet*/) {
  featureInstance = CharacterItemHelper::UpdatedAvatarItem(feature.As<CharacterFeatureItemAsset>(), featureInstance);
  if (featureInstance && featureInstance->Item && pivot) {
    const Ref<Node> copy = featureInstance->Item->node();
    featureInstance->Item->DepthSorting.AttachToParentDepthSorter(pivot);
    copy->SetParent(pivot, Keep::LocalPose);
    featureInstance->UpdateMasking(true, GetCompositeStencilReference());
    CSTransform::Reset(copy);
    featureInstance->SetLayer(kPreviewLayer);
  }
  FitItemBounds();
}

void AvatarPaletteItemButton::FitItemBounds() {
  if (!featureInstance || !pivot) return;
  const Bounds& bounds = featureInstance->LocalBounds;
  const Vec3 size = bounds.Size();
  // The longer side and a margin are fitted into kFitSize. The factor stops at 1, so a small item
  // keeps its own size instead of being blown up.
  const float scale = std::min(kFitSize / (std::max(size.x, size.y) + kFitMargin), 1.f);
  pivot->SetLocalScale({scale, scale, 1});
  const Vec3 at = pivot->LocalPosition();
  pivot->SetLocalPosition({-0.5f * bounds.center.x, -0.5f * bounds.center.y, at.z});
}

// Only a button that showed an entry holds a copy to give back.
void AvatarPaletteItemButton::CleanUp() {
  if (featureInstance && AvatarInterfaceManager::Instance)
    AvatarInterfaceManager::Instance->GetAvatarItemCache().ReturnItem(featureInstance);
  // Once returned, the copy may be handed to another button or mannequin, so this button must let
  // go of it.
  featureInstance = nullptr;
}

void AvatarPaletteColorButton::OnEditorValidate() {
  AvatarPaletteButton::OnEditorValidate();
  if (!buttonAnimator) buttonAnimator = GetComponent<MeshAnimator>();
}

void AvatarPaletteColorButton::SetItem(Shared<AvatarPaletteItem> item, int index) {
  colorItem = item.As<AvatarPaletteColorItem>();
  AvatarPaletteButton::SetItem(item, index);
  RefreshColor();
}

void AvatarPaletteColorButton::RefreshColor() {
  if (colorItem && svgMeshInterface)
    svgMeshInterface->SetAlternateColor(colorItem->GetColor(), SvgMeshInterface::UserType::Background, true);
}

// If the mannequin uses this button's swatch, the button takes over the chosen blend and shows
// that very shade. A selection from another swatch leaves its colour alone.
void AvatarPaletteColorButton::OnMannequinChanged(const AvatarFeatureSet& featureSet) {
  if (Item) SetSelected(Item->IsSelected());
  if (!colorItem || !colorItem->ColorSwatch) return;
  const std::optional<AvatarColorSelection> selection =
      featureSet.GetSelectedColorByCategory(colorItem->ColorSwatch->Category);
  if (!selection || selection->ColorSwatch != colorItem->ColorSwatch) return;
  colorItem->LerpAmount = selection->LerpAmount;
  RefreshColor();
}

void AvatarPaletteColorButton::SetSelected(bool selected) {
  AvatarPaletteButton::SetSelected(selected);
  if (buttonAnimator) buttonAnimator->Jump(selected ? 1 : 0);
}

// The button's face is left out, because the base class masks it separately.
void AvatarPaletteResetButton::PopulateThumbnailSVGInterfaces(List<Ref<SvgMeshInterface>>& list) {
  for (Ref<SvgMeshInterface> shape : node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive))
    if (shape != svgMeshInterface && !list.Contains(shape)) list.Add(shape);
}

Ref<SoundClip> AvatarPaletteResetButton::GetTappedSoundEffect() const {
  return PaletteSounds() ? PaletteSounds()->SFX_ButtonResetSelection : nullptr;
}

// Tints whichever of the two surfaces is set; either may be missing, and so may single materials.
void AvatarPaletteResetButton::SetTint(Color color) {
  if (colorableSurface) {
    for (Ref<Material> material : colorableSurface->Materials) {
      if (material) material->SetMainColor(color);
    }
  }
  if (tintedShape) tintedShape->SetAlternateColor(color, SvgMeshInterface::UserType::Background, true);
}
