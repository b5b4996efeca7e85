/*
 * Looks up the scene's HairManager on first use and keeps it, and turns a category name into a
 * Style. Case does not matter, so "LONG" gives Style::Long, and an unknown name is logged and
 * counts as Short.
 */
#include "characters/HairManager.h"

#include <cctype>

#include "graphics/animation/MeshAnimationAsset.h"

DESCRIBE_ENUM(HairManager::Style, Short, Long, Crazy, Beard);
DESCRIBE(HairManager::Haircut, void, CanDye, hairAsset, hairBackAsset, HidesEars);
DESCRIBE(HairManager, Behaviour, ShortHaircuts, LongHaircuts, CrazyHaircuts, Beards, cityShortHaircutsClamp,
         cityLongHaircutsClamp, cityCrazyHaircutsClamp);

Ref<HairManager> HairManager::Instance() {
  // While nothing is found, each call searches again.
  if (!instance_) instance_ = Scenes::Find<HairManager>();
  return instance_;
}

HairManager::Style HairManager::GetHairStyle(std::string_view category) {
  std::string lower(category);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (Style style : {Style::Short, Style::Long, Style::Crazy, Style::Beard}) {
    std::string name = EnumName(style);
    // Lowering the first letter is enough only while each Style name has no other capital.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (name == lower) return style;
  }
  Log::Error("Failed to find Hair category called {}!", category);
  return Style::Short;
}
