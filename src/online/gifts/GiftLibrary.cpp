/*
 * Finds gifts by id and chooses their wrappers. A gift's own wrapping comes first, then the one
 * its index names in the list for its rarity, and otherwise a repeatable pick from that list.
 */
#include "online/gifts/GiftLibrary.h"

#include <random>

DESCRIBE(GiftLibrary, Asset, commonWrappings, commonWrappingsPet, legendaryWrappings, legendaryWrappingsPet,
         christmasWrappings, christmasWrappingsPet, gifts);

Ref<Gift> GiftLibrary::GetGift(const std::string& id) const {
  Ref<Gift> gift = Find(id);
  if (!gift) Log::Warning("Trying to claim gift with id {} that doesn't exist", id);
  return gift;
}

KeloTemplateReference GiftLibrary::GetWrappingForID(const std::string& id, bool isPet) const {
  Ref<Gift> gift = Find(id);
  if (!gift) return {};
  if (gift->OptionalUniqueWrapping.HasReference()) return gift->OptionalUniqueWrapping;

  const List<KeloTemplateReference>& wrappings = WrappingsFor(gift->Rarity, isPet);
  if (wrappings.HasIndex(gift->Wrapping)) return wrappings[gift->Wrapping];
  // The remainder below would divide by zero for an empty list.
  if (wrappings.Empty()) return {};
  // A new generator seeded with the number gives the same pick each time while the list keeps its
  // length. Two common gifts left at -1 therefore share a wrapper.
  return wrappings[std::mt19937(gift->Wrapping)() % wrappings.size()];
}

Ref<Gift> GiftLibrary::Find(const std::string& id) const {
  int index = gifts.FindIndex([&](Ref<Gift> gift) { return gift->Name == id; });
  return index >= 0 ? gifts[index] : nullptr;
}

const List<KeloTemplateReference>& GiftLibrary::WrappingsFor(Gift::GiftRarity rarity, bool isPet) const {
  switch (rarity) {
    case Gift::GiftRarity::Common: return isPet ? commonWrappingsPet : commonWrappings;
    case Gift::GiftRarity::Legendary: return isPet ? legendaryWrappingsPet : legendaryWrappings;
    case Gift::GiftRarity::Christmas: return isPet ? christmasWrappingsPet : christmasWrappings;
  }
  // Reached only by a value outside the enum.
  throw std::out_of_range(fmt::format("No wrappings for the rarity {}", EnumName(rarity)));
}
