/*
 * Gives its node's x scale the same sign as the watched node's, checked every tick.
 */
#include "machines/NegateMirroring.h"

DESCRIBE(NegateMirroring, Behaviour, mirrorTransform);

void NegateMirroring::OnEditorValidate() {
  if (!mirrorTransform) Log::Warning("MirrorTransform should not be null!");
}

void NegateMirroring::Tick() {
  if (!mirrorTransform) return;
  shouldBeNegative = mirrorTransform->LocalScale().x < 0;
  isNegative = transform()->LocalScale().x < 0;
  // Replaces the whole scale, so another size would not survive a flip.
  if (shouldBeNegative && !isNegative) transform()->SetLocalScale({-1, 1, 1});
  if (!shouldBeNegative && isNegative) transform()->SetLocalScale({1, 1, 1});
}
