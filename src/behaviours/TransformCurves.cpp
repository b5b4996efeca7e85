/*
 * Samples the chosen curves at one shared loop time, writes the values to the node, and only then
 * advances the time, so the first tick after activation shows the curves at 0. The values replace
 * the node's own rotation, scale and alpha rather than adding to them.
 */
#include "behaviours/TransformCurves.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/CSTransform.h"

DESCRIBE(TransformCurves, Behaviour, Speed, UseRotationZ, RotationZ, UseScaleX, ScaleX, UseScaleY, ScaleY, UseAlpha,
         Alpha);

void TransformCurves::OnCreate() { myRenderer_ = GetComponent<MeshRenderer>(); }

// The loop restarts at 0 rather than keeping the remainder.
void TransformCurves::LateTick() {
  if (UseRotationZ) CSTransform::SetLocalEulerAngleZ(transform(), RotationZ.Evaluate(t_));
  if (UseScaleX) CSTransform::SetLocalScaleX(transform(), ScaleX.Evaluate(t_));
  if (UseScaleY) CSTransform::SetLocalScaleY(transform(), ScaleY.Evaluate(t_));
  if (UseAlpha && myRenderer_) {
    const Ref<Material> material = myRenderer_->OwnMaterial();
    // Read and written back whole, so that only the alpha changes.
    Color c = material->MainColor();
    c.a = Alpha.Evaluate(t_);
    material->SetMainColor(c);
  }
  t_ += Time::Delta() * Speed;
  if (t_ > 1) t_ = 0;
}
