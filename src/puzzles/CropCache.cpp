#include "puzzles/CropCache.h"

#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE(Crop::SerializedTransform, void, LocalPosition, LocalRotation);
DESCRIBE(Crop, void, FramesPerStep, InvisibleProduce, Animation, ProduceTemplateReference, UseHarvestMoonGrowStates,
         HarvestMoonProduceTemplates, HarvestMoonAnimations, ProduceTransforms);
DESCRIBE(CropCache, Behaviour, AllCrops);

void CropCache::OnCreate() {
  // The first cache of a scene holds the crops; seeds and saves count on its indexes.
  if (instance_ && instance_ != Ref<CropCache>(this)) return Destroy(Ref<CropCache>(this));
  instance_ = this;
}
