#pragma once

#include "online/gifts/Gift.h"

/// Every gift of the app, and what gifts are wrapped in.
class GiftLibrary : public Asset {
 public:
  List<KeloTemplateReference> commonWrappings, commonWrappingsPet;
  List<KeloTemplateReference> legendaryWrappings, legendaryWrappingsPet;
  List<KeloTemplateReference> christmasWrappings, christmasWrappingsPet;
  List<Ref<Gift>> gifts;

  /// Warns of an unknown id.
  Ref<Gift> GetGift(const std::string& id) const;
  const List<Ref<Gift>>& GetAllGifts() const { return gifts; }
  bool Contains(const std::string& id) const { return static_cast<bool>(Find(id)); }
  /// An empty reference for an unknown id.
  KeloTemplateReference GetWrappingForID(const std::string& id, bool isPet) const;

 private:
  Ref<Gift> Find(const std::string& id) const;
  const List<KeloTemplateReference>& WrappingsFor(Gift::GiftRarity rarity, bool isPet) const;
};
