/*
 * Describes the marker as a plain Behaviour with no listed fields.
 */
#include "puzzles/CombinationPuzzleItem.h"

DESCRIBE(Plux::CombinationPuzzleItem, Behaviour);
