/*
 * Describes the reward record's four fields, with no base type named.
 */
#include "puzzles/CombinationPuzzle.h"

#include "objects/Item.h"

DESCRIBE(Plux::CombinationPuzzle, void, Reward, Sound, ItemName, SpawnPosition);
