/*
 * Gives the node's x scale the combined sign of its ancestors' x scales, writing only when that
 * sign changes.
 */
#include "behaviours/ParticleCircleShapeMirrorFixer.h"

#include "frame/CSTransform.h"

DESCRIBE(ParticleCircleShapeMirrorFixer, Behaviour);

float ParticleCircleShapeMirrorFixer::GetVudizScaleXSign() const {
  float sign = 1;
  for (Ref<Node> ancestor = transform()->Parent(); ancestor; ancestor = ancestor->Parent()) {
    sign *= Sign(ancestor->LocalScale().x);
  }
  return sign;
}

void ParticleCircleShapeMirrorFixer::Tick() {
  float sign = GetVudizScaleXSign();
  if (sign == scaleSign_) return;
  // Under one mirrored parent, 2 becomes -2, and the two signs cancel.
  CSTransform::SetLocalScaleX(transform(), sign * std::abs(transform()->LocalScale().x));
  scaleSign_ = sign;
}
