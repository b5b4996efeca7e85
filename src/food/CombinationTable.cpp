// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/CombinationTable.h"

auto CombineMap::ComboObject1Item() const -> Ref<Item> { NotBuiltYet("CombineMap::ComboObject1Item"); }
auto CombineMap::ComboObject2Item() const -> Ref<Item> { NotBuiltYet("CombineMap::ComboObject2Item"); }
auto CombineMap::GetResult(Ref<Item> /*item1*/, Ref<Item> /*item2*/) const -> std::optional<KeloTemplateReference> {
  NotBuiltYet("CombineMap::GetResult");
}
auto CombineMap::IsComboObject(Ref<Item> /*item*/) const -> bool { NotBuiltYet("CombineMap::IsComboObject"); }
auto CombinationTable::GetResult(Ref<Item> /*item1*/, Ref<Item> /*item2*/) -> std::optional<KeloTemplateReference> {
  NotBuiltYet("CombinationTable::GetResult");
}
auto CombinationTable::IsComboObject(Ref<Item> /*item*/) -> bool { NotBuiltYet("CombinationTable::IsComboObject"); }
auto CombinationTable::OnFirstFrame() -> void { NotBuiltYet("CombinationTable::OnFirstFrame"); }
