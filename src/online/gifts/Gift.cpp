/*
 * Reads a gift's start date out of its name, and throws ContentError when there is no valid one.
 */
#include "online/gifts/Gift.h"

DESCRIBE(Gift, Asset, Template, ContainerGiftContents, Rarity, Wrapping, OptionalUniqueWrapping, UnlockedForAll);
DESCRIBE(Gift::SubGiftInfo, void, OnResetLocalPosition, OnResetLocalRotation, Template);
DESCRIBE_ENUM(Gift::GiftRarity, Common, Legendary, Christmas);

GiftDate Gift::ParseStringAsGiftDate(std::string_view name) {
  size_t separator = name.find('_');
  // Takes up to six characters after the first underscore: "Bear_201224" gives 24 December 2020.
  std::string_view digits = separator == name.npos ? "" : name.substr(separator + 1, 6);
  if (digits.size() == 6 && digits.find_first_not_of("0123456789") == digits.npos) {
    auto pair = [&](int at) { return (digits[at] - '0') * 10 + digits[at + 1] - '0'; };
    GiftDate date{2000 + pair(0), pair(2), pair(4)};
    // Six digits need not be a date: 200231, the 31st of February, ends in the throw below.
    if ((std::chrono::year(date.Year) / date.Month / date.Day).ok()) return date;
  }
  throw ContentError(fmt::format("Failed parsing date from {}, make sure it follows the naming convention", name));
}
