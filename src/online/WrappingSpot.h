#pragma once

#include "placement/VudizSurface.h"

/// A surface that wraps the items that land on it.
class WrappingSpot : public VudizSurface {
 public:
  /// The active ones.
  static inline List<Ref<WrappingSpot>> AllWrappingSpots;

  List<KeloTemplateReference> WrappingTemplateReferences;  ///< One is chosen at random.
  KeloTemplateReference PetSpecificWrappingTemplateReference;
  Ref<CollisionArea> WrappingArea;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  /// Wraps an item that lies on this spot.
  void CreateWrapper(Ref<PlaysetObject> object);
  /// Wraps an item wherever it is: at once, or when `delayed`, in the next frame.
  static void CreateWrapperWithTemplate(Ref<PlaysetObject> object, const KeloTemplateReference& wrapperTemplate,
                                        bool delayed = false, bool useItemRotation = false, bool playFx = true);

 private:
  static void _CreateWrapper(const KeloTemplateReference& wrapperTemplate, Ref<Item> item, Ref<WrappingSpot> spot,
                             bool useItemRotation, bool playFx);
  static Routine _CreateWrapperDelayed(KeloTemplateReference wrapperTemplate, Ref<Item> item, bool useItemRotation,
                                       bool playFx);
};
