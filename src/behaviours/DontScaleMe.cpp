#include "behaviours/DontScaleMe.h"

DESCRIBE(DontScaleMe, Behaviour, reference);

void DontScaleMe::OnActivate() {
  initScale_ = transform()->LocalScale();
  initRefScale_ = reference->LocalScale();
}

// A reference flattened on any axis cannot be divided out, so the first scale holds.
void DontScaleMe::LateTick() {
  Vec3 scale = initScale_ * initRefScale_;
  Vec3 now = reference->LocalScale();
  if (now.x != 0 && now.y != 0 && now.z != 0) scale /= now;
  transform()->SetLocalScale(scale);
}
