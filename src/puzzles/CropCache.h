#pragma once

#include "frame/KeloTemplateReference.h"
#include "graphics/GraphicsForward.h"

/// A kind of plant.
struct Crop {
  struct SerializedTransform {
    Vec2 LocalPosition;
    float LocalRotation = 0;  ///< Degrees.
  };

  int FramesPerStep = 6;          ///< Of the animation, for each watering.
  bool InvisibleProduce = false;  ///< The produce shows only once it is plucked.
  Ref<MeshAnimationAsset> Animation;
  KeloTemplateReference ProduceTemplateReference;
  /// The crop comes in sizes, which take the place of the two above. The first grows under the harvest moon only.
  bool UseHarvestMoonGrowStates = false;
  List<KeloTemplateReference> HarvestMoonProduceTemplates;
  List<Ref<MeshAnimationAsset>> HarvestMoonAnimations;
  List<SerializedTransform> ProduceTransforms;  ///< Where the produce hangs.
};

/// The scene's kinds of plant. Seeds and saves refer to them by index.
class CropCache : public Behaviour {
 public:
  List<Crop> AllCrops;

  static Ref<CropCache> Instance() { return instance_; }

 protected:
  void OnCreate() override;

 private:
  static inline Ref<CropCache> instance_;
};
