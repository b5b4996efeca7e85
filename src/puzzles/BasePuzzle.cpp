/*
 * Lists the four fields of a puzzle pair for the DESCRIBE macro.
 */
#include "puzzles/BasePuzzle.h"

#include "objects/Item.h"

DESCRIBE(Plux::BasePuzzle, void, Reward, CharacterName, ItemIDs, RewardName);
