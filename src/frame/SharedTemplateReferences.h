#pragma once

#include "frame/KeloTemplateReference.h"

/// The few templates that code spawns by itself.
class SharedTemplateReferences : public Asset {
 public:
  KeloTemplateReference DefaultClothesTemplateReference;
  KeloTemplateReference DefaultBabyClothesTemplateReference;
  KeloTemplateReference StaticSliceComboTemplateReference;
  List<KeloTemplateReference> CopyableTemplateReferences;

  /// Empty, with a warning, when the asset is missing.
  static Ref<SharedTemplateReferences> GetSharedInstance();
};
