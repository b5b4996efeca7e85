#pragma once

#include "frame/KeloTemplateReference.h"

class Item;

/// Two ingredients, in either order, and the dish they make. Any food of the same kind as an ingredient will do.
struct CombineMap {
  KeloTemplateReference ComboObject1TemplateReference;
  KeloTemplateReference ComboObject2TemplateReference;
  KeloTemplateReference ResultTemplateReference;

  Ref<Item> ComboObject1Item() const;
  Ref<Item> ComboObject2Item() const;
  std::optional<KeloTemplateReference> GetResult(Ref<Item> item1, Ref<Item> item2) const;
  bool IsComboObject(Ref<Item> item) const;
};

/// The dishes that can be made. Only the first table to start counts, for the rest of the run.
class CombinationTable : public Behaviour {
 public:
  static inline List<CombineMap> AllCombinations;
  static inline bool initialised = false;

  List<CombineMap> Combinations;

  static std::optional<KeloTemplateReference> GetResult(Ref<Item> item1, Ref<Item> item2);
  static bool IsComboObject(Ref<Item> item);

 protected:
  void OnFirstFrame() override;
};
