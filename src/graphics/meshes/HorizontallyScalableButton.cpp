/*
 * Fits a button made of three drawings to its text, by stretching the middle one and leaving the
 * ends at their own size. `CacheMesh` and `MeasureText` store sizes, and `Relayout` works from
 * these alone, so they have to be refreshed before it runs. Text changes come in through `SetText`
 * or are noticed in `LateTick`, and both lead to `FitText`.
 */
#include "graphics/meshes/HorizontallyScalableButton.h"

#include "engine/render/Mesh.h"
#include "engine/text/TextRenderer.h"
#include "frame/Extensions.h"
#include "graphics/svg/SVGMeshComponent.h"
#include "kit/view/KeloButton.h"
#include "kit/view/KeloTextView.h"
#include "kit/view/KeloUIManager.h"
#include "placement/CollisionArea.h"

DESCRIBE(HorizontallyScalableButton::Segment, void, View, MeshComponent, MeshView);
DESCRIBE(HorizontallyScalableButton, Behaviour, textView, Button, leftGraphic, centerGraphic, rightGraphic,
         addLeftMeshWidthToLeftMargin, addRightMeshWidthToRightMargin, LeftMargin, RightMargin, minWidth);

void HorizontallyScalableButton::OnEditorValidate() {
  for (Segment* segment : {&leftGraphic, &centerGraphic, &rightGraphic}) SetupGraphic(*segment);
}

void HorizontallyScalableButton::SetupGraphic(Segment& segment) {
  if (!segment.View) return;
  // Fills only what is empty, so references set by hand are kept.
  if (!segment.MeshComponent) {
    segment.MeshComponent = segment.View->GetComponentInChildren<SVGMeshComponent>(Search::IncludeInactive);
  }
  if (!segment.MeshView && segment.MeshComponent) segment.MeshView = segment.MeshComponent->GetComponent<KeloView>();
}

void HorizontallyScalableButton::OnCreate() {
  for (Segment* segment : {&leftGraphic, &centerGraphic, &rightGraphic}) CacheMesh(*segment);
  // Brings the text component up to date before its mesh is measured.
  textView->UpdateTextComponent();
  MeasureText();
  Relayout();
}

void HorizontallyScalableButton::CacheMesh(Segment& segment) {
  const Ref<Mesh> mesh = segment.MeshComponent->GetMesh();
  if (!mesh) return;
  const Vec3 scale = segment.MeshView ? segment.MeshView->transform()->LocalScale() : Vec3(1);
  // A mirrored drawing has a negative scale, but its size must stay positive.
  segment.CachedSize = Extensions::Abs(XY(mesh->LocalBounds().Size() * scale));
  segment.View->rect->SetSize(segment.CachedSize.x, segment.CachedSize.y);
}

void HorizontallyScalableButton::MeasureText() {
  // Remembered so that `LateTick` refits only after the text has changed by another way than
  // `SetText`.
  measuredText = textView->text;
  cachedTextSize = XY(textView->_textComponent.GetTextMesh()->WorldBounds().Size());
}

void HorizontallyScalableButton::LateTick() {
  if (textView->text != measuredText) FitText();
}

void HorizontallyScalableButton::Relayout() {
  const float width = std::max(GetTotalLeftMargin() + cachedTextSize.x + GetTotalRightMargin(), minWidth);
  Button->rect->SetSize(width, centerGraphic.CachedSize.y);
  KeloUIManager::UpdateUI();
  textView->SetUIPositionX(GetTotalLeftMargin());

  KeloView& center = *centerGraphic.View;
  center.SetUIPositionX(leftGraphic.CachedSize.x);
  center.rect->SetWidth(centerGraphic.CachedSize.x);
  // A middle without width can't be stretched, and would divide by zero below.
  if (centerGraphic.CachedSize.x == 0) return;
  // With a width of 200, ends of 20 each and a middle of 40, the stretch is 160 / 40 = 4.
  const float stretch = (width - leftGraphic.CachedSize.x - rightGraphic.CachedSize.x) / centerGraphic.CachedSize.x;
  center.transform()->SetLocalScale(Extensions::ReplaceX(center.transform()->LocalScale(), stretch));
}

void HorizontallyScalableButton::SetText(std::string text) {
  textView->SetText(std::move(text));
  FitText();
}

void HorizontallyScalableButton::FitText() {
  MeasureText();
  textView->rect->BoxTestRect.Size = cachedTextSize;
  Relayout();
}

void HorizontallyScalableButton::SetMeshes(const OptionalDrawing& left, const OptionalDrawing& center,
                                           const OptionalDrawing& right) {
  SetMesh(left, leftGraphic);
  SetMesh(center, centerGraphic);
  SetMesh(right, rightGraphic);
  Relayout();
  // In later layouts the button is no narrower than the three drawings unstretched.
  minWidth = leftGraphic.CachedSize.x + centerGraphic.CachedSize.x + rightGraphic.CachedSize.x;
}

void HorizontallyScalableButton::SetMesh(const OptionalDrawing& drawing, Segment& segment) {
  // An omitted drawing leaves the segment's mesh and cached size as they are.
  if (!drawing) return;
  segment.MeshComponent->SetMesh(drawing->ToResourceID());
  CacheMesh(segment);
}
