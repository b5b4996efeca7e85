/*
 * Gives the setting keys names that the compiler checks, so a misspelt name stops the build, while
 * a misspelt literal would only throw when ConfigAPI looks it up.
 */
#pragma once

/// The keys of the feature settings, which are those of the remote configuration too.
namespace Kelo::Config::Keys {

// Each text has to equal the key of a config item exactly, because the lookup compares whole
// strings. Changing one here means changing the item's key as well.
inline constexpr char TEST[] = "TEST";
inline constexpr char CHINESE_NEW_YEAR[] = "CHINESE_NEW_YEAR";
inline constexpr char TEST2[] = "TEST2";
inline constexpr char PLUX_PUZZLE_ENABLED[] = "PLUX_PUZZLE_ENABLED";
inline constexpr char ONBOARDING_ENABLED[] = "ONBOARDING_ENABLED";
// The dot in this key and the next cannot stand in a C++ name, so the name has an underscore
// there.
inline constexpr char crash_hunting_instantiated_item_sidewalk[] = "crash_hunting.instantiated_item_sidewalk";
inline constexpr char crash_hunting_container[] = "crash_hunting.container";
inline constexpr char VALENTINES_DAY[] = "VALENTINES_DAY";
inline constexpr char HOME_DESIGNER_ENABLED[] = "HOME_DESIGNER_ENABLED";
inline constexpr char MID_AUTUMN[] = "MID_AUTUMN";
inline constexpr char HALLOWEEN[] = "HALLOWEEN";
inline constexpr char WINTER_HOLIDAY[] = "WINTER_HOLIDAY";
// A separate key from VALENTINES_DAY: neither stands in for the other.
inline constexpr char VALENTINES_DAY_2021[] = "VALENTINES_DAY_2021";
inline constexpr char CC_ONBOARDING_BANNER[] = "CC_ONBOARDING_BANNER";
inline constexpr char CHARACTER_EXPRESSIONS_ENABLED[] = "CHARACTER_EXPRESSIONS_ENABLED";
inline constexpr char CE_PACK_1[] = "CE_PACK_1";
inline constexpr char HD_EXTERIOR_BANNER[] = "HD_EXTERIOR_BANNER";
inline constexpr char HD_INTERIOR_BANNER[] = "HD_INTERIOR_BANNER";
inline constexpr char ANNIVERSARY_2021[] = "ANNIVERSARY_2021";

}  // namespace Kelo::Config::Keys
