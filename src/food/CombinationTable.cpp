/*
 * Looks up which dish two items make. The first table to start copies its combinations into a
 * static list, and the static lookups search that list. Items are compared by their `CombineID`,
 * not by their template, so an ingredient stands for its whole kind.
 */
#include "food/CombinationTable.h"

#include "objects/Item.h"

DESCRIBE(CombineMap, void, ComboObject1TemplateReference, ComboObject2TemplateReference, ResultTemplateReference);
DESCRIBE(CombinationTable, Behaviour, Combinations);

namespace {

Combineable::CombineIDEnum KindOf(Ref<Item> item) {
  return item ? item->Combine.CombineID : Combineable::CombineIDEnum::None;
}

Ref<Item> ItemOf(const KeloTemplateReference& reference) {
  const Ref<Node> original = reference.GetTemplate();
  return original ? original->GetComponent<Item>() : Ref<Item>();
}

}  // namespace

Ref<Item> CombineMap::ComboObject1Item() const { return ItemOf(ComboObject1TemplateReference); }
Ref<Item> CombineMap::ComboObject2Item() const { return ItemOf(ComboObject2TemplateReference); }

std::optional<KeloTemplateReference> CombineMap::GetResult(Ref<Item> item1, Ref<Item> item2) const {
  const auto k1 = KindOf(ComboObject1Item()), k2 = KindOf(ComboObject2Item());
  const auto i1 = KindOf(item1), i2 = KindOf(item2);
  // Without this, a map with a missing ingredient would match items that have no kind.
  if (k1 == Combineable::CombineIDEnum::None || k2 == Combineable::CombineIDEnum::None) return std::nullopt;
  // Tomato with Cheese and Cheese with Tomato both match the same map.
  if ((k1 == i1 && k2 == i2) || (k2 == i1 && k1 == i2)) return ResultTemplateReference;
  return std::nullopt;
}

bool CombineMap::IsComboObject(Ref<Item> item) const {
  const auto kind = KindOf(item);
  return kind != Combineable::CombineIDEnum::None &&
         (kind == KindOf(ComboObject1Item()) || kind == KindOf(ComboObject2Item()));
}

void CombinationTable::OnFirstFrame() {
  if (std::exchange(initialised, true)) return;  // The first table to start serves the whole run.
  AllCombinations.AddRange(Combinations);
}

std::optional<KeloTemplateReference> CombinationTable::GetResult(Ref<Item> item1, Ref<Item> item2) {
  for (const CombineMap& map : AllCombinations) {
    // The first match in list order wins, even if its result refers to no template; the caller has
    // to check that.
    if (auto result = map.GetResult(item1, item2)) return result;
  }
  return std::nullopt;
}

bool CombinationTable::IsComboObject(Ref<Item> item) {
  return std::ranges::any_of(AllCombinations, [&](const CombineMap& map) { return map.IsComboObject(item); });
}
