/*
 * Keeps the shade slider and the palette entry held in `colorItem` in step, in both directions. A
 * knob move writes the slider's value into the entry and passes it to the manager's SelectColor.
 * The other way, OnMannequinChanged takes a look, finds the entry of the open colour category and
 * sets the track, knob and slider from it. The track's gradient lives in the vertex colours of its
 * mesh, so it can only be painted once that mesh exists.
 */
#include "creator/AvatarColorSliderController.h"

#include "creator/AvatarFeatureCategory.h"
#include "creator/AvatarInterfaceManager.h"
#include "creator/AvatarPaletteController.h"
#include "creator/AvatarPaletteItem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "graphics/svg/SvgMeshInterface.h"
#include "placement/CollisionArea.h"

DESCRIBE(AvatarColorSliderController, Behaviour, colorSlider, knobSVGInterface, trackMeshComponent, BackgroundRenderer);

void AvatarColorSliderController::OnEditorValidate() {
  if (!colorSlider) colorSlider = GetComponent<KeloSlider>();
  svgInterfaces = node()->GetComponentsInChildren<SvgMeshInterface>(Search::IncludeInactive);
}

void AvatarColorSliderController::OnFirstFrame() {
  OnEditorValidate();
  if (colorSlider) colorSlider->AddListener(this);
  for (Ref<SvgMeshInterface> shape : svgInterfaces) {
    shape->isMasked = true;
    // Reference and read mask are both 128, so the stencil comparison looks at that one bit and
    // ignores the rest.
    shape->SetStencilReference(kStencil);
    shape->SetStencilReadMask(kStencil);
    shape->RefreshMesh();
  }
  // Its shapes were rebuilt masked: the track takes the gradient of the entry it was handed before it first showed.
  if (colorItem) SetColorItem(colorItem);
}

float AvatarColorSliderController::GetHeight() const {
  return colorSlider && colorSlider->rect ? colorSlider->rect->GetHeight() : 0;
}

// An entry without a swatch is still remembered, but the track, knob and slider stay as they were.
void AvatarColorSliderController::SetColorItem(Shared<AvatarPaletteColorItem> item) {
  colorItem = item;
  if (!item || !item->ColorSwatch) return;
  SetGradient(item->ColorSwatch->ColorA, item->ColorSwatch->ColorB);
  SetKnobColor(item->GetColor());
  if (colorSlider) colorSlider->SetValue(item->LerpAmount);
}

void AvatarColorSliderController::SetGradient(Color colorA, Color colorB) {
  const Ref<MeshRenderer> track = trackMeshComponent ? trackMeshComponent->GetComponent<MeshRenderer>() : nullptr;
  if (!track || !track->SharedMesh) return;
  const List<Vec3> vertices = track->SharedMesh->Vertices();
  if (vertices.Empty()) return;
  // The gradient spans the mesh's own width, so the least and greatest x must be known before a
  // vertex can be coloured.
  float least = vertices[0].x, most = vertices[0].x;
  for (const Vec3& vertex : vertices) {
    least = std::min(least, vertex.x);
    most = std::max(most, vertex.x);
  }
  List<Color32> colors;
  for (const Vec3& vertex : vertices) {
    // With x running from -2 to 2, a vertex at 1 gets 0.75, three quarters of the way to `colorB`.
    // A mesh without width gets `colorA` throughout instead of a division by zero.
    const float t = most > least ? (vertex.x - least) / (most - least) : 0;
    colors.Add(Color32(Lerp(colorA, colorB, t)));
  }
  track->OwnMesh()->SetColors(std::move(colors));
}

void AvatarColorSliderController::SetKnobColor(Color color) {
  if (knobSVGInterface) knobSVGInterface->SetAlternateColor(color, SvgMeshInterface::UserType::Background, true);
}

void AvatarColorSliderController::SliderMoved(Ref<KeloSlider> slider) {
  if (!colorItem || !AvatarInterfaceManager::Instance) return;
  // Stored before SelectColor runs, so that an OnMannequinChanged set off by that call reads the
  // new amount and does not pull the knob back.
  colorItem->LerpAmount = Clamp01(slider->GetValue());
  AvatarInterfaceManager::Instance->SelectColor(colorItem->ColorSwatch, colorItem->LerpAmount);
  SetKnobColor(colorItem->GetColor());
}

bool AvatarColorSliderController::OnMannequinChanged(const AvatarFeatureSet& featureSet) {
  const Ref<AvatarInterfaceManager> manager = AvatarInterfaceManager::Instance;
  const Ref<AvatarFeatureCategory> category = manager ? manager->GetCurrentCategory() : nullptr;
  if (!category) return false;
  const std::optional<AvatarColorSelection> selection = featureSet.GetSelectedColorByCategory(category->ColorCategory);
  if (!selection || !selection->ColorSwatch || !manager->PaletteController) return false;
  const Shared<AvatarPaletteColorItem> entry = manager->PaletteController->GetColorItem(selection->ColorSwatch->ID);
  if (!entry) return false;
  // The same entry means the same swatch range, so the track keeps its gradient and its vertices
  // are not recoloured at each move of the knob.
  if (entry == colorItem) {
    SetKnobColor(entry->GetColor());
    if (colorSlider) colorSlider->SetValue(entry->LerpAmount);
  } else {
    SetColorItem(entry);
  }
  return true;
}
