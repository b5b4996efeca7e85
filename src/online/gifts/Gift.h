#pragma once

#include "frame/KeloTemplateReference.h"
#include "online/gifts/GiftDate.h"

/// One gift. The asset's name is its id, and holds its start date as "<anything>_YYMMDD".
class Gift : public Asset {
 public:
  enum class GiftRarity { Common, Legendary, Christmas };

  struct SubGiftInfo {
    Vec2 OnResetLocalPosition;
    float OnResetLocalRotation = 0;  ///< Degrees.
    KeloTemplateReference Template;
  };

  KeloTemplateReference Template;
  List<SubGiftInfo> ContainerGiftContents;
  GiftRarity Rarity = GiftRarity::Common;
  int Wrapping = -1;  ///< An index into its rarity's wrappings. Any other number picks one, always the same.
  KeloTemplateReference OptionalUniqueWrapping;
  bool UnlockedForAll = false;

  /// Throws when the name holds no date.
  static GiftDate ParseStringAsGiftDate(std::string_view name);
  GiftDate ParseDateTimeFromName() const { return ParseStringAsGiftDate(Name); }
};
